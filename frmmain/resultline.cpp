/*
 * Copies the result line and opens its context menu, by key or by mouse. Shortcuts on the window
 * and signals from the labels lead to Copy and ShowMenu, which work on the pages list by tab
 * index. A page without a result label has no line and no menu. A copy of the whole line ends in
 * SayIfStale, which asks the shared StaleLines object about that page.
 */
#include "resultline.h"

#include "accessibility.h"
#include "plaintext.h"
#include "resourcetext.h"
#include "staleline.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTabWidget>
#include <QToolTip>

namespace tavrix::frmmain {
// Only a reference to stale is kept, so it must outlive this object.
ResultLines::ResultLines(QTabWidget *pageControl, std::vector<PageWidgets> widgets,
                         const StaleLines &stale)
    : QObject(pageControl)
    , pageControl(pageControl)
    , pages(std::move(widgets))
    , stale(stale) {
    auto *copy = new QShortcut(QKeySequence::Copy, pageControl->window());
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, &ResultLines::Copy);
    // The menu keys open the line's menu from anywhere on a decoding page;
    // on About they are left to the widget with the focus.
    auto *menuKeys = new QShortcut(pageControl->window());
    menuKeys->setKeys({Qt::SHIFT | Qt::Key_F10, Qt::Key_Menu});
    menuKeys->setContext(Qt::WindowShortcut);
    connect(menuKeys, &QShortcut::activated, this, [this] {
        // The index needs no check here: enableMenuKeys below turns the shortcut off for a tab
        // that is outside pages or has no label.
        const int index = this->pageControl->currentIndex();
        if (QLabel *label = pages[std::size_t(index)].resultLabel)
            ShowMenu(index, QPoint(0, label->height()));
    });
    const auto enableMenuKeys = [this, menuKeys](int index) {
        menuKeys->setEnabled(index >= 0 && std::size_t(index) < pages.size() &&
                             pages[std::size_t(index)].resultLabel);
    };
    // currentChanged reports later changes only, so the page already in front is handled by this
    // direct call.
    enableMenuKeys(pageControl->currentIndex());
    connect(pageControl, &QTabWidget::currentChanged, this, enableMenuKeys);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        QLabel *label = pages[index].resultLabel;
        if (!label)
            continue;
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QWidget::customContextMenuRequested, this,
                [this, index](QPoint at) { ShowMenu(int(index), at); });
    }
}

QString ResultLines::CurrentLine() const {
    const int index = pageControl->currentIndex();
    if (index < 0 || std::size_t(index) >= pages.size() || !pages[std::size_t(index)].resultLabel)
        return {};
    return pages[std::size_t(index)].resultLabel->text();
}

// The line as shown, and never an old value going out unremarked.
void ResultLines::CopyLine() const {
    // Empty on a page without a label and also while the label has no text; either way the
    // clipboard keeps what it held.
    const QString line = CurrentLine();
    if (line.isEmpty())
        return;
    QApplication::clipboard()->setText(line);
    SayIfStale(pageControl->currentIndex());
}

void ResultLines::SayIfStale(int index) const {
    if (index < 0 || std::size_t(index) >= pages.size() || !pages[std::size_t(index)].resultLabel ||
        !stale.IsStale(index))
        return;
    QLabel *label = pages[std::size_t(index)].resultLabel;
    const QString note = Text(Rs::CopiedOutOfDate);
    QToolTip::showText(label->mapToGlobal(QPoint(0, label->height())), note, label);
    access::Announce(pageControl->window(), note);
}

void ResultLines::AddMenuEntries(MenuEntries entries) {
    menuEntries.push_back(std::move(entries));
}

// A text selection where the focus is keeps Ctrl+C for itself.
void ResultLines::Copy() const {
    QWidget *focus = QApplication::focusWidget();
    if (auto *label = qobject_cast<QLabel *>(focus); label && label->hasSelectedText()) {
        QApplication::clipboard()->setText(label->selectedText());
        return;
    }
    // The field's own copy follows its echo mode, so hidden text is not put on the clipboard.
    if (auto *field = qobject_cast<QLineEdit *>(focus); field && field->hasSelectedText()) {
        field->copy();
        return;
    }
    CopyLine();
}

// The page must have a result label; both callers see to that.
void ResultLines::ShowMenu(int pageIndex, QPoint at) {
    QLabel *label = pages[std::size_t(pageIndex)].resultLabel;
    auto *menu = new QMenu(label);
    menu->setObjectName(QStringLiteral("ResultMenu"));
    // popup returns at once, so the menu has to outlive this call and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(WithoutShortcut(Text(Rs::Copy)), this, &ResultLines::CopyLine);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut); // shown only: the window's key copies
    copy->setEnabled(!label->text().isEmpty());
    // Run at each opening, in the order they were added, so entries can suit the page and its
    // present state.
    for (const MenuEntries &entries : menuEntries)
        entries(*menu, pageIndex);
    menu->popup(label->mapToGlobal(at));
}

} // namespace tavrix::frmmain
