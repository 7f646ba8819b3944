// Every decoding page through the real window: turn to it, pick the bands,
// press OK or Enter, read the line.
#include "frmmain/dispatchtable.h"
#include "windowdriver.h"

#include <QApplication>

namespace {

// Ties a tab to the widgets the tests look up by object name. The order of boxes carries meaning:
// entry i is band i, and the selections and items of the tables below are matched to it by
// position.
struct Page {
    const char *tab;
    int index;
    const char *resultLabel;
    std::vector<const char *> boxes; // in band order
};

// The numbers in the box names do not follow the bands: R1's first band is ComboBox28 and its last
// ComboBox25. Sorting these lists by name would put selections into the wrong boxes.
const Page R1{"R1", 0, "Label36", {"ComboBox28", "ComboBox27", "ComboBox25"}};
const Page R2{"R2", 1, "Label46", {"ComboBox31", "ComboBox30", "ComboBox26", "ComboBox21"}};
const Page R3{"R3", 2, "Label7", {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5"}};
const Page R4{"R4",
              3,
              "Label41",
              {"ComboBox42", "ComboBox41", "ComboBox40", "ComboBox39", "ComboBox38", "ComboBox43"}};
const Page C1{"C1", 4, "Label76", {"ComboBox47", "ComboBox46", "ComboBox45"}};
const Page C2{
    "C2", 5, "Label10", {"ComboBox6", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"}};
const Page C3{
    "C3", 6, "Label81", {"ComboBox51", "ComboBox50", "ComboBox49", "ComboBox48", "ComboBox44"}};
const Page C4{"C4", 7, "Label83", {"ComboBox52", "ComboBox53", "ComboBox54", "ComboBox55"}};
const Page C5{"C5", 8, "Label34", {"ComboBox24", "ComboBox22", "ComboBox23", "ComboBox20"}};
const Page D1{"D1", 9, "Label58", {"ComboBox35", "ComboBox36", "ComboBox37"}};
const Page D2{"D2", 10, "Label55", {"ComboBox34", "ComboBox33", "ComboBox32", "ComboBox29"}};
const Page D3{
    "D3", 11, "Label13", {"ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14", "ComboBox15"}};
const Page L{"L", 12, "Label8", {"ComboBox16", "ComboBox17", "ComboBox18", "ComboBox19"}};

// The focus test stores a position in this array as its row data and turns to the page by the
// Page's own index, so the two numbers need not agree.
const Page *const AllPages[] = {&R1, &R2, &R3, &R4, &C1, &C2, &C3, &C4, &C5, &D1, &D2, &D3, &L};

// What a page shows when first turned to, and its lists as the user sees them.
struct Start {
    const Page *page;
    const char *line;
    // One item index for each band, counted from 0, in the order of page->boxes.
    std::vector<int> selections;
    std::vector<QStringList> items;
};

// Black to white in value order, so an item's index is also its digit: viola is at 7 and stands
// for 7.
const QStringList Digits{"black", "brown", "red",   "orange", "yellow",
                         "green", "blue",  "viola", "gray",   "white"};
// Silver and gold come first and push each colour up by two. In a multiplier box red is therefore
// item 4, not 2: the rows below that want red there say 4.
const QStringList SilverGoldDigits = QStringList{"silver", "gold"} + Digits;
const QStringList ResistorTolerance{"silver", "gold", "brown", "red",
                                    "green",  "blue", "viola", "gray"};
const QStringList C1Multiplier{"black", "brown", "red", "orange", "yellow", "gray", "white"};
const QStringList Numerals{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Brown to white at 0 to 8 and "no band" at 9, as black is dropped. For the diode pages index 0
// thus gives the letter A (1N34A), 8 gives J (1N999J) and 9 adds no letter (1N4148).
const QStringList Suffix = Digits.mid(1) + QStringList{"no band"};

// Built from the pages and lists above when the program starts. Objects of one source file are
// initialised from top to bottom, so this table has to stay below them.
const Start Starts[] = {
    {&R1, "  0.10 ohm +/- 20 %", {1, 0, 0}, {Digits, Digits, SilverGoldDigits}},
    {&R2,
     "  0.10 ohm +/- 10%",
     {1, 0, 0, 0},
     {Digits, Digits, SilverGoldDigits, ResistorTolerance}},
    {&R3,
     "  1.00 ohm +/- 10%",
     {1, 0, 0, 0, 0},
     {Digits, Digits, Digits, SilverGoldDigits, ResistorTolerance}},
    {&R4,
     "  1.00 ohm +/- 10% 100ppm",
     {1, 0, 0, 0, 0, 0},
     {Digits,
      Digits,
      Digits,
      SilverGoldDigits,
      ResistorTolerance,
      {"brown", "red", "orange", "yellow"}}},
    {&C1, " 10.00 pF", {0, 1, 0}, {C1Multiplier, Digits, Digits}},
    {&C2,
     " 10.00 pF 2% TC: 0",
     {0, 1, 0, 0, 0},
     {Digits + QStringList{"no band", "silver"},
      Digits,
      Digits,
      C1Multiplier,
      {"black", "brown", "red", "orange", "green", "gray", "white"}}},
    {&C3,
     "  0.10 pF 20% 2000V",
     {1, 0, 0, 0, 0},
     {Digits, Digits, SilverGoldDigits, SilverGoldDigits.mid(0, 11), QStringList{"gold"} + Digits}},
    {&C4,
     " 10.00 uF 10V",
     {1, 0, 0, 0},
     {Digits,
      Digits,
      {"black", "brown", "red", "gray", "white"},
      {"black", "yellow", "green", "blue", "gray", "white", "pink"}}},
    {&C5,
     "  0.00 pF +/- 0.25 pF",
     {0, 0, 0, 0},
     {Numerals, Numerals, Numerals, {"C", "D", "F", "G", "J", "K", "M", "Z"}}},
    {&D1, "1N10", {1, 0, 9}, {Digits, Digits, Suffix}},
    {&D2, "1N100", {1, 0, 0, 9}, {Digits, Digits, Digits, Suffix}},
    {&D3, "1N1000", {1, 0, 0, 0, 9}, {Digits, Digits, Digits, Digits, Suffix}},
    {&L,
     "  0.10 uH +/- 20%",
     {1, 0, 0, 0},
     {Digits, Digits, SilverGoldDigits.mid(0, 7),
      QStringList{"no band", "silver", "gold"} + Digits.mid(0, 5)}},
};

// A choice of bands and the line it must give.
struct Case {
    const char *name;
    const Page *page;
    std::vector<int> selections;
    const char *line;
};

// Selections are item indexes, not digits. R1 {4, 7, 4} is yellow, viola and, two places on in the
// multiplier list, red: 47 x 100 = 4700 ohm, written "  4.70 kohm". On C1 the multiplier box comes
// first: {4, 9, 9} is yellow and two whites, 99 x 10000 pF = 990 nF. The leading spaces of a line
// count, as the whole text is compared.
const Case Cases[] = {
    {"R1 yellow viola red", &R1, {4, 7, 4}, "  4.70 kohm +/- 20 %"},
    {"R1 largest", &R1, {9, 9, 11}, " 99.00 Gohm +/- 20 %"},
    {"R2 yellow viola red gold", &R2, {4, 7, 4, 1}, "  4.70 kohm +/- 5%"},
    {"R2 orange orange green gray", &R2, {3, 3, 7, 7}, "  3.30 Mohm +/- 0.05%"},
    {"R3 red red black black brown", &R3, {2, 2, 0, 2, 2}, "220.00 ohm +/- 1%"},
    {"R3 first digit black", &R3, {0, 4, 7, 2, 2}, " 47.00 ohm +/- 1%"},
    {"R4 brown black black red brown brown", &R4, {1, 0, 0, 4, 2, 0}, " 10.00 kohm +/- 1% 100ppm"},
    {"R4 last items", &R4, {9, 9, 9, 11, 7, 3}, "999.00 Gohm +/- 0.05% 25ppm"},
    {"R4 exactly 1 Gohm", &R4, {1, 0, 0, 9, 7, 0}, "  1.00 Gohm +/- 0.05% 100ppm"},
    {"R4 widest line", &R4, {9, 9, 9, 11, 7, 0}, "999.00 Gohm +/- 0.05% 100ppm"},
    {"C1 red red red", &C1, {2, 2, 2}, "  2.20 nF"},
    {"C1 largest", &C1, {4, 9, 9}, "990.00 nF"},
    {"C2 11 pF takes the large table", &C2, {0, 1, 1, 0, 0}, " 11.00 pF 20% TC: 0"},
    {"C2 silver white white yellow white", &C2, {11, 9, 9, 4, 6}, "990.00 nF 10% TC: +100"},
    {"C3 red black green gray green", &C3, {2, 0, 7, 10, 6}, "  2.00 uF 9% 600V"},
    {"C4 exactly 1000 uF", &C4, {1, 0, 2, 0}, "  1.00 mF 10V"},
    {"C4 yellow viola white yellow", &C4, {4, 7, 4, 1}, "  4.70 uF 6.3V"},
    {"C5 105 Z", &C5, {1, 0, 5, 7}, "  1.00 uF -20% +80%"},
    {"C5 999 G", &C5, {9, 9, 9, 3}, " 99.00 mF +/- 2%"},
    {"D1 1N34A", &D1, {3, 4, 0}, "1N34A"},
    {"D2 white suffix", &D2, {9, 9, 9, 8}, "1N999J"},
    {"D3 1N4148", &D3, {4, 1, 4, 8, 9}, "1N4148"},
    {"D3 all black", &D3, {0, 0, 0, 0, 9}, "1N0000"},
    {"L largest", &L, {9, 9, 6, 0}, "990.00 mH +/- 20%"},
    {"L yellow viola gold, gold tolerance", &L, {4, 7, 1, 2}, "  4.70 uH +/- 5%"},
};

} // namespace

// The tests work through the driver of the base class. Qt Test calls a slot ending in _data first
// and then runs the slot of the same name once for each row; the rows hold positions in the tables
// above, so a new case needs just a new table entry.
class TestPages : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    void showsItsLineWhenTurnedTo_data() {
        QTest::addColumn<int>("start");
        for (std::size_t i = 0; i < std::size(Starts); ++i)
            QTest::newRow(Starts[i].page->tab) << int(i);
    }

    // Lists, initial selections and the line of the initial selections.
    void showsItsLineWhenTurnedTo() {
        QFETCH(int, start);
        const Start &expected = Starts[start];
        const Page &page = *expected.page;
        // The label must be empty before the turn, otherwise the line found after it would not
        // prove that turning to the page wrote it.
        QCOMPARE(driver->text(page.resultLabel), QString());
        driver->turnTo(page.index);
        QCOMPARE(driver->text(page.resultLabel), expected.line);
        // A failed QCOMPARE leaves the test, so the loop below cannot index past the end of
        // expected.items.
        QCOMPARE(page.boxes.size(), expected.items.size());
        for (std::size_t band = 0; band < page.boxes.size(); ++band) {
            QComboBox *box = driver->box(page.boxes[band]);
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items.append(box->itemText(i));
            QCOMPARE(items, expected.items[band]);
            QCOMPARE(box->currentIndex(), expected.selections[band]);
            // An editable box would let the user type a band that is in no list.
            QVERIFY(!box->isEditable());
        }
    }

    // Boxes that keep the form's items (C5's): their tables say what each
    // item means, so they must hold the same items in the same order.
    void formItemsMatchTheirTables() {
        // Counts the boxes really compared. If no list relied on the form's items, the loops would
        // skip everything and pass without testing anything; the last check turns that into a
        // failure.
        int checked = 0;
        for (const tavrix::frmmain::PageRow &row : tavrix::frmmain::DecodingPages)
            for (std::size_t band = 0; band < tavrix::codes::PageOf(row.page).code->bands.size();
                 ++band) {
                const tavrix::codes::BandList &list =
                    tavrix::codes::PageOf(row.page).code->bands[band];
                // A list with items of its own does not take them from the form, so there is
                // nothing to match here.
                if (!list.items.empty())
                    continue;
                QComboBox *box = driver->box(row.boxes[band].data());
                // The counts are compared first, so that formItems below is not read past its end
                // and a surplus item on either side is noticed.
                QCOMPARE(std::size_t(box->count()), list.formItems.size());
                for (int i = 0; i < box->count(); ++i)
                    QCOMPARE(box->itemText(i),
                             QLatin1StringView(list.formItems[std::size_t(i)].text));
                ++checked;
            }
        QVERIFY2(checked > 0, "C5's boxes keep the form's items");
    }

    // Each case gives two rows, one for the button and one for the key, named for instance "R1
    // largest, OK" and "R1 largest, Enter".
    void decodesOnOkOrEnter_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byEnter");
        for (std::size_t i = 0; i < std::size(Cases); ++i) {
            QTest::addRow("%s, OK", Cases[i].name) << int(i) << false;
            QTest::addRow("%s, Enter", Cases[i].name) << int(i) << true;
        }
    }

    void decodesOnOkOrEnter() {
        QFETCH(int, row);
        QFETCH(bool, byEnter);
        const Case &c = Cases[row];
        driver->turnTo(c.page->index);
        // Turning to the page already writes the line of the initial selections, so this text is
        // not empty.
        const QString initial = driver->text(c.page->resultLabel);
        driver->choose(c.page->boxes, c.selections);
        // Choosing bands must leave the old line standing; the new one may appear after OK or
        // Enter and not before.
        QCOMPARE(driver->text(c.page->resultLabel), initial);
        if (byEnter)
            driver->pressEnter();
        else
            driver->clickOk();
        QCOMPARE(driver->text(c.page->resultLabel), c.line);
        auto *label = driver->find<QLabel>(c.page->resultLabel);
        // Measures the text in the label's own font against the label's width. The widest R4 line,
        // "999.00 Gohm +/- 0.05% 100ppm", is among the cases for this check.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                 "the line is shown whole");
    }

    void bandBoxesTakeTheFocusInBandOrder_data() {
        QTest::addColumn<int>("page");
        for (std::size_t i = 0; i < std::size(AllPages); ++i)
            QTest::newRow(AllPages[i]->tab) << int(i);
    }

    void bandBoxesTakeTheFocusInBandOrder() {
        QFETCH(int, page);
        const Page &p = *AllPages[page];
        driver->turnTo(p.index);
        // The focus chain runs through the whole window, so boxes are kept only if they lie on the
        // current page.
        QWidget *sheet = driver->pageControl()->currentWidget();
        QStringList order;
        QWidget *widget = driver->box(p.boxes.front());
        // The focus chain is a ring: starting at the first band's box, the walk ends when it comes
        // back there. A box that is missing, extra or out of order makes the collected names
        // differ from the page's list.
        do {
            if (qobject_cast<QComboBox *>(widget) && sheet->isAncestorOf(widget))
                order.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != driver->box(p.boxes.front()));
        QStringList expected;
        for (const char *name : p.boxes)
            expected.append(QString::fromLatin1(name));
        QCOMPARE(order, expected);
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
