// Keys as the X server delivers them: pressed with xdotool on the display
// the window is on, so they arrive with the keysyms and modifiers of a
// real keyboard (Ctrl+Shift+Tab as Backtab with Shift), which synthetic
// events do not have. Run on an X display only (tools/check-real-keys).
#include "frmmain/zoom.h"
#include "windowdriver.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The window starts on this page, so rows that begin here turn no page first. It is also the last
// page, from which the next one is page 0.
constexpr int AboutPage = 13;

// Presses the keys one after another on the window with the focus.
void Press(const QStringList &keys) {
    // The wait blocks without running the window's event loop, so the keys are handled only once
    // the caller lets events run. Callers therefore follow a press with a QTRY check rather than a
    // plain comparison.
    QProcess xdotool;
    xdotool.start(
        QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keys);
    // A missing program, a run of over ten seconds and a non-zero exit all end the whole test run,
    // since no later check would mean anything without the keys.
    if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0)
        qFatal("xdotool failed: %s", xdotool.readAllStandardError().constData());
}

} // namespace

// The tests share one pattern: set the focus and wait until it has arrived, press real keys, then
// poll for the result. The wait matters because xdotool addresses no widget; the keys go wherever
// the focus is.
class TestRealKeys : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A skip in initTestCase skips every test of the class, so on other platforms nothing
        // tries to press keys.
        if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
            QSKIP("needs an X display");
        // Before any setting is read: the zoom is never the user's own.
        QVERIFY(settingsHome.isValid());
        // Points QSettings at an empty temporary directory. It has to come before the first
        // settings access and before the base class's set-up, which is therefore called last and
        // by name, as this slot hides it.
        qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
        WindowTest::initTestCase();
    }

    void keysTurnThePage_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("page");
        const QString next = QStringLiteral("ctrl+Tab");
        const QString back = QStringLiteral("ctrl+shift+Tab");
        // Three steps on from About wrap round to pages 0, 1 and 2, and one step back gives 1.
        QTest::newRow("twice on, once back, on OK")
            << AboutPage << "Button1" << QStringList{next, next, next, back} << 1;
        QTest::newRow("back on OK, About to L")
            << AboutPage << "Button1" << QStringList{back} << 12;
        QTest::newRow("back on Close") << AboutPage << "Button2" << QStringList{back} << 12;
        QTest::newRow("back in a band box, R3 to R2") << 2 << "ComboBox2" << QStringList{back} << 1;
        QTest::newRow("back in a C5 box") << 8 << "ComboBox20" << QStringList{back} << 7;
        QTest::newRow("back on the tab row") << 4 << "tabs" << QStringList{back, back} << 2;
        // Next and Prior are the X names of PgDn and PgUp. From page 1 the keys lead to 2, 3 and
        // back to 2.
        QTest::newRow("Ctrl+PgUp and Ctrl+PgDn in a band box")
            << 1 << "ComboBox31" << QStringList{"ctrl+Next", "ctrl+Next", "ctrl+Prior"} << 2;
        QTest::newRow("Alt+3 on OK") << AboutPage << "Button1" << QStringList{"alt+3"} << 2;
    }

    void keysTurnThePage() {
        QFETCH(int, start);
        QFETCH(QString, focus);
        QFETCH(QStringList, keys);
        QFETCH(int, page);
        if (start != AboutPage)
            driver->turnTo(start);
        // The word tabs stands for the tab bar, which is reached through the page control; other
        // values are object names.
        QWidget *target =
            focus == "tabs" ? driver->pageControl()->tabBar() : driver->find(qPrintable(focus));
        target->setFocus(Qt::TabFocusReason);
        // Without this wait the first key could reach the widget that had the focus before.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        Press(keys);
        QTRY_COMPARE(driver->pageControl()->currentIndex(), page);
    }

    // The digit must be taken by the list itself, and both ways of asking for a context menu, the
    // Menu key and Shift+F10, must open the result menu over a band box.
    void digitsAndTheMenuKeyInABandBox() {
        driver->turnTo(1);
        QComboBox *box = driver->box("ComboBox31");
        box->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        Press({QStringLiteral("4")});
        QTRY_COMPARE(box->currentIndex(), 4); // yellow
        Press({QStringLiteral("Menu")});
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), "ResultMenu");
        // Escape closes the first menu before Shift+F10 asks for it again, both in one xdotool
        // call.
        Press({QStringLiteral("Escape"), QStringLiteral("shift+F10")});
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), "ResultMenu");
        Press({QStringLiteral("Escape")});
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // One rule in every list: the digit's colour.
    void digitsPickTheirColourInEveryKindOfList_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("item");
        // The expected item differs from the digit in most rows, which shows that the colour is
        // matched and not the position: 8 is gray, and gray is item 5 in this list.
        QTest::newRow("C1 multiplier, 8: gray") << 4 << "ComboBox47"
                                                << "8" << 5;
        QTest::newRow("C1 multiplier, 9: white") << 4 << "ComboBox47"
                                                 << "9" << 6;
        QTest::newRow("R2 tolerance, 5: green") << 1 << "ComboBox21"
                                                << "5" << 4;
        QTest::newRow("C2 coefficient, 7: viola") << 5 << "ComboBox6"
                                                  << "7" << 7;
        QTest::newRow("C3 voltage, 1: brown") << 6 << "ComboBox44"
                                              << "1" << 2;
        // The keypad sends a keysym of its own, KP_8, which must pick gray just as 8 does.
        QTest::newRow("C4 multiplier, keypad 8: gray") << 7 << "ComboBox54"
                                                       << "KP_8" << 3;
    }

    void digitsPickTheirColourInEveryKindOfList() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(int, item);
        driver->turnTo(page);
        QComboBox *list = driver->box(qPrintable(box));
        list->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        Press({key});
        QTRY_COMPARE(list->currentIndex(), item);
    }

    // Return goes to the first tolerance that matches 4k7, and stepping back from there wraps
    // round to the last one, from item 1 to item 7.
    void shiftEnterStepsBackThroughTheMatches() {
        driver->turnTo(1);
        driver->find("Button1")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), driver->find("Button1"));
        Press({QStringLiteral("ctrl+f")});
        QTRY_COMPARE(QApplication::focusWidget(), driver->find("FindEdit"));
        Press({QStringLiteral("4"), QStringLiteral("k"), QStringLiteral("7"),
               QStringLiteral("Return")});
        QTRY_COMPARE(driver->box("ComboBox21")->currentIndex(), 1); // 5 %, the first match
        Press({QStringLiteral("shift+Return")});
        QTRY_COMPARE(driver->box("ComboBox21")->currentIndex(), 7); // 0.05 %, the last
        Press({QStringLiteral("Escape")});
    }

    void endInThePageMenuIsTheLastPage() {
        // Starts on the first page, so that arriving at About can only come from the menu.
        driver->turnTo(0);
        driver->find("Button1")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), driver->find("Button1"));
        // In one go: the open menu takes the keys after Alt+0 in a loop of its own.
        Press({QStringLiteral("alt+0"), QStringLiteral("End"), QStringLiteral("Return")});
        QTRY_COMPARE(driver->pageControl()->currentIndex(), AboutPage);
        // The page menu also has an entry after the pages that opens a dialog. If End had gone
        // that far, a modal window would be open now.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void altDigitPutsTheFocusInTheFirstBandBox() {
        // Pressed on About with no focus set beforehand. Alt+2 has to turn to R2 and also move the
        // focus into its first band box.
        Press({QStringLiteral("alt+2")});
        QTRY_COMPARE(QApplication::focusWidget(), driver->box("ComboBox31"));
    }

    // Plus comes shifted on most layouts, and from the keypad.
    void zoomKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("percent");
        QTest::newRow("Ctrl+Plus") << QStringList{"ctrl+plus"} << 110;
        QTest::newRow("Ctrl+Equal") << QStringList{"ctrl+equal"} << 110;
        QTest::newRow("Ctrl+keypad Plus") << QStringList{"ctrl+KP_Add"} << 110;
        // A step is ten points, so this runs 110, 120, 110.
        QTest::newRow("up twice, Ctrl+Minus")
            << QStringList{"ctrl+plus", "ctrl+plus", "ctrl+minus"} << 110;
        QTest::newRow("Ctrl+keypad Minus") << QStringList{"ctrl+plus", "ctrl+KP_Subtract"} << 100;
        // Two steps up come first, so that returning to 100 is a reset and not one step down.
        QTest::newRow("Ctrl+0") << QStringList{"ctrl+plus", "ctrl+plus", "ctrl+0"} << 100;
    }

    void zoomKeys() {
        QFETCH(QStringList, keys);
        QFETCH(int, percent);
        // Each row must start at 100 percent, so a zoom stored by the row before is removed. The
        // settings directory is the temporary one from initTestCase.
        QSettings(QStringLiteral("Tavrix"), QStringLiteral("Tavrix")).clear();
        // Zoom brings a window of its own; the fixture's window is hidden so that it does not
        // compete for the focus and the keys.
        form->hide();
        // The application font is shared by all tests. It is kept here and put back after the
        // block below has destroyed zoom, so no row inherits an enlarged font.
        const QFont font = QApplication::font();
        {
            tavrix::frmmain::Zoom zoom;
            for (const QString &key : keys) {
                // The window is asked for anew before each key and must be active, or the key
                // would go elsewhere.
                zoom.Window().show();
                QVERIFY(QTest::qWaitForWindowActive(&zoom.Window()));
                const int before = zoom.Percent();
                Press({key});
                // Waits for each key to take effect before the next is sent. A row may therefore
                // hold only keys that change the percentage: Ctrl+0 at 100 would time out here.
                QTRY_VERIFY(zoom.Percent() != before);
            }
            QCOMPARE(zoom.Percent(), percent);
            // The exact size is known only at 100 percent; above it the test asks just for a wider
            // window.
            if (percent == 100)
                QCOMPARE(zoom.Window().size(), QSize(222, 395));
            else
                QVERIFY(zoom.Window().width() > 222);
        }
        QApplication::setFont(font);
    }

private:
    // The directory is deleted with this object, so it is a member and lasts through all the
    // tests.
    QTemporaryDir settingsHome;
};

QTEST_MAIN(TestRealKeys)
#include "tst_realkeys.moc"
