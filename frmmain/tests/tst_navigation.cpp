// Turning pages from anywhere: keys, the page menu and the tab row's menu.
#include "windowdriver.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

namespace {

// The last page, and the one the window opens on: tests that want to start there do not turn to
// it. It is also the index of its entry in the page menu.
constexpr int AboutPage = 13;

// Whether the tab shows whole between the row's left edge and its arrows.
bool TabInView(QTabBar *bar, int index) {
    // When the tabs do not fit, the row shows its scroll arrows as tool buttons over its right
    // end. The area ends just left of the leftmost visible one: with arrows at x 160 and 180 it
    // ends at 159. A tab partly under an arrow or scrolled off the left edge is therefore not in
    // view.
    QRect area = bar->rect();
    for (auto *button : bar->findChildren<QToolButton *>())
        if (button->isVisible())
            area.setRight(std::min(area.right(), button->x() - 1));
    return area.contains(bar->tabRect(index));
}

// The first fourteen entries are in page order, so an entry's index is its page: 10 is D2. The two
// readers follow after About. Both menus are compared with this whole list, so a change in text or
// order has to be made here too.
const QStringList Entries{
    "R1 \u2013 Resistor: 3 bands, two digits and a multiplier",
    "R2 \u2013 Resistor: 4 bands with tolerance",
    "R3 \u2013 Resistor: 5 bands, three digits and tolerance",
    "R4 \u2013 Resistor: 6 bands with tolerance and temperature coefficient",
    "C1 \u2013 Capacitor: 3 colours on a drop-shaped body",
    "C2 \u2013 Capacitor: 5 bands with temperature coefficient",
    "C3 \u2013 Capacitor: 5 dots with tolerance and working voltage",
    "C4 \u2013 Capacitor: 4 colours with working voltage, in microfarads",
    "C5 \u2013 Capacitor: number code of three digits and a tolerance letter",
    "D1 \u2013 Diode: type number 1N, 2 digits and a suffix letter",
    "D2 \u2013 Diode: type number 1N, 3 digits and a suffix letter",
    "D3 \u2013 Diode: type number 1N, 4 digits and a suffix letter",
    "L \u2013 Inductor: 4 bands with tolerance",
    "About \u2013 Name, version and licence of the program",
    "Read a printed code\u2026",
    "Read from a photo\u2026",
};

} // namespace

// Starts on About and turns pages by shortcut, by the menu button and by the tab row's context
// menu. Whatever the way, the result is read from the page control's current index, and mostly
// also from a result label or the decoded signal, because turning to a decoding page must decode
// it as well.
class TestNavigation : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    void keysTurnThePageFromAnywhere_data() {
        QTest::addColumn<int>("start");
        // An object name, or "tabs" for the tab row, which the test gets from the page control
        // instead.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("page");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // Going forward from the last page wraps round: 13 to 0.
        QTest::newRow("Ctrl+Tab on OK, About to R1")
            << AboutPage << "Button1" << int(Qt::Key_Tab) << ctrl << 0;
        QTest::newRow("Ctrl+PgDn on OK, About to R1")
            << AboutPage << "Button1" << int(Qt::Key_PageDown) << ctrl << 0;
        // Qt usually reports Shift+Tab as Backtab. The next row sends plain Tab with Shift held,
        // and both must go back from 13 to 12.
        QTest::newRow("Ctrl+Shift+Tab on OK, About to L")
            << AboutPage << "Button1" << int(Qt::Key_Backtab) << ctrlShift << 12;
        QTest::newRow("Ctrl+Shift+Tab as Tab")
            << AboutPage << "Button1" << int(Qt::Key_Tab) << ctrlShift << 12;
        QTest::newRow("Ctrl+PgUp on Close")
            << AboutPage << "Button2" << int(Qt::Key_PageUp) << ctrl << 12;
        QTest::newRow("Ctrl+Tab in a band box, R2 to R3")
            << 1 << "ComboBox31" << int(Qt::Key_Tab) << ctrl << 2;
        QTest::newRow("Ctrl+PgDn in a band box, R2 to R3")
            << 1 << "ComboBox26" << int(Qt::Key_PageDown) << ctrl << 2;
        QTest::newRow("Ctrl+PgUp in a band box, R1 to About")
            << 0 << "ComboBox28" << int(Qt::Key_PageUp) << ctrl << AboutPage;
        QTest::newRow("Ctrl+Shift+Tab in a C5 box")
            << 8 << "ComboBox20" << int(Qt::Key_Backtab) << ctrlShift << 7;
        QTest::newRow("Ctrl+PgDn on the tab row")
            << 4 << "tabs" << int(Qt::Key_PageDown) << ctrl << 5;
        // Alt with a digit turns to the page one below it, counted from 0: Alt+1 to 0, Alt+9 to 8.
        QTest::newRow("Alt+1 on OK")
            << AboutPage << "Button1" << int(Qt::Key_1) << int(Qt::AltModifier) << 0;
        QTest::newRow("Alt+9 in a band box")
            << 1 << "ComboBox21" << int(Qt::Key_9) << int(Qt::AltModifier) << 8;
        QTest::newRow("Alt+4 on the tab row")
            << 12 << "tabs" << int(Qt::Key_4) << int(Qt::AltModifier) << 3;
    }

    void keysTurnThePageFromAnywhere() {
        QFETCH(int, start);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, page);
        if (start != AboutPage)
            driver->turnTo(start);
        QWidget *target =
            focus == "tabs" ? driver->pageControl()->tabBar() : driver->find(qPrintable(focus));
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        // Created only after turning to the start page, so that the decoding done there is not
        // counted.
        QSignalSpy decoded(form.get(), &tavrix::frmmain::TForm1::decoded);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(driver->pageControl()->currentIndex(), page);
        QCOMPARE(decoded.size(), page == AboutPage ? 0 : 1); // decoded once, as by a click
        QVERIFY(TabInView(driver->pageControl()->tabBar(), page));
    }

    // Ctrl+Tab wraps from About to R1, whose line must be there without OK or Enter being pressed.
    void theLineOfTheNewPageShowsAtOnce() {
        QTest::keyClick(driver->find("Button1"), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(driver->text("Label36"), "  0.10 ohm +/- 20 %");
    }

    void theCurrentTabIsAlwaysInView() {
        QTabBar *tabs = driver->pageControl()->tabBar();
        QVERIFY(TabInView(tabs, AboutPage));
        // Two full rounds, so the wrap from the last tab to the first, where the row has to scroll
        // all the way back, comes up twice. Press i lands on tab i % 14, as the start is 13, so
        // the failure text names the right tab. The round ends on About again, where the backward
        // one begins.
        for (int i = 0; i < 2 * tabs->count(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
            QVERIFY2(TabInView(tabs, tabs->currentIndex()), qPrintable(tabs->tabText(i % 14)));
        }
        for (int i = 0; i < tabs->count(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                            Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(TabInView(tabs, tabs->currentIndex()));
        }
    }

    void theMenuButtonListsEveryPageAndTurnsToIt() {
        auto *button = driver->find<QToolButton>("PageMenuButton");
        QVERIFY(button->isVisible());
        QCOMPARE(button->toolTip(), "All pages (Alt+0)");
        QCOMPARE(button->accessibleName(), "All pages");
        QVERIFY(button->geometry().right() < driver->pageControl()->width());
        QStringList shown;
        // Queued before the click, so that it runs while the menu is open. The lines after the
        // click rely on it having run: had it not, shown would still be empty and the comparison
        // with Entries would fail.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            shown = tavrix::test::MenuTexts(menu);
            QVERIFY(menu->actions()[AboutPage]->isChecked());
            QCOMPARE(menu->actions()[0]->shortcut().toString(), "Alt+1");
            // Clicking the entry both turns to page 10 and closes the menu, which lets the outer
            // click finish.
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(menu->actions()[10]).center());
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(shown, Entries);
        QCOMPARE(driver->pageControl()->currentIndex(), 10);
        QCOMPARE(driver->text("Label55"), "1N100");
        QVERIFY(TabInView(driver->pageControl()->tabBar(), 10));
        // Every page keeps its client area beside the button.
        QCOMPARE(driver->pageControl()->currentWidget()->size(), QSize(196, 314));
    }

    void altZeroOpensThePageMenuAndEscapeClosesOnlyIt() {
        // Set inside the timer's lambda and checked after the key press, so that a menu that never
        // opened fails the test.
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            opened = menu != nullptr;
            if (menu) {
                // The entry of the current page is preselected, so the arrow keys start from it.
                QCOMPARE(menu->activeAction(), menu->actions()[AboutPage]);
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        QTest::keyClick(driver->find("Button1"), Qt::Key_0, Qt::AltModifier);
        QVERIFY(opened);
        // Escape closes the window when no menu is open, so this shows that the menu alone took
        // the key.
        QVERIFY(form->isVisible());
        QCOMPARE(driver->pageControl()->currentIndex(), AboutPage);
    }

    void theTabRowsContextMenuListsEveryPage() {
        QTabBar *tabs = driver->pageControl()->tabBar();
        // Built by hand with the position in both the tab row's and the screen's coordinates. Here
        // the menu is still open when sendEvent returns, so no timer is needed to reach it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, tabs->tabRect(AboutPage).center(),
                                tabs->mapToGlobal(tabs->tabRect(AboutPage).center()));
        QCoreApplication::sendEvent(tabs, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The keys below are sent only once the menu is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(tavrix::test::MenuTexts(menu), Entries);
        QTest::keyClick(menu, Qt::Key_Up); // from About to L
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(driver->pageControl()->currentIndex(), 12);
        // The label shows that a page chosen from this menu is decoded too.
        QCOMPARE(driver->text("Label8"), "  0.10 uH +/- 20%");
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
