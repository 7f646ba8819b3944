// Find by value: Ctrl+F, or the result label's menu, opens a small field on
// the page in front. A value typed as people write it ("4k7", "100n",
// "1N4148", "4k7 5%") sets the page's boxes to the first selection that
// gives it and decodes as OK does; searching again steps through the other
// selections. A value the page cannot show is said so in the field, and
// nothing changes. Escape closes the field.
#pragma once

#include "codes/pages.h"
#include "pagewidgets.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;

namespace tavrix::frmmain {

class ResultLines;

class FindField final : public QObject {
    Q_OBJECT

public:
    // pressOk decodes the page as the OK button does. Owned by lines.
    FindField(QTabWidget *pageControl, std::vector<PageWidgets> widgets, ResultLines &lines,
              std::function<void()> pressOk);

    // On the page in front, if it decodes; the field takes the focus.
    void Open();
    void Close();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Step : std::uint8_t { Forward, Back };
    // A new text shows its first match; the same text again the next (or
    // the one before).
    void Search(Step step = Step::Forward);
    void Say(const QString &text);
    void Fit();
    void Show(std::size_t match);

    QTabWidget *pageControl;
    std::vector<PageWidgets> pages;
    std::function<void()> pressOk;
    QWidget *panel;
    QLineEdit *edit;
    QLabel *status;
    int page = -1;
    QRect place;      // the field's place on that page, at the window's font
    QString searched; // the text the matches are for
    std::vector<codes::Selection> matches;
    std::size_t shown = 0;
    QPointer<QWidget> focusBefore;
};

} // namespace tavrix::frmmain
