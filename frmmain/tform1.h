// The main window: a page control with thirteen decoding pages and the About
// page, OK and Close beneath it.
#pragma once

#include "answers/answer.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class TForm1;
}

namespace tavrix::frmmain {

struct PageWidgets;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Decodes the page in front into its result label; nothing on About.
    void Decode();

    // Shows what the other window shows, where it shows it: its page, every
    // band's choice, the line of the page in front, the focus.
    void ShowAsIn(const TForm1 &other);

signals:
    // A page's decoder has run and set its result label to the answer's line.
    void decoded(int pageIndex, const tavrix::answers::Answer &answer);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form1Create();
    void Button1Click();
    void Button2Click();
    void PageControl1Change();

    std::unique_ptr<Ui::TForm1> ui;
    std::vector<PageWidgets> pages; // found once, at creation
    bool shownBefore = false;
};

} // namespace tavrix::frmmain
