// The main window: a page control with thirteen decoding pages and the About
// page, OK and Close beneath it.
#pragma once

#include "codes/codes.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;

namespace Ui {
class TForm1;
}

namespace tavrix::frmmain {

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Decodes the page in front into its result label; nothing on About.
    void Decode();

signals:
    // A page's decoder has run and set its result label.
    void decoded(int pageIndex);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A decoding page's widgets, found once by their names.
    struct DecodingPage {
        const codes::PageCode *code = nullptr;
        std::vector<QComboBox *> boxes;
        QLabel *resultLabel = nullptr;
    };

    void Form1Create();
    void Button1Click();
    void Button2Click();
    void PageControl1Change();

    std::unique_ptr<Ui::TForm1> ui;
    std::vector<DecodingPage> pages;
    bool shownBefore = false;
};

// The one main window, set while it exists.
extern TForm1 *Form1;

} // namespace tavrix::frmmain
