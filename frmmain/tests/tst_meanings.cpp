// What the tabs, band boxes and list items say they mean.
#include "windowdriver.h"

#include "frmmain/meaningdelegate.h"

#include <QAbstractItemView>

namespace {

// The columns of a row that hold anything but the row's ground.
QList<int> InkedColumns(const QImage &image, QRect row) {
    // The ground is taken from one pixel just inside the right edge at half height, which counts
    // on no text reaching that far. The columns come out in rising order, which RightmostWord
    // relies on.
    const QColor ground = image.pixelColor(row.right() - 1, row.center().y());
    QList<int> columns;
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top() + 1; y < row.bottom(); ++y)
            if (image.pixelColor(x, y) != ground) {
                // One differing pixel is enough, and leaving the inner loop keeps each column to a
                // single entry. The topmost and bottommost pixel lines are not looked at, so a
                // line along the row's edge does not count as ink.
                columns.append(x);
                break;
            }
    return columns;
}

// The inked columns at the row's right end: from the last one leftwards
// until a gap wider than any within a word.
QList<int> RightmostWord(const QList<int> &columns) {
    // The result runs from right to left: first() is the right end and last() the left. From
    // columns 10, 11, 12, 40, 41, 44 it takes 44, 41 and 40, then stops, as 40 - 12 is more than
    // 6. No ink gives an empty list.
    QList<int> word;
    for (qsizetype i = columns.size() - 1; i >= 0; --i) {
        if (!word.isEmpty() && word.last() - columns[i] > 6)
            break;
        word.append(columns[i]);
    }
    return word;
}

} // namespace

// Checks the meanings where a user meets them: in the tips of tabs and band boxes, and beside the
// items of an open list, there both as the delegate's text and as drawn pixels. The tests reach
// the window through the inherited driver and form, and turn to a page before they use a box on
// it.
class TestMeanings : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    // The pages are counted from 0 in the order of the tabs, and each row bears its tab's label.
    void eachTabSaysWhatItDecodes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("tip");
        QTest::newRow("R1") << 0 << "Resistor: 3 bands, two digits and a multiplier";
        QTest::newRow("R2") << 1 << "Resistor: 4 bands with tolerance";
        QTest::newRow("R3") << 2 << "Resistor: 5 bands, three digits and tolerance";
        QTest::newRow("R4") << 3 << "Resistor: 6 bands with tolerance and temperature coefficient";
        QTest::newRow("C1") << 4 << "Capacitor: 3 colours on a drop-shaped body";
        QTest::newRow("C2") << 5 << "Capacitor: 5 bands with temperature coefficient";
        QTest::newRow("C3") << 6 << "Capacitor: 5 dots with tolerance and working voltage";
        QTest::newRow("C4") << 7 << "Capacitor: 4 colours with working voltage, in microfarads";
        QTest::newRow("C5") << 8 << "Capacitor: number code of three digits and a tolerance letter";
        QTest::newRow("D1") << 9 << "Diode: type number 1N, 2 digits and a suffix letter";
        QTest::newRow("D2") << 10 << "Diode: type number 1N, 3 digits and a suffix letter";
        QTest::newRow("D3") << 11 << "Diode: type number 1N, 4 digits and a suffix letter";
        QTest::newRow("L") << 12 << "Inductor: 4 bands with tolerance";
        QTest::newRow("About") << 13 << "Name, version and licence of the program";
    }

    void eachTabSaysWhatItDecodes() {
        QFETCH(int, page);
        QFETCH(QString, tip);
        driver->turnTo(page);
        QTabBar *tabs = driver->pageControl()->tabBar();
        // tabRect is relative to the tab bar, so the bar and not the tab widget is what the point
        // is given for.
        QCOMPARE(tavrix::test::ToolTipAt(tabs, tabs->tabRect(page).center()), tip);
    }

    // A selection of boxes that covers the different kinds of meaning. The same position can mean
    // different things: band 1 is a multiplier on C1 but a temperature coefficient on C2. C5 is a
    // printed code, so its tips carry no band number.
    void eachBandBoxSaysWhatItMeans_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tip");
        QTest::newRow("R1 band 3") << 0 << "ComboBox25"
                                   << "Band 3: multiplier";
        QTest::newRow("R2 band 4") << 1 << "ComboBox21"
                                   << "Band 4: tolerance";
        QTest::newRow("R4 band 6") << 3 << "ComboBox43"
                                   << "Band 6: temperature coefficient";
        QTest::newRow("C1 band 1") << 4 << "ComboBox47"
                                   << "Band 1: multiplier";
        QTest::newRow("C2 band 1") << 5 << "ComboBox6"
                                   << "Band 1: temperature coefficient";
        QTest::newRow("C4 band 4") << 7 << "ComboBox55"
                                   << "Band 4: working voltage";
        QTest::newRow("C5 third") << 8 << "ComboBox23"
                                  << "power of ten";
        QTest::newRow("C5 letter") << 8 << "ComboBox20"
                                   << "tolerance letter";
        QTest::newRow("D2 band 4") << 10 << "ComboBox29"
                                   << "Band 4: suffix letter";
        QTest::newRow("L band 2") << 12 << "ComboBox17"
                                  << "Band 2: second digit";
    }

    void eachBandBoxSaysWhatItMeans() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, tip);
        driver->turnTo(page);
        // The box is looked up by its object name, the same name that the data rows give.
        QComboBox *list = driver->box(qPrintable(box));
        QCOMPARE(tavrix::test::ToolTipAt(list, list->rect().center()), tip);
    }

    // The row is the item's index in that box and not a property of the colour: red is row 2 among
    // the digits, row 4 among the multipliers and row 3 among the tolerances.
    void openListsShowEachItemsMeaning_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("red in a digit band") << 1 << "ComboBox31" << 2 << "red"
                                             << "2";
        QTest::newRow("red in a multiplier band") << 1 << "ComboBox26" << 4 << "red"
                                                  << "\u00d7100";
        QTest::newRow("red in a tolerance band") << 1 << "ComboBox21" << 3 << "red"
                                                 << "\u00b12%";
        QTest::newRow("gold in R1's multiplier") << 0 << "ComboBox25" << 1 << "gold"
                                                 << "\u00d70.1";
        QTest::newRow("C4's pink voltage") << 7 << "ComboBox55" << 6 << "pink"
                                           << "35 V";
        QTest::newRow("C5's letter J") << 8 << "ComboBox20" << 4 << "J"
                                       << "\u00b15%";
        // In this box the row is the exponent itself: 3 stands for 10 to the third, 1000.
        QTest::newRow("C5's third digit 3") << 8 << "ComboBox23" << 3 << "3"
                                            << "\u00d71000";
        QTest::newRow("D1's white suffix") << 9 << "ComboBox37" << 8 << "white"
                                           << "J";
        // The one row with an empty meaning; it takes the branch below that expects nothing at the
        // right.
        QTest::newRow("D1's no band suffix means none") << 9 << "ComboBox37" << 9 << "no band"
                                                        << "";
    }

    void openListsShowEachItemsMeaning() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(int, row);
        QFETCH(QString, item);
        QFETCH(QString, meaning);
        driver->turnTo(page);
        QComboBox *list = driver->box(qPrintable(box));
        // Row 0 is chosen unless it is the one looked at, then row 1. A highlighted row could have
        // other colours, which would upset the comparison of strokes further down.
        driver->choose(list, row == 0 ? 1 : 0); // the row looked at is not highlighted
        // Kept for the end, to show that opening and closing the list changed neither the
        // selection nor the items.
        const int selected = list->currentIndex();
        const int count = list->count();
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_F4); // opens the list, as Alt+Down does
        QAbstractItemView *view = list->view();
        // The list opens in a window of its own, which has to be on screen before its rows are
        // measured and grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QVERIFY(view->isVisible());

        // The cast gives null if the view uses another delegate, and the test stops there instead
        // of calling Meaning on it.
        auto *delegate = qobject_cast<tavrix::frmmain::MeaningDelegate *>(view->itemDelegate());
        QVERIFY(delegate);
        const QModelIndex index = list->model()->index(row, 0);
        QCOMPARE(delegate->Meaning(index), meaning);
        QCOMPARE(list->itemText(row), item); // the item's own text stays

        // As drawn: the meaning at the row's right end, the width of its text,
        // in a quieter colour than the item's.
        const QImage image = view->viewport()->grab().toImage();
        // The rectangle is clipped to the image, as a row may reach beyond the visible part and
        // pixels outside cannot be read.
        const QRect rect = view->visualRect(index).intersected(image.rect());

        const QList<int> inked = InkedColumns(image, rect);
        QVERIFY(!inked.isEmpty());
        const QList<int> word = RightmostWord(inked);
        // The columns run from right to left, so the width is first minus last, plus one for the
        // column itself: 44 down to 40 is 5 wide.
        const int wordWidth = word.first() - word.last() + 1;
        const QFontMetrics metrics(view->font());
        if (meaning.isEmpty()) {
            // The rightmost ink is now the item's own text, so it must end near the left. The 40
            // pixels allow for the icon and the margins around it.
            QVERIFY2(word.first() < rect.left() + metrics.horizontalAdvance(item) + 40,
                     "nothing drawn at the right");
        } else {
            // Ink and advance width differ slightly, as the advance includes the blank edges of
            // the outer letters; 3 pixels cover that.
            QVERIFY2(std::abs(wordWidth - metrics.horizontalAdvance(meaning)) <= 3,
                     qPrintable(QString::number(wordWidth)));
            // Right-aligned: the last stroke lies within 12 pixels of the row's edge.
            QVERIFY(word.first() > rect.right() - 12);
            // Clear of the item's text, the meaning's widest stroke is lighter.
            const QColor ground = image.pixelColor(rect.right() - 1, rect.center().y());
            // Finds the greatest difference in grey from the ground within the given columns, both
            // ends included. Taking the absolute value makes it work for dark text on light and
            // light text on dark.
            const auto strongest = [&](int from, int to) {
                int best = 0;
                for (int x = from; x <= to; ++x)
                    for (int y = rect.top(); y <= rect.bottom(); ++y)
                        best = std::max(best,
                                        std::abs(qGray(image.pixel(x, y)) - qGray(ground.rgb())));
                return best;
            };
            // The left range ends 12 columns before the meaning, so that the meaning's own strokes
            // cannot count as the item's.
            QVERIFY(strongest(word.last(), word.first()) <
                    strongest(rect.left(), word.last() - 12));
        }
        QVERIFY(view->width() >= rect.width());

        // Escape must close the list alone: the window stays open, and the current item is still
        // the one chosen before.
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        QVERIFY(form->isVisible());
        QCOMPARE(list->currentIndex(), selected);
        QCOMPARE(list->count(), count);
    }

    void theLongestMeaningsFitBesideTheirItems() {
        driver->turnTo(5); // C2: "±20% (≤10 pF: ±2%)" beside "black"
        QComboBox *list = driver->box("ComboBox10");
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex black = list->model()->index(0, 0);
        const QFontMetrics metrics(view->font());
        // Clipped to the viewport, so that only the visible width counts; a row running on beyond
        // the edge would not help a reader.
        const QRect rect = view->visualRect(black).intersected(view->viewport()->rect());

        // Icon, item and meaning side by side, with 12 pixels for the gaps between them.
        const int needed = list->iconSize().width() + metrics.horizontalAdvance("black") +
                           metrics.horizontalAdvance("\u00b120% (\u226410 pF: \u00b12%)") + 12;
        QVERIFY2(rect.width() >= needed, qPrintable(QString::number(rect.width())));
        QTest::keyClick(view, Qt::Key_Escape);
    }

    // The data-driven tests look at chosen boxes, this one at all of them. findChildren also
    // returns the boxes on pages that are not shown, so no page needs turning, and a failure
    // prints the tab's label or the box's name.
    void everyTabAndBandBoxHasATooltip() {
        QTabWidget *pages = driver->pageControl();
        for (int i = 0; i < pages->count(); ++i)
            QVERIFY2(!pages->tabToolTip(i).isEmpty(), qPrintable(pages->tabText(i)));
        for (auto *box : form->findChildren<QComboBox *>())
            QVERIFY2(!box->toolTip().isEmpty(), qPrintable(box->objectName()));
    }
};

// The widgets live in this process, so the test needs a full application object with a GUI.
QTEST_MAIN(TestMeanings)
#include "tst_meanings.moc"
