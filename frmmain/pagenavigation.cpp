#include "pagenavigation.h"

#include "meanings.h"
#include "plaintext.h"
#include "resourcetext.h"

#include <QActionGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace tavrix::frmmain {
namespace {

// Alt+1 to Alt+9 bring the first nine pages to the front, as in browsers.
constexpr int DigitKeyPages = 9;

// Brings the page to the front, ready for its first band; on About the
// focus stays where it is.
class PageTurner {
public:
    PageTurner(QTabWidget *pageControl, const std::vector<PageWidgets> &pages)
        : pageControl(pageControl) {
        for (const PageWidgets &page : pages)
            firstBoxes.push_back(page.boxes.empty() ? nullptr : page.boxes.front());
    }

    void TurnTo(int index) const {
        pageControl->setCurrentIndex(index);
        if (std::size_t(index) < firstBoxes.size() && firstBoxes[std::size_t(index)])
            firstBoxes[std::size_t(index)]->setFocus(Qt::ShortcutFocusReason);
    }

    void Turn(int step) const {
        const int count = pageControl->count();
        TurnTo((pageControl->currentIndex() + step + count) % count);
    }

    QTabWidget *const pageControl;

private:
    std::vector<QComboBox *> firstBoxes;
};

// Each entry is the tab caption and what the page decodes; the current page
// is checked. The first nine carry their Alt+digit keys.
void FillPageMenu(QMenu *menu, const std::shared_ptr<const PageTurner> &turner) {
    QTabWidget *pageControl = turner->pageControl;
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
                         [turner, index] { turner->TurnTo(index); });
    }
    // The window's own entries after the pages.
    menu->addSeparator();
    for (const char *name : {"ReadPrintedCode", "ReadFromPhoto"})
        if (auto *read = pageControl->window()->findChild<QAction *>(QLatin1StringView(name),
                                                                     Qt::FindDirectChildrenOnly))
            menu->addAction(read);
}

// In the page menu a letter goes to the page whose tab caption starts with
// it: at once when one page has it, else to the next of those pages, as
// menus do with their underlined letters. Home and End go to the first and
// the last page.
class PageMenuKeys final : public QObject {
public:
    PageMenuKeys(QMenu *menu, QTabWidget *pageControl)
        : QObject(menu)
        , menu(menu)
        , pageControl(pageControl) {
        menu->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QList<QAction *> actions = menu->actions();
        if (actions.isEmpty() || key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
            return false;
        // The window's own entries after the pages are no page.
        const qsizetype pages = std::min<qsizetype>(actions.size(), pageControl->count());
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && pages > 0) {
            menu->setActiveAction(key->key() == Qt::Key_Home ? actions.front()
                                                             : actions[pages - 1]);
            return true;
        }
        const QString letter = key->text();
        if (letter.size() != 1 || !letter.front().isLetter())
            return false;
        QList<QAction *> starting;
        for (int index = 0; index < actions.size() && index < pageControl->count(); ++index)
            if (pageControl->tabText(index).startsWith(letter, Qt::CaseInsensitive))
                starting.append(actions[index]);
        if (starting.size() == 1) {
            starting.front()->trigger();
            menu->close();
        } else if (!starting.isEmpty()) {
            const qsizetype at = starting.indexOf(menu->activeAction());
            menu->setActiveAction(starting[(at + 1) % starting.size()]);
        }
        return true;
    }

private:
    QMenu *menu;
    QTabWidget *pageControl;
};

// Filled when first opened: its entries cost nothing at start-up.
QMenu *MakePageMenu(const std::shared_ptr<const PageTurner> &turner, QWidget *parent) {
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PageMenu"));
    new PageMenuKeys(menu, turner->pageControl);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, turner] {
        QTabWidget *pageControl = turner->pageControl;
        if (menu->isEmpty())
            FillPageMenu(menu, turner);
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

void InstallPageNavigation(QTabWidget *pageControl, const std::vector<PageWidgets> &pages) {
    QWidget *window = pageControl->window();
    const auto turner = std::make_shared<const PageTurner>(pageControl, pages);
    const auto next = [turner] { turner->Turn(1); };
    const auto previous = [turner] { turner->Turn(-1); };
    AddShortcut(window, {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}, next);
    // Shift+Tab arrives as Backtab, with or without Shift among the modifiers.
    AddShortcut(window,
                {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_Backtab,
                 Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageUp},
                previous);
    for (int index = 0; index < DigitKeyPages && index < pageControl->count(); ++index)
        AddShortcut(window, {Qt::ALT | Qt::Key(Qt::Key_1 + index)},
                    [turner, index] { turner->TurnTo(index); });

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
    QMenu *menu = MakePageMenu(turner, button);
    button->setMenu(menu);
    pageControl->setCornerWidget(button, Qt::TopRightCorner);
    AddShortcut(window, {menuKeys}, [button] { button->showMenu(); });

    QTabBar *tabs = pageControl->tabBar();
    tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tabs, &QWidget::customContextMenuRequested, menu,
                     [tabs, menu](QPoint at) { menu->popup(tabs->mapToGlobal(at)); });
}

} // namespace tavrix::frmmain
