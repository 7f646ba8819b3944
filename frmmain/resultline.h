// The result line at the keyboard and under the mouse: Ctrl+C anywhere in
// the window copies the line of the page in front, and every result label
// has a context menu to copy it and more, opened by Shift+F10 or the Menu
// key too.
#pragma once

#include "pagewidgets.h"

#include <QObject>

#include <functional>

class QMenu;

namespace tavrix::frmmain {

class StaleLines;

class ResultLines final : public QObject {
    Q_OBJECT

public:
    // Adds the key and the menus to the page control's window; owned by it.
    // Copying a line that stale marks out of date says so.
    ResultLines(QTabWidget *pageControl, std::vector<PageWidgets> widgets, const StaleLines &stale);

    // The line of the page in front, leading blanks and all; empty on About.
    QString CurrentLine() const;

    // Puts the current line on the clipboard; nothing on About.
    void CopyLine() const;

    // After a copy of the page's line: when the line is out of date, a note
    // beside it and for screen readers says so.
    void SayIfStale(int pageIndex) const;

    // A feature's entries for the menu of a page's result label.
    using MenuEntries = std::function<void(QMenu &menu, int pageIndex)>;
    void AddMenuEntries(MenuEntries entries);

private:
    void Copy() const;
    void ShowMenu(int pageIndex, QPoint at);

    QTabWidget *pageControl;
    std::vector<PageWidgets> pages;
    const StaleLines &stale;
    std::vector<MenuEntries> menuEntries;
};

} // namespace tavrix::frmmain
