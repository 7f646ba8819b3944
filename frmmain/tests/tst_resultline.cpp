// The result line by keyboard and menu: Ctrl+C and the label's context menu.
#include "windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// The one page here without a result line: Ctrl+C on it must leave the clipboard alone.
constexpr int AboutPage = 13;

} // namespace

// Copies are checked through the system clipboard, which outlives a single test. Ctrl+C and the
// label's menu must both give the line exactly as shown, with its leading spaces.
class TestResultLine : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    void init() {
        WindowTest::init();
        // Runs before every test and data row. With a known text in place, a copy that did not
        // happen shows up as this word and not as a line left by the row before.
        QApplication::clipboard()->setText("before");
    }

    void ctrlCCopiesTheLineFromAnywhere_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("line");
        QTest::newRow("R1, on OK") << 0 << "Button1"
                                   << "  0.10 ohm +/- 20 %";
        QTest::newRow("R2, in a band box") << 1 << "ComboBox26"
                                           << "  0.10 ohm +/- 10%";
        QTest::newRow("C5, in a box") << 8 << "ComboBox20"
                                      << "  0.00 pF +/- 0.25 pF";
        QTest::newRow("D3, on Close") << 11 << "Button2"
                                      << "1N1000";
        QTest::newRow("L, on the tab row") << 12 << "tabs"
                                           << "  0.10 uH +/- 20%";
        // The label has the focus but nothing in it is selected, so the whole line is expected.
        QTest::newRow("R4, on the unselected label") << 3 << "Label41"
                                                     << "  1.00 ohm +/- 10% 100ppm";
        QTest::newRow("About: the clipboard stays") << AboutPage << "Button1"
                                                    << "before";
    }

    void ctrlCCopiesTheLineFromAnywhere() {
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(QString, line);
        // The window already starts on About, so only the other pages are turned to.
        if (page != AboutPage)
            driver->turnTo(page);
        QWidget *target =
            focus == "tabs" ? driver->pageControl()->tabBar() : driver->find(qPrintable(focus));
        target->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), line);
    }

    void aSelectionInTheLineCopiesOnlyItself() {
        driver->turnTo(1);
        auto *label = driver->find<QLabel>("Label46");
        label->setFocus(Qt::MouseFocusReason);
        // Starts at 2 to pass the two spaces that pad the number. The selection must win over the
        // copy of the whole line.
        label->setSelection(2, 4); // "0.10"
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "0.10");
    }

    void theCopiedLineIsTheShownOneEvenWhenStale() {
        driver->turnTo(1);
        // Choosing yellow alone does not recalculate, so the label still shows the value for
        // brown. Ctrl+C must copy that old line and must not trigger a new calculation.
        driver->choose(driver->box("ComboBox31"), 4);
        QTest::keyClick(driver->box("ComboBox31"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "  0.10 ohm +/- 10%");
        // Enter recalculates. The first digit goes from 1 to 4, so 0.10 ohm becomes 0.40 ohm and
        // the next copy gives the new line.
        QTest::keyClick(driver->box("ComboBox31"), Qt::Key_Return);
        QTest::keyClick(driver->box("ComboBox31"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "  0.40 ohm +/- 10%");
    }

    void theLabelsMenuCopiesTheLine() {
        driver->turnTo(2);
        QMenu *menu = tavrix::test::OpenContextMenu(driver->find<QLabel>("Label7"));
        QVERIFY(menu);
        QCOMPARE(tavrix::test::MenuTexts(menu).first(), "Copy");
        QAction *copy = menu->actions().first();
        // Nothing is selected in the label, and Copy must be enabled all the same, because it
        // takes the whole line.
        QVERIFY(copy->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        QCOMPARE(QApplication::clipboard()->text(), "  1.00 ohm +/- 10%");
        QCOMPARE(driver->text("Label7"), "  1.00 ohm +/- 10%");
    }

    void everyResultLabelHasTheMenu() {
        // Indexed by page, so the order must be that of the pages and the count must match the
        // loop's 13; About has no entry.
        const char *const labels[] = {"Label36", "Label46", "Label7",  "Label41", "Label76",
                                      "Label10", "Label81", "Label83", "Label34", "Label58",
                                      "Label55", "Label13", "Label8"};
        for (int page = 0; page < 13; ++page) {
            driver->turnTo(page);
            QMenu *menu = tavrix::test::OpenContextMenu(driver->find<QLabel>(labels[page]));
            QVERIFY2(menu, labels[page]);
            QVERIFY(tavrix::test::MenuTexts(menu).contains("Copy"));
            // Closes the menu before the next page is turned to. The window must still be visible
            // afterwards, so this Escape may close the menu only.
            QTest::keyClick(menu, Qt::Key_Escape);
            QVERIFY(form->isVisible());
        }
    }
};

QTEST_MAIN(TestResultLine)
#include "tst_resultline.moc"
