// Keeps the window readable when the desktop hands it a dark palette: the
// pictures, drawn in black on white, sit on a light plate of their own, and
// the About page's addresses take a blue that reads on the palette.
#pragma once

#include <QColor>
#include <QObject>

#include <vector>

class QLabel;

namespace tavrix::frmmain {

// The contrast ratio of two colours, 1 to 21, as the WCAG defines it.
double ContrastRatio(const QColor &a, const QColor &b);

// Whether text on the palette is lighter than its ground.
bool IsDark(const QPalette &palette);

class DesktopPalette final : public QObject {
    Q_OBJECT

public:
    // Follows the window's palette from now on; owned by the window.
    DesktopPalette(QWidget *window, std::vector<QLabel *> pictures, std::vector<QLabel *> links);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Follow();

    QWidget *window;
    std::vector<QLabel *> pictures;
    std::vector<QLabel *> links;
    QColor formBlue; // the links' blue as the form gives it
    bool following = false;
};

} // namespace tavrix::frmmain
