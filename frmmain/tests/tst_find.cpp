// The details of a line and find by value, as a user reaches them: the
// result label's tooltip and menu, Ctrl+F, typing, Enter and Escape.
#include "windowdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

namespace {

// Follows the thirteen band pages, 0 to 12. The two tables below have no row for it, so it must
// not be used to index them.
constexpr int AboutPage = 13;

// Indexed by page, so the order must be that of the tabs: entry 1, Label46, shows the line of R2.
const char *const ResultLabels[] = {"Label36", "Label46", "Label7",  "Label41", "Label76",
                                    "Label10", "Label81", "Label83", "Label34", "Label58",
                                    "Label55", "Label13", "Label8"};

// Indexed by page, then by band in the order the selections below are written. A row with fewer
// than six names is filled up with null pointers, which Selected skips. The order is the page's
// own: C1 starts with its multiplier, so {4, 1, 0} there means 10 x 10^4 pF, 100 nF.
const char *const BandBoxes[][6] = {
    {"ComboBox28", "ComboBox27", "ComboBox25"},
    {"ComboBox31", "ComboBox30", "ComboBox26", "ComboBox21"},
    {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5"},
    {"ComboBox42", "ComboBox41", "ComboBox40", "ComboBox39", "ComboBox38", "ComboBox43"},
    {"ComboBox47", "ComboBox46", "ComboBox45"},
    {"ComboBox6", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"},
    {"ComboBox51", "ComboBox50", "ComboBox49", "ComboBox48", "ComboBox44"},
    {"ComboBox52", "ComboBox53", "ComboBox54", "ComboBox55"},
    {"ComboBox24", "ComboBox22", "ComboBox23", "ComboBox20"},
    {"ComboBox35", "ComboBox36", "ComboBox37"},
    {"ComboBox34", "ComboBox33", "ComboBox32", "ComboBox29"},
    {"ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14", "ComboBox15"},
    {"ComboBox16", "ComboBox17", "ComboBox18", "ComboBox19"},
};

// The text must match in full, ellipsis included. A missing entry ends the whole run through
// qFatal, so callers can use the result without a null check.
QAction *Entry(QMenu *menu, const QString &text) {
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    qFatal("no menu entry %s", qPrintable(text));
}

using Selection = QList<int>;

} // namespace

// Tests drive the window by keys and mouse and read it back through three helpers: the band
// indexes, the find field and its status text. Expected selections are lists of item indexes in
// the order of BandBoxes.
class TestFind : public tavrix::test::WindowTest {
    Q_OBJECT

    Selection Selected(int page) const {
        // Gives one index per named box, so the result has as many entries as the page has bands
        // and can be compared directly with a row's selection.
        Selection selection;
        for (const char *box : BandBoxes[page])
            if (box)
                selection.append(driver->box(box)->currentIndex());
        return selection;
    }

    QLineEdit *Field() const { return driver->find<QLineEdit>("FindEdit"); }
    QString Status() const { return driver->text("FindStatus"); }

    // Types into the field and presses Enter, key by key.
    void Search(const QString &text) const {
        // The field must already have the focus, which shows that opening it moved the focus
        // there. A failed check returns from this helper alone; the calling test carries on and is
        // still reported as failed.
        QLineEdit *field = Field();
        QCOMPARE(QApplication::focusWidget(), field);
        // Whatever an earlier search left is selected and deleted first. With an empty text the
        // field therefore ends up empty, and Enter searches for nothing, as the "nothing typed"
        // row needs.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

private slots:
    void init() {
        // This slot hides the one in the base class, so the base set-up has to be called by name,
        // or the driver and window would not be prepared.
        WindowTest::init();
        // A known text, so that a copy that does nothing can't pass on details left in the
        // clipboard by an earlier row.
        QApplication::clipboard()->setText("before");
    }

    // The first line of the details is the result line itself; the test splits it off to compare
    // it with the label.
    void theLinesDetailsAreItsTooltip_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<QString>("details");
        // The digits 4 and 7 with red, item 4 of the multiplier list, give 47 x 10^2 = 4700 ohm.
        // Five percent is 235 ohm, hence 4465 to 4935.
        QTest::newRow("R2 yellow viola red gold")
            << 1 << Selection{4, 7, 4, 1}
            << "  4.70 kohm +/- 5%\n"
               "range: 4.465 to 4.935 kohm\n"
               "E-series: E6, E12, E24, E192\n"
               "reversed: cannot be read from the other end: gold would become the first digit";
        // A palindrome of bands: reading it backwards gives the same value, and the reversed line
        // still says so. Twenty percent of 2200 is 440, hence 1.76 to 2.64 kohm.
        QTest::newRow("R1 red red red, the same from both ends")
            << 0 << Selection{2, 2, 4}
            << "  2.20 kohm +/- 20 %\n"
               "range: 1.76 to 2.64 kohm\n"
               "E-series: E6, E12, E24\n"
               "reversed: red, red, red = 2.20 kohm +/- 20 %";
        // Forwards this is 100 x 10 ohm. Backwards the bands are brown, brown, black, black,
        // brown, which is 110 x 1 ohm, also at 1%.
        QTest::newRow("R3 read from the other end")
            << 2 << Selection{1, 0, 0, 3, 2}
            << "  1.00 kohm +/- 1%\n"
               "range: 0.99 to 1.01 kohm\n"
               "E-series: E6, E12, E24, E48, E96, E192\n"
               "reversed: brown, brown, black, black, brown = 110.00 ohm +/- 1%";
        // 10 x 10^8 pF is 10^9 pF, or 1 mF; with x0.01 it would be 0.1 pF, so the note tells two
        // very different parts apart.
        QTest::newRow("C5 third digit 8, unlike the charts")
            << 8 << Selection{1, 0, 8, 4}
            << "  1.00 mF +/- 5%\n"
               "range: 0.95 to 1.05 mF\n"
               "E-series: E6, E12, E24, E48, E96, E192\n"
               "note: the third digit 8 is read as x10^8 here; most charts read it as x0.01";
        // The range follows the line's percent figure, not the charts' pF: 0.25% of 10 pF is 0.025
        // pF, hence 9.975 to 10.025. The value sits exactly on the boundary, which counts as "10
        // pF and below".
        QTest::newRow("C2 at 10 pF, a tolerance the charts give in pF")
            << 5 << Selection{0, 1, 0, 0, 5}
            << " 10.00 pF 0.25% TC: 0\n"
               "range: 9.975 to 10.025 pF\n"
               "E-series: E6, E12, E24, E48, E96, E192\n"
               "note: at 10 pF and below the charts give this band's tolerance in pF; the line "
               "writes its figure with %";
        // The same tolerance item as the row above, 5, but at 22 pF: the figure depends on the
        // value as well as the colour. Without a figure no range can be worked out, and the
        // details say so instead of leaving the line out.
        QTest::newRow("C2 gray above 10 pF, no tolerance there")
            << 5 << Selection{0, 2, 2, 0, 5}
            << " 22.00 pF -% TC: 0\n"
               "range: unknown, this tolerance band has no figure at this value\n"
               "E-series: E6, E12, E24\n"
               "note: the charts give this colour no tolerance at this value; the line writes -%";
        // The last two dots are both black, though at different items: 2 in the tolerance list and
        // 1 in the voltage list. The range takes the 1% the line shows, 0.1 pF either side of 10.
        QTest::newRow("C3 dots one colour on from the charts")
            << 6 << Selection{1, 0, 2, 2, 1}
            << " 10.00 pF 1% 100V\n"
               "range: 9.90 to 10.10 pF\n"
               "E-series: E6, E12, E24, E48, E96, E192\n"
               "note: the tolerance and voltage dots are read one colour on from the five-dot "
               "mica charts: black is 100V and 1%; the charts give those to brown";
        // A type number has neither value nor tolerance, so the details have two lines, with no
        // E-series and no reversed reading.
        QTest::newRow("D3 1N4148") << 11 << Selection{4, 1, 4, 8, 9}
                                   << "1N4148\n"
                                      "range: none, a type number has no value or tolerance";
    }

    void theLinesDetailsAreItsTooltip() {
        QFETCH(int, page);
        QFETCH(Selection, selection);
        QFETCH(QString, details);
        driver->turnTo(page);
        // The row's length sets how many bands are chosen, so a selection must list the page's
        // boxes from the first, without gaps.
        for (qsizetype band = 0; band < selection.size(); ++band)
            driver->choose(driver->box(BandBoxes[page][band]), selection[band]);
        // Choosing bands alone leaves the old line in place; this decodes them, and the label and
        // its tooltip change together.
        driver->pressEnter();
        auto *label = driver->find<QLabel>(ResultLabels[page]);
        QCOMPARE(label->text(), details.section('\n', 0, 0));
        QCOMPARE(tavrix::test::ToolTipOf(label), details);

        // Copy with details, from the label's menu.
        QMenu *menu = tavrix::test::OpenContextMenu(label);
        QVERIFY(menu);
        QAction *copy = Entry(menu, "Copy with details");
        // A real click in the middle of the entry, rather than triggering the action, so the menu
        // must be open and laid out for it to land.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        QCOMPARE(QApplication::clipboard()->text(), details);
        // Copying must leave the shown line as it was.
        QCOMPARE(label->text(), details.section('\n', 0, 0));
    }

    void theDetailsStayThoseOfTheShownLine() {
        driver->turnTo(1);
        auto *label = driver->find<QLabel>("Label46");
        const QString before = tavrix::test::ToolTipOf(label);
        // The page has a decoded line before OK is ever pressed. Ten percent of 0.10 ohm is 0.01,
        // hence 0.09 to 0.11.
        QVERIFY(before.startsWith("  0.10 ohm +/- 10%\nrange: 0.09 to 0.11 ohm"));
        driver->choose(driver->box("ComboBox31"), 4); // stale now
        // The tooltip belongs to the decoded line, not to the boxes: mixing the old line with
        // details of the new selection would describe a part nobody chose.
        QCOMPARE(tavrix::test::ToolTipOf(label), before);
    }

    // The details of a line out of date go out as shown, but never silently.
    void copyingStaleDetailsSaysSo() {
        driver->turnTo(1);
        auto *label = driver->find<QLabel>("Label46");
        const QString before = tavrix::test::ToolTipOf(label);
        driver->choose(driver->box("ComboBox31"), 4); // stale now
        // Any tooltip still up is put away first, so that the one awaited below can be the warning
        // about the copy.
        QToolTip::hideText();
        QMenu *menu = tavrix::test::OpenContextMenu(label);
        QVERIFY(menu);
        QAction *copy = Entry(menu, "Copy with details");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        // What is copied is the old text unchanged; the warning goes to the tooltip and doesn't
        // get into the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), before);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 "Copied an out-of-date line: press OK or Enter to decode the new selection");
        QToolTip::hideText();
        driver->pressEnter();
    }

    // The first entry of lines is what Enter finds; further entries are what repeated Enter must
    // show, in that order.
    void findSetsTheBandsAndStepsThroughTheMatches_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("lines"); // the first matches' lines, in order
        QTest::addColumn<Selection>("first");
        QTest::addColumn<QString>("status");
        // The parts people hold first: 5 % before 10 % on four bands.
        QTest::newRow("R2 4k7") << 1 << "4k7"
                                << QStringList{"  4.70 kohm +/- 5%", "  4.70 kohm +/- 10%",
                                               "  4.70 kohm +/- 1%"}
                                << Selection{4, 7, 4, 1} << "Match 1 of 8";
        // A tolerance in the text narrows the search: the eight matches of 4k7 come down to the
        // one with a gold band.
        QTest::newRow("R2 4k7 5%") << 1 << "4k7 5%" << QStringList{"  4.70 kohm +/- 5%"}
                                   << Selection{4, 7, 4, 1} << "Match 1 of 1";
        // A decimal comma, as typed in hu and de; the line keeps its full stop.
        QTest::newRow("R2 4,7k 5%") << 1 << "4,7k 5%" << QStringList{"  4.70 kohm +/- 5%"}
                                    << Selection{4, 7, 4, 1} << "Match 1 of 1";
        // The multiplier comes first on this page: item 4 is yellow, 10^4, and with the digits 1
        // and 0 that makes 100000 pF.
        QTest::newRow("C1 100n") << 4 << "100n" << QStringList{"100.00 nF"} << Selection{4, 1, 0}
                                 << "Match 1 of 1";
        // The same field takes a type number on the diode page, where the four digits 4148 set the
        // first four bands.
        QTest::newRow("D3 1N4148") << 11 << "1N4148" << QStringList{"1N4148"}
                                   << Selection{4, 1, 4, 8, 9} << "Match 1 of 1";
        // The third band's item 1 is gold, x0.1, so 47 x 0.1 = 4.7 uH. On this page 10% comes
        // before 5%, the other way round from R2.
        QTest::newRow("L 4u7") << 12 << "4u7"
                               << QStringList{"  4.70 uH +/- 10%", "  4.70 uH +/- 5%"}
                               << Selection{4, 7, 1, 1} << "Match 1 of 8";
    }

    void findSetsTheBandsAndStepsThroughTheMatches() {
        QFETCH(int, page);
        QFETCH(QString, value);
        QFETCH(QStringList, lines);
        QFETCH(Selection, first);
        QFETCH(QString, status);
        driver->turnTo(page);
        // The shortcut is pressed with the focus on a button, so it must work without a band box
        // being focused.
        driver->find("Button1")->setFocus();
        QTest::keyClick(driver->find("Button1"), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(driver->find("FindField")->isVisible());
        // The field sits inside the page being searched, not in a window of its own, so its parent
        // must be that page.
        QCOMPARE(driver->find("FindField")->parentWidget(), driver->pageControl()->widget(page));
        Search(value);
        QCOMPARE(Selected(page), first);
        QCOMPARE(driver->text(ResultLabels[page]), lines.first());
        QCOMPARE(Status(), status);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // The text is unchanged, so Enter moves on instead of starting the search again.
            QTest::keyClick(Field(), Qt::Key_Return); // again: the next match
            QCOMPARE(driver->text(ResultLabels[page]), lines[i]);
            // The total is written as 8, so a row listing more than one line must be one with
            // eight matches. The first pass, i = 1, expects "Match 2 of 8".
            QCOMPARE(Status(), QStringLiteral("Match %1 of 8").arg(i + 1));
        }
        // Enter in the field must neither close the window nor turn the page.
        QVERIFY(form->isVisible());
        QCOMPARE(driver->pageControl()->currentIndex(), page);
    }

    // Shift+Enter steps back, round from the first match to the last.
    void shiftEnterGoesBack() {
        driver->turnTo(1);
        QTest::keyClick(driver->find("Button1"), Qt::Key_F, Qt::ControlModifier);
        Search("4k7");
        QCOMPARE(Status(), "Match 1 of 8");
        // From match 1 there is nothing before, so the step wraps to 8, whose tolerance item is 7
        // where the first match had 1.
        QTest::keyClick(Field(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(Status(), "Match 8 of 8");
        QCOMPARE(Selected(1), (Selection{4, 7, 4, 7}));
        // The keypad's Enter is a key code of its own, Key_Enter with the keypad modifier, and has
        // to step back just like Return.
        QTest::keyClick(Field(), Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
        QCOMPARE(Status(), "Match 7 of 8");
        QTest::keyClick(Field(), Qt::Key_Return);
        QCOMPARE(Status(), "Match 8 of 8");
        QVERIFY(form->isVisible());
    }

    // With a single match the next one is the same: the status stays at 1 of 1 and the bands don't
    // move.
    void theMatchesComeRoundAgain() {
        driver->turnTo(1);
        QTest::keyClick(driver->find("Button1"), Qt::Key_F, Qt::ControlModifier);
        Search("4k7 5%");
        QTest::keyClick(Field(), Qt::Key_Return);
        QCOMPARE(Status(), "Match 1 of 1");
        QCOMPARE(Selected(1), (Selection{4, 7, 4, 1}));
    }

    // Two kinds of failure are told apart: a text that reads as a value but which the page can't
    // show, and a text that is no value at all, including an empty one.
    void aMissSaysSoAndChangesNothing_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("status");
        QTest::newRow("R1 has no 5%") << 0 << "4k7 5%"
                                      << "No selection on this page gives this value";
        // Each value unbroken: its number and unit stay on one line.
        QTest::newRow("R2 has no 4k75") << 1 << "4k75"
                                        << "No selection on this page gives this value\n"
                                           "Nearest: 4.70\u00a0kohm, 4.80\u00a0kohm";
        // The text reads as a type number, but this page's three bands can't hold its four digits,
        // so it is a miss and not a wrong value.
        QTest::newRow("D1 has no four digits") << 9 << "1N4148"
                                               << "No selection on this page gives this value";
        QTest::newRow("not a value") << 1 << "abc"
                                     << "Not a value: \"abc\" is not a value like 4k7";
        QTest::newRow("nothing typed") << 1 << ""
                                       << "Not a value: no value";
    }

    void aMissSaysSoAndChangesNothing() {
        QFETCH(int, page);
        QFETCH(QString, value);
        QFETCH(QString, status);
        driver->turnTo(page);
        // A changed band, not yet decoded: the miss must not decode it either.
        QComboBox *firstBand = driver->box(BandBoxes[page][0]);
        driver->choose(firstBand, 3);
        // Taken after the change and without decoding, so bands and line disagree on purpose; both
        // must come through the search exactly like this.
        const Selection before = Selected(page);
        const QString line = driver->text(ResultLabels[page]);
        // Sent to the band box itself: the shortcut must get past the list's own handling of keys.
        QTest::keyClick(firstBand, Qt::Key_F, Qt::ControlModifier);
        Search(value);
        QCOMPARE(Status(), status);
        // A screen reader on the field hears it too.
        QCOMPARE(QAccessible::queryAccessibleInterface(Field())->text(QAccessible::Description),
                 status);
        QCOMPARE(Selected(page), before);
        QCOMPARE(driver->text(ResultLabels[page]), line);
        QCOMPARE(Field()->text(), value); // what was typed stays to be mended
        QVERIFY(form->isVisible());
    }

    void escapeClosesTheFieldNotTheWindow() {
        driver->turnTo(1);
        QComboBox *box = driver->box("ComboBox26");
        // Gives the focus a known starting place, to which Escape has to return it.
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), Field());
        QTest::keyClick(Field(), Qt::Key_Escape);
        QVERIFY(!driver->find("FindField")->isVisible());
        QVERIFY(form->isVisible());
        QCOMPARE(QApplication::focusWidget(), box); // back where the user was
        // Escape elsewhere still closes the window, as Close does.
        QTimer::singleShot(0, [box] { QTest::keyClick(box, Qt::Key_Escape); });
        // A way out of the event loop: if Escape fails to close the window, the loop ends after
        // two seconds with 99 and the comparison fails, where it would otherwise wait for good.
        QTimer::singleShot(2000, [] { QCoreApplication::exit(99); });
        // Closing the last window ends the loop with 0, so that value shows that Escape closed it.
        QCOMPARE(QApplication::exec(), 0);
    }

    void theMenuOpensTheFieldAndAPageChangeClosesIt() {
        driver->turnTo(2);
        QMenu *menu = tavrix::test::OpenContextMenu(driver->find<QLabel>("Label7"));
        QVERIFY(menu);
        QAction *find = Entry(menu, "Find by value\u2026");
        // The entry carries the platform's standard find shortcut, so the menu shows the key that
        // does the same.
        QCOMPARE(find->shortcut(), QKeySequence(QKeySequence::Find));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(find).center());
        QVERIFY(driver->find("FindField")->isVisible());
        QCOMPARE(QApplication::focusWidget(), Field());
        QCOMPARE(Field()->placeholderText(), "Value, e.g. 10k 1%"); // an R3 value
        // Pressed inside the field, so the line edit must let the page key through. The page goes
        // from 2 to 3 and the field, which belonged to the old page, closes.
        QTest::keyClick(Field(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(driver->pageControl()->currentIndex(), 3);
        QVERIFY(!driver->find("FindField")->isVisible());
    }

    void nothingToFindOnAbout() {
        // The window opens on About, so no page is turned to; this check also guards the tests
        // that rely on that.
        QCOMPARE(driver->pageControl()->currentIndex(), AboutPage);
        QTest::keyClick(driver->find("Button1"), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!driver->find("FindField")->isVisible());
    }
};

QTEST_MAIN(TestFind)
#include "tst_find.moc"
