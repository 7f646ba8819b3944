// Drives the real window as a user would: turns pages by their tabs, picks
// list items with the keyboard, presses OK or Enter, reads result lines.
#pragma once

#include "frmmain/frmmain.h"
#include "frmmain/tform1.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <span>

namespace tavrix::test {

class WindowDriver {
public:
    explicit WindowDriver(frmmain::TForm1 &form)
        : form(form) {}

    template <typename Widget = QWidget> Widget *find(const char *name) const {
        auto *widget = form.findChild<Widget *>(QLatin1StringView(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    QTabWidget *pageControl() const { return find<QTabWidget>("PageControl1"); }
    QComboBox *box(const char *name) const { return find<QComboBox>(name); }
    QString text(const char *label) const { return find<QLabel>(label)->text(); }

    // Clicks the page's tab, first scrolling the tab row until it shows.
    void turnTo(int pageIndex) const {
        QTabBar *bar = pageControl()->tabBar();
        for (int tries = 0; tries < 2 * bar->count(); ++tries) {
            const QRect tab = bar->tabRect(pageIndex);
            if (visibleTabArea(bar).contains(tab))
                break;
            QTest::mouseClick(scrollButton(bar, tab.left() < 0 ? Qt::LeftArrow : Qt::RightArrow),
                              Qt::LeftButton);
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pageIndex).center());
        QCOMPARE_EQ(pageControl()->currentIndex(), pageIndex);
    }

    // Picks an item with the keyboard: Home, then Down until it is selected.
    void choose(QComboBox *box, int index) const {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE_EQ(box->currentIndex(), index);
    }

    void choose(std::span<const char *const> boxes, std::span<const int> indices) const {
        for (std::size_t i = 0; i < indices.size(); ++i)
            choose(box(boxes[i]), indices[i]);
    }

    void clickOk() const { QTest::mouseClick(find<QPushButton>("Button1"), Qt::LeftButton); }

    // Enter where the focus is, as a user at the keyboard would.
    void pressEnter() const { QTest::keyClick(focused(), Qt::Key_Return); }
    void pressEscape() const { QTest::keyClick(focused(), Qt::Key_Escape); }

private:
    QWidget *focused() const {
        QWidget *widget = form.focusWidget();
        return widget ? widget : &form;
    }

    static QRect visibleTabArea(QTabBar *bar) {
        QRect area = bar->rect();
        for (auto *button : bar->findChildren<QToolButton *>())
            if (button->isVisible())
                area.setRight(std::min(area.right(), button->x() - 1));
        return area;
    }

    static QToolButton *scrollButton(QTabBar *bar, Qt::ArrowType arrow) {
        for (auto *button : bar->findChildren<QToolButton *>())
            if (button->arrowType() == arrow)
                return button;
        qFatal("no scroll button");
    }

    frmmain::TForm1 &form;
};

// Opens the widget's context menu as a right click would, and returns it
// once shown; null when none opened.
inline QMenu *OpenContextMenu(QWidget *widget) {
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu && !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

// The texts of a menu's entries, separators left out.
inline QStringList MenuTexts(const QMenu *menu) {
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

// Opens the page menu with Alt+0, goes down steps entries, checks that entry's
// text and takes it; true when the menu opened and the entry was taken.
inline bool TakeFromPageMenu(WindowDriver &driver, int steps, const QString &text) {
    bool taken = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction()->text(), text);
        QTest::keyClick(menu, Qt::Key_Return);
        taken = true;
    });
    QTest::keyClick(driver.find("Button1"), Qt::Key_0, Qt::AltModifier);
    return taken;
}

// Starts the module once, and opens a fresh, active window for every test
// function, as the program would show it.
class WindowTest : public QObject {
    Q_OBJECT

protected slots:
    void initTestCase() { frmmain::InitializeModule(); }

    void init() {
        form = std::make_unique<frmmain::TForm1>();
        driver = std::make_unique<WindowDriver>(*form);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() {
        driver.reset();
        form.reset();
    }

protected:
    std::unique_ptr<frmmain::TForm1> form;
    std::unique_ptr<WindowDriver> driver;
};

// The tooltip a user sees when the mouse rests at a point of the widget.
inline QString ToolTipAt(QWidget *widget, QPoint point) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QCoreApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The tooltip at the widget's centre.
inline QString ToolTipOf(QWidget *widget) {
    return ToolTipAt(widget, widget->rect().center());
}

} // namespace tavrix::test
