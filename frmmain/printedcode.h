// Read a printed code: Ctrl+K, or the page menu, opens a dialog with one
// field. A code typed as printed on a part ("472", "01C", "104K", "2A104J",
// "4n7", "47N") gives its line and details at once; the kind is preset from
// the page in front and follows the code where only one kind reads it.
// "Show on a colour page" turns to the colour page that gives the same
// value, with its bands set and decoded.
#pragma once

#include "codes/printed.h"
#include "pagewidgets.h"

#include <QDialog>

#include <functional>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tavrix::frmmain {

class PrintedCodeDialog final : public QDialog {
    Q_OBJECT

public:
    // pressOk decodes the page in front as the OK button does.
    PrintedCodeDialog(QTabWidget *pageControl, std::vector<PageWidgets> widgets,
                      std::function<void()> pressOk);

    // Presets the kind from the page in front and shows the dialog.
    void Present();

private:
    void Update();
    void FitText();
    void ShowOnColourPage();

    QTabWidget *pageControl;
    std::vector<PageWidgets> pages;
    std::function<void()> pressOk;
    QLineEdit *edit;
    QComboBox *kind;
    QLabel *line;
    QLabel *details;
    QPushButton *show;
    std::optional<codes::ColourMatch> match;
};

// Brings the page to the front with the items selected in its band boxes,
// decodes it, and puts the focus on its tab.
void ShowOnPage(QTabWidget *pageControl, const std::vector<PageWidgets> &pages, std::size_t index,
                std::span<const int> selection, const std::function<void()> &pressOk);

// Adds the action (object name "ReadPrintedCode", Ctrl+K) to the page
// control's window; the page menu lists it.
void InstallPrintedCode(QTabWidget *pageControl, std::vector<PageWidgets> widgets,
                        std::function<void()> pressOk);

} // namespace tavrix::frmmain
