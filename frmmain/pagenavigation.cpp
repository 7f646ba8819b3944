#include "pagenavigation.h"

#include "meanings.h"
#include "plaintext.h"
#include "resourcetext.h"

#include <QActionGroup>
#include <QMenu>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace tavrix::frmmain {
namespace {

// Alt+1 to Alt+9 bring the first nine pages to the front, as in browsers.
constexpr int DigitKeyPages = 9;

void Turn(QTabWidget *pageControl, int step) {
    const int count = pageControl->count();
    pageControl->setCurrentIndex((pageControl->currentIndex() + step + count) % count);
}

// Each entry is the tab caption and what the page decodes; the current page
// is checked. The first nine carry their Alt+digit keys.
void FillPageMenu(QMenu *menu, QTabWidget *pageControl) {
    auto *group = new QActionGroup(menu);
    for (int index = 0; index < pageControl->count(); ++index) {
        QAction *action = menu->addAction(
            QStringLiteral("%1 \u2013 %2")
                .arg(pageControl->tabText(index), WithoutShortcut(PageMeaning(index))));
        action->setCheckable(true);
        action->setActionGroup(group);
        if (index < DigitKeyPages) {
            action->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + index)));
            // The window's own shortcuts below take the keys; the menu only shows them.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        QObject::connect(action, &QAction::triggered, pageControl,
                         [pageControl, index] { pageControl->setCurrentIndex(index); });
    }
}

// Filled when first opened: its entries cost nothing at start-up.
QMenu *MakePageMenu(QTabWidget *pageControl, QWidget *parent) {
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PageMenu"));
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, pageControl] {
        if (menu->isEmpty())
            FillPageMenu(menu, pageControl);
        const auto actions = menu->actions();
        const int current = pageControl->currentIndex();
        if (current >= 0 && current < actions.size()) {
            actions[current]->setChecked(true);
            menu->setActiveAction(actions[current]);
        }
    });
    return menu;
}

// All the keys of one action in one shortcut. A key can match more than one
// of them (X11 delivers Ctrl+Shift+Tab as Backtab with Shift, which matches
// both Ctrl+Shift+Tab and Ctrl+Backtab): Qt then calls the match ambiguous,
// which for keys of one action it is not.
void AddShortcut(QWidget *window, const QList<QKeySequence> &keys,
                 const std::function<void()> &act) {
    auto *shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(true);
    QObject::connect(shortcut, &QShortcut::activated, window, act);
    QObject::connect(shortcut, &QShortcut::activatedAmbiguously, window, act);
}

} // namespace

void InstallPageNavigation(QTabWidget *pageControl) {
    QWidget *window = pageControl->window();
    const auto next = [pageControl] { Turn(pageControl, 1); };
    const auto previous = [pageControl] { Turn(pageControl, -1); };
    AddShortcut(window, {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}, next);
    // Shift+Tab arrives as Backtab, with or without Shift among the modifiers.
    AddShortcut(window,
                {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_Backtab,
                 Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageUp},
                previous);
    for (int index = 0; index < DigitKeyPages && index < pageControl->count(); ++index)
        AddShortcut(window, {Qt::ALT | Qt::Key(Qt::Key_1 + index)},
                    [pageControl, index] { pageControl->setCurrentIndex(index); });

    auto *button = new QToolButton(pageControl);
    button->setObjectName(QStringLiteral("PageMenuButton"));
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setPopupMode(QToolButton::InstantPopup);
    const QString allPages = Text(Rs::AllPages);
    const QKeySequence menuKeys(Qt::ALT | Qt::Key_0);
    button->setToolTip(
        QStringLiteral("%1 (%2)").arg(allPages, menuKeys.toString(QKeySequence::NativeText)));
    button->setAccessibleName(allPages);
    QMenu *menu = MakePageMenu(pageControl, button);
    button->setMenu(menu);
    pageControl->setCornerWidget(button, Qt::TopRightCorner);
    AddShortcut(window, {menuKeys}, [button] { button->showMenu(); });

    QTabBar *tabs = pageControl->tabBar();
    tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tabs, &QWidget::customContextMenuRequested, menu,
                     [tabs, menu](QPoint at) { menu->popup(tabs->mapToGlobal(at)); });
}

} // namespace tavrix::frmmain
