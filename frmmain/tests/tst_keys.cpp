// The keyboard beyond turning pages: the focus a page key leaves, digit keys
// in the band lists, the result menu's keys and the page menu's letters.
// Checked by item index and widget, so that it holds in every language.
#include "windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

// The last tab, index 13, and so also the number of band pages: a loop that stops before it visits
// 0 to 12.
constexpr int AboutPage = 13;

// Gives null when no popup is open, when the popup is something other than a menu, such as a combo
// box's list, or when it isn't exposed in time. Callers must check for null before sending it
// keys.
QMenu *OpenMenu() {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu && !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

} // namespace

// Page keys, digit keys and two menus are tested. The page menu holds up the key press that opens
// it, so its keys are sent from a timer; the result menu lets the press return and is driven
// directly.
class TestKeys : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    void pageKeysPutTheFocusInTheFirstBandBox_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("box");
        // Keys and modifiers travel as int, the columns' type, and are cast back to Qt's types in
        // the test.
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Alt+2") << AboutPage << int(Qt::Key_2) << int(Qt::AltModifier)
                               << "ComboBox31";
        // Alt+9 is the ninth page, index 8, as the digits count from 1.
        QTest::newRow("Alt+9, C5") << 1 << int(Qt::Key_9) << int(Qt::AltModifier) << "ComboBox24";
        // About is the last tab, so the next page wraps round to the first.
        QTest::newRow("Ctrl+Tab, About to R1")
            << AboutPage << int(Qt::Key_Tab) << ctrl << "ComboBox28";
        // Shift+Tab arrives as Key_Backtab in Qt, with the Shift modifier still set, so Key_Tab
        // would not stand for the real key press.
        QTest::newRow("Ctrl+Shift+Tab, About to L")
            << AboutPage << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
            << "ComboBox16";
        // The expected box is the first band on the body, even where that isn't a digit.
        QTest::newRow("Ctrl+PgDn, R4 to C1, whose first band is the multiplier")
            << 3 << int(Qt::Key_PageDown) << ctrl << "ComboBox47";
        QTest::newRow("Ctrl+PgUp, L to D3") << 12 << int(Qt::Key_PageUp) << ctrl << "ComboBox11";
    }

    void pageKeysPutTheFocusInTheFirstBandBox() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, box);
        // The window already shows About when a test begins, so rows starting there need no turn.
        if (start != AboutPage)
            driver->turnTo(start);
        // The focus is put on a button first; finding it in a band box afterwards can then be the
        // page key's doing alone.
        driver->find("Button1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget(), driver->box(qPrintable(box)));
    }

    void turningToAboutLeavesTheFocusWhereItWas() {
        driver->turnTo(0);
        driver->find("Button2")->setFocus(Qt::TabFocusReason);
        // Going back from the first page wraps round to About, which has no band box to take the
        // focus, so it stays on the button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(driver->pageControl()->currentIndex(), AboutPage);
        QCOMPARE(QApplication::focusWidget(), driver->find("Button2"));
    }

    void thePageMenuPutsTheFocusInTheFirstBandBox() {
        // The menu runs its own event loop inside the Alt+0 key press further down, which returns
        // when the menu closes. The timer must therefore be set before that press, and fires once
        // the menu's loop is running. A failed check in here leaves the lambda, not the test.
        QTimer::singleShot(0, [] {
            QMenu *menu = OpenMenu();
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_Home); // R1
            QTest::keyClick(menu, Qt::Key_Down); // R2
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(driver->find("Button1"), Qt::Key_0, Qt::AltModifier);
        QCOMPARE(driver->pageControl()->currentIndex(), 1);
        // The focus may come back a moment after the popup has gone, hence the retry.
        QTRY_COMPARE(QApplication::focusWidget(), driver->box("ComboBox31"));
    }

    // Tags in angle brackets stand for special keys; other characters are typed as they are. The
    // page is the one chosen once Return has been pressed or the menu has closed by itself.
    void lettersAndHomeAndEndInThePageMenu_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("page");
        // The current page is About when the menu opens.
        QTest::newRow("r: the first R page") << "r" << 0;
        // Capitals are typed with Shift and must match just as small letters do.
        QTest::newRow("R twice: the next R page") << "RR" << 1;
        // There are four R pages, so the fifth press comes round to the first again.
        QTest::newRow("r five times: round to R1") << "rrrrr" << 0;
        // C1 is index 4, so the third press lands on C3, index 6.
        QTest::newRow("c thrice") << "ccc" << 6;
        QTest::newRow("d") << "d" << 9;
        // A letter that fits a single page chooses it and closes the menu, so no Return is sent
        // for this row.
        QTest::newRow("l, the one L page, at once") << "l" << 12;
        QTest::newRow("Home") << "<Home>" << 0;
        QTest::newRow("End") << "<End>" << AboutPage;
        // Up from the first page goes to the last page, although "Read a printed code..." stands
        // after it in the menu.
        QTest::newRow("Home then Up: round to About") << "<Home><Up>" << AboutPage;
        // The search for a letter goes round past the end, so D1 is found from the last page too.
        QTest::newRow("End then a letter") << "<End>d" << 9;
        // The highlight stays on R1, where Home put it, so Return opens page 0 and not the seventh
        // page.
        QTest::newRow("a digit does nothing") << "<Home>7" << 0;
    }

    void lettersAndHomeAndEndInThePageMenu() {
        QFETCH(QString, keys);
        QFETCH(int, page);
        QTimer::singleShot(0, [keys] {
            QMenu *menu = OpenMenu();
            QVERIFY(menu);
            // Takes one key off the front per turn; the counts removed are the tags' lengths, 6, 5
            // and 4. "<End>d" thus becomes End, then d. A letter that closes the menu must be the
            // last key of its row.
            for (QString rest = keys; !rest.isEmpty();) {
                if (rest.startsWith("<Home>")) {
                    QTest::keyClick(menu, Qt::Key_Home);
                    rest.remove(0, 6);
                } else if (rest.startsWith("<End>")) {
                    QTest::keyClick(menu, Qt::Key_End);
                    rest.remove(0, 5);
                } else if (rest.startsWith("<Up>")) {
                    QTest::keyClick(menu, Qt::Key_Up);
                    rest.remove(0, 4);
                } else {
                    // Shift is added for capitals, as a keyboard would send them.
                    QTest::keyClick(menu, rest.front().toLatin1(),
                                    rest.front().isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
                    rest.remove(0, 1);
                }
            }
            // The menu may have closed on a single match, in which case Return would go to a menu
            // no longer open. The pointer is merely compared here.
            if (QApplication::activePopupWidget() == menu)
                QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(driver->find("Button1"), Qt::Key_0, Qt::AltModifier);
        QCOMPARE(driver->pageControl()->currentIndex(), page);
        // Checks that the nested loop ended because the menu closed and that no other popup took
        // its place.
        QVERIFY(!QApplication::activePopupWidget());
    }

    // End is the last page, not "Read a printed code..." after it.
    void endInThePageMenuIsTheLastPage() {
        driver->turnTo(0);
        QTimer::singleShot(0, [this] {
            QMenu *menu = OpenMenu();
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_End);
            // Guards the next check, which would otherwise read the text of a null action.
            QVERIFY(menu->activeAction());
            // Compared with the tab's own text, so it holds in every language; the entry may have
            // more after it.
            QVERIFY(
                menu->activeAction()->text().startsWith(driver->pageControl()->tabText(AboutPage)));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(driver->find("Button1"), Qt::Key_0, Qt::AltModifier);
        QCOMPARE(driver->pageControl()->currentIndex(), AboutPage);
        QVERIFY(!QApplication::activePopupWidget());
        // "Read a printed code..." opens a dialog, so an open one here would mean that End had
        // gone one entry too far.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The item expected is a position in that list, which equals the digit just where the list
    // starts at black and leaves no colour out.
    void digitKeysPickTheColourOfTheDigit_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("item");
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        // Digit bands list black to white: the item is the digit.
        QTest::newRow("R2 first digit, 4: yellow")
            << 1 << "ComboBox31" << int(Qt::Key_4) << none << 4;
        QTest::newRow("R2 first digit, 0: black")
            << 1 << "ComboBox31" << int(Qt::Key_0) << none << 0;
        // Keypad digits carry a modifier of their own, which must not keep the key from being
        // taken.
        QTest::newRow("R3 third digit, 9 on the keypad: white")
            << 2 << "ComboBox3" << int(Qt::Key_9) << keypad << 9;
        // Silver, gold, black...: 10^2 is red, item 4.
        QTest::newRow("R2 multiplier, 2: red") << 1 << "ComboBox26" << int(Qt::Key_2) << none << 4;
        // Silver and gold come before black, so digit d stands at item d + 2.
        QTest::newRow("R2 multiplier, 0: black")
            << 1 << "ComboBox26" << int(Qt::Key_0) << none << 2;
        // Black, brown, red, orange, yellow, gray, white.
        QTest::newRow("C1 multiplier, 3: orange")
            << 4 << "ComboBox47" << int(Qt::Key_3) << none << 3;
        // The colour counts, not the factor: 9 means white although white is x0.1 here and not
        // 10^9. White is the seventh entry, as blue, green and viola are missing from the list.
        QTest::newRow("C1 multiplier, 9: white, x0.1")
            << 4 << "ComboBox47" << int(Qt::Key_9) << none << 6;
        QTest::newRow("C1 multiplier, 8: gray, x0.01")
            << 4 << "ComboBox47" << int(Qt::Key_8) << none << 5;
        QTest::newRow("C2 multiplier, 8: gray, x0.01")
            << 5 << "ComboBox9" << int(Qt::Key_8) << none << 5;
        // A shorter list than C1's: red is item 2, gray 3 and white 4, so the same digit ends at a
        // different item.
        QTest::newRow("C4 multiplier, 9: white, x0.1")
            << 7 << "ComboBox54" << int(Qt::Key_9) << none << 4;
        QTest::newRow("C4 multiplier, 2: red") << 7 << "ComboBox54" << int(Qt::Key_2) << none << 2;
        QTest::newRow("D3 fourth digit, 7: viola")
            << 11 << "ComboBox14" << int(Qt::Key_7) << none << 7;
        QTest::newRow("L first digit, 6: blue")
            << 12 << "ComboBox16" << int(Qt::Key_6) << none << 6;
        // This page prints digits instead of colours, so the key is matched with the entry's text.
        QTest::newRow("C5 power of ten, 4") << 8 << "ComboBox23" << int(Qt::Key_4) << none << 4;
        // Silver, gold, brown, red, green...: 5 is green, 0.5 %.
        QTest::newRow("R2 tolerance, 5: green") << 1 << "ComboBox21" << int(Qt::Key_5) << none << 4;
        // The tolerance list has no black, so the key finds nothing and the opening item, 0, must
        // stay.
        QTest::newRow("R2 tolerance, 0: none, unchanged")
            << 1 << "ComboBox21" << int(Qt::Key_0) << none << 0;
        // Black, brown, ... white, "no band", silver.
        QTest::newRow("C2 coefficient, 7: viola")
            << 5 << "ComboBox6" << int(Qt::Key_7) << none << 7;
        // Gold, black, brown...: 1 is brown, 200 V.
        QTest::newRow("C3 voltage, 1: brown") << 6 << "ComboBox44" << int(Qt::Key_1) << none << 2;
        // Black, yellow, green, blue, gray, white, pink.
        QTest::newRow("C4 voltage, 8: gray") << 7 << "ComboBox55" << int(Qt::Key_8) << none << 4;
        QTest::newRow("C4 voltage, 2: none, unchanged")
            << 7 << "ComboBox55" << int(Qt::Key_2) << none << 0;
        // The list holds letters, where neither a colour nor a digit can match.
        QTest::newRow("C5 letter, 5: unchanged")
            << 8 << "ComboBox20" << int(Qt::Key_5) << none << 0;
    }

    void digitKeysPickTheColourOfTheDigit() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, item);
        driver->turnTo(page);
        QComboBox *list = driver->box(qPrintable(box));
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(list->currentIndex(), item);
        // A digit picks an item without moving on to the next band box.
        QCOMPARE(QApplication::focusWidget(), list);
    }

    // Every list of every page by one rule: a digit picks the colour of
    // that digit, or on C5 that digit; a list without it stays as it was.
    void digitKeysOnEveryList() {
        // The rule below looks colours up by their English names, which the C locale uses too;
        // under any other language nothing would match.
        if (QLocale().language() != QLocale::English && QLocale().language() != QLocale::C)
            QSKIP("the colour names are English");
        // The position in this list is the digit: 0 is black, 4 is yellow, 9 is white.
        const QStringList digitColours{"black", "brown", "red",   "orange", "yellow",
                                       "green", "blue",  "viola", "gray",   "white"};
        int lists = 0;
        for (int page = 0; page < AboutPage; ++page) {
            driver->turnTo(page);
            const auto boxes = driver->pageControl()->widget(page)->findChildren<QComboBox *>();
            for (QComboBox *list : boxes) {
                // Leaves out combo boxes that aren't band lists, which would upset the count as
                // well as the rule.
                if (!list->objectName().startsWith("ComboBox"))
                    continue;
                ++lists;
                for (int digit = 0; digit <= 9; ++digit) {
                    // Starts from the last entry before each key, so that a pick shows as a move
                    // unless the wanted colour is that last entry itself.
                    list->setCurrentIndex(list->count() - 1);
                    list->setFocus(Qt::TabFocusReason);
                    const QString before = list->currentText();
                    QTest::keyClick(list, Qt::Key(Qt::Key_0 + digit));
                    // The colour is tried first, then the digit as text, which suits C5, and
                    // failing both the list must stay. For 4, a list with yellow expects "yellow",
                    // one with "4" expects "4", and a list of letters expects what it showed
                    // before.
                    const QString wanted =
                        list->findText(digitColours[digit]) >= 0      ? digitColours[digit]
                        : list->findText(QString::number(digit)) >= 0 ? QString::number(digit)
                                                                      : before;
                    QVERIFY2(list->currentText() == wanted,
                             qPrintable(QStringLiteral("%1 key %2: %3, not %4")
                                            .arg(list->objectName())
                                            .arg(digit)
                                            .arg(list->currentText(), wanted)));
                }
            }
        }
        // Shows that the loops did reach the lists. By page the bands add up as 3 + 4 + 5 + 6 + 3
        // + 5 + 5 + 4 + 4 + 3 + 4 + 5 + 4 = 55.
        QCOMPARE(lists, 55); // every band list of the thirteen pages
    }

    // Typed as in hu and de, read in every language; the line keeps its
    // full stop. This test runs in each shipped language.
    void aDecimalCommaFindsInEveryLanguage() {
        driver->turnTo(1);
        QTest::keyClick(driver->find("Button1"), Qt::Key_F, Qt::ControlModifier);
        auto *field = driver->find<QLineEdit>("FindEdit");
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, "4,7k 5%");
        QTest::keyClick(field, Qt::Key_Return);
        // Read as indexes, not colour names, since the names change with the language.
        QCOMPARE(driver->box("ComboBox31")->currentIndex(), 4); // yellow
        QCOMPARE(driver->box("ComboBox30")->currentIndex(), 7); // viola
        QCOMPARE(driver->box("ComboBox26")->currentIndex(), 4); // red
        QCOMPARE(driver->box("ComboBox21")->currentIndex(), 1); // gold
        QCOMPARE(driver->text("Label46"), "  4.70 kohm +/- 5%");
        // Closes the find field, so the test leaves the page as it found it.
        QTest::keyClick(field, Qt::Key_Escape);
    }

    // Ties positions to names: the table of digit keys checks item 4, and this checks that item 4
    // reads "yellow" in one list and "red" in the other.
    void digitKeysPickByNameInEnglish() {
        if (QLocale().language() != QLocale::English && QLocale().language() != QLocale::C)
            QSKIP("the colour names are English");
        driver->turnTo(1);
        QTest::keyClick(driver->box("ComboBox31"), Qt::Key_4);
        QCOMPARE(driver->box("ComboBox31")->currentText(), "yellow");
        QTest::keyClick(driver->box("ComboBox26"), Qt::Key_2);
        QCOMPARE(driver->box("ComboBox26")->currentText(), "red");
    }

    void lettersKeepTheListsTypeAhead() {
        driver->turnTo(1);
        QComboBox *list = driver->box("ComboBox31");
        // The letter comes from the list's own text, so the test works in translated lists too.
        const QString first = list->itemText(6).left(1); // of blue
        const int before = list->currentIndex();
        QTest::keyClicks(list, first);
        // Digit handling must let letters through to the combo box. Several colours may share the
        // letter, so the test asks for a move to some entry that begins with it, not for a
        // particular one.
        QVERIFY(list->currentIndex() != before);
        QVERIFY(list->currentText().startsWith(first, Qt::CaseInsensitive));
    }

    // The starting points are a band box and the two buttons, none of them the result label the
    // menu belongs to.
    void menuKeysOpenTheResultMenuFromAnywhereOnThePage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10 in a band box")
            << 1 << "ComboBox30" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu key in a band box") << 2 << "ComboBox4" << int(Qt::Key_Menu) << 0;
        QTest::newRow("Menu key on OK") << 8 << "Button1" << int(Qt::Key_Menu) << 0;
        QTest::newRow("Shift+F10 on Close")
            << 12 << "Button2" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void menuKeysOpenTheResultMenuFromAnywhereOnThePage() {
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        driver->turnTo(page);
        driver->find(qPrintable(focus))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        // No timer is needed: the key press returns with this menu still open.
        QMenu *menu = OpenMenu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), "ResultMenu");
        QCOMPARE(tavrix::test::MenuTexts(menu).size(), 3); // copy, with details, find
        // The menu's parent is a widget lying directly on the page, so its grandparent must be the
        // page now shown; a menu of another page would fail here.
        QCOMPARE(menu->parentWidget()->parentWidget(), driver->pageControl()->currentWidget());
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        // Escape is used up by the menu and must not go on to close the window as well.
        QVERIFY(form->isVisible());
    }

    void theResultMenuFindsByValueFromTheKeyboard() {
        driver->turnTo(1);
        QTest::keyClick(driver->box("ComboBox31"), Qt::Key_Menu);
        QMenu *menu = OpenMenu();
        QVERIFY(menu);
        // With nothing highlighted yet, Up starts from the bottom of the menu.
        QTest::keyClick(menu, Qt::Key_Up); // the last entry: find by value
        QTest::keyClick(menu, Qt::Key_Return);
        // Waits, since the focus reaches the field after the popup has closed.
        QTRY_COMPARE(QApplication::focusWidget(), driver->find("FindEdit"));
    }

    void onAboutTheMenuKeysOpenNoResultMenu() {
        QTest::keyClick(driver->find("Button1"), Qt::Key_F10, Qt::ShiftModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Another menu is allowed to open here, as long as it isn't the one for results.
        QVERIFY(!menu || menu->objectName() != "ResultMenu");
        // Closes such a menu, so that it doesn't catch the keys of a later test.
        if (menu)
            QTest::keyClick(menu, Qt::Key_Escape);
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
