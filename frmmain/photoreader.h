// Read from a photo: Ctrl+O, or the page menu, picks an image file; so
// does dropping one on the window, and Ctrl+V pastes one where no field
// takes the key. A dialog shows the photo with the bands found marked on
// it and the readings they give, most likely first; Enter sets the chosen
// reading's bands on its page and decodes them. Two clicks on the photo
// mark the ends of the body, and it is read again between them.
#pragma once

#include "pagewidgets.h"
#include "photo/photo.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace tavrix::frmmain {

class PhotoView;

class PhotoDialog final : public QDialog {
    Q_OBJECT

public:
    // pressOk decodes the page in front as the OK button does.
    PhotoDialog(QTabWidget *pageControl, std::vector<PageWidgets> widgets,
                std::function<void()> pressOk);

    // Reads the file and shows the dialog; a file that cannot be read shows
    // why and keeps the photo that was there.
    void OpenFile(const QString &path);
    void OpenImage(const QImage &image, const QString &name);

private:
    int DecodedSide() const;
    void Show(const QImage &image);
    void Present();
    void Refuse(const QString &message);
    void ReadPhoto();
    void HintAt(photo::Point point);
    void Apply();

    QTabWidget *pageControl;
    std::vector<PageWidgets> pages;
    std::function<void()> pressOk;
    PhotoView *view;
    QListWidget *list;
    QLabel *status;
    QPushButton *apply;
    QImage rgb; // the photo as read, eight-bit RGB
    std::vector<photo::Point> ends;
    photo::PhotoReading reading;
};

// Adds the action (object name "ReadFromPhoto", Ctrl+O) to the page
// control's window, with the drop of an image file and Ctrl+V; the page
// menu lists the action.
void InstallPhotoReader(QTabWidget *pageControl, std::vector<PageWidgets> widgets,
                        std::function<void()> pressOk);

} // namespace tavrix::frmmain
