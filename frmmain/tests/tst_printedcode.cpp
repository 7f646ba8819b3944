// The printed-code dialog as a user reaches it, by keys only: Ctrl+K or the
// page menu, typing a code, the kind box, Enter to show the colour page and
// Escape. Run in English and, with LC_ALL=hu_HU.UTF-8, in Hungarian.
#include "windowdriver.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

bool Hungarian() {
    // Only the prefix counts, so hu_HU.UTF-8 and a bare hu both select Hungarian; an unset or
    // different LC_ALL selects the English texts.
    return qEnvironmentVariable("LC_ALL").startsWith(QLatin1StringView("hu"));
}

// The text in the language the test runs in.
QString Tr(const char *english, const char *hungarian) {
    // The Hungarian literals carry accents and the menu text an ellipsis, so the bytes are read as
    // UTF-8 before they are compared with widget text.
    return QString::fromUtf8(Hungarian() ? hungarian : english);
}

// The colour pages are 0 to 12 and About follows them. The window starts here, so a test that
// turns no page is on About.
constexpr int AboutPage = 13;

} // namespace

// Each accessor finds its widget by object name at every call, so nothing is kept between tests. A
// test opens the dialog with OpenWithCtrlK, enters a code with Type and then compares Line,
// Details and the kind box with what the code should give.
class TestPrintedCode : public tavrix::test::WindowTest {
    Q_OBJECT

    QDialog *Dialog() const { return driver->find<QDialog>("PrintedCodeDialog"); }
    QLineEdit *Field() const { return driver->find<QLineEdit>("PrintedCodeEdit"); }
    QComboBox *Kind() const { return driver->box("PrintedCodeKind"); }
    QString Line() const { return driver->text("PrintedCodeLine"); }
    QString Details() const { return driver->text("PrintedCodeDetails"); }

    void OpenWithCtrlK() const {
        // The shortcut is sent to whatever widget has the focus, as a keyboard would send it, so
        // some widget must hold the focus before this is called.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
        QVERIFY(Dialog()->isVisible());
        // Activation and focus arrive through the event loop, so both are waited for. Type relies
        // on the field being ready when this returns.
        QVERIFY(QTest::qWaitForWindowActive(Dialog()));
        QTRY_COMPARE(QApplication::focusWidget(), Field());
    }

    void Type(const QString &code) const {
        // Select all and Backspace empty the field first, so a second call replaces the code
        // instead of adding to it. The new code then arrives one key at a time: 472 passes through
        // 4 and 47.
        QTest::keyClick(Field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Field(), Qt::Key_Backspace);
        QTest::keyClicks(Field(), code);
    }

private slots:
    void theDialogIsTranslated() {
        OpenWithCtrlK();
        QCOMPARE(Dialog()->windowTitle(), Tr("Read a printed code", "Nyomtatott kód olvasása"));
        QCOMPARE(Field()->accessibleName(), Tr("Printed code", "Nyomtatott kód"));
        QCOMPARE(driver->find<QPushButton>("PrintedCodeShow")->text(),
                 Tr("Show on a colour page", "Megjelenítés színkódos lapon"));
        QCOMPARE(Kind()->itemText(1), Tr("capacitor", "kondenzátor"));
        // Before anything is typed there is nothing to show.
        QCOMPARE(Line(), QString());
        // An empty field leaves the button disabled, which goes with the empty line above.
        QVERIFY(!driver->find<QPushButton>("PrintedCodeShow")->isEnabled());
    }

    void aCodeReadsAsItIsTyped_data() {
        QTest::addColumn<QKeyCombination>("pageKey");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("line");
        // Marks a row that presses no page key, so that the dialog is opened from About.
        const QKeyCombination stay(Qt::Key_unknown);
        // The page in front presets the kind; a code only one kind reads sets it.
        QTest::newRow("472 on R2") << (Qt::ALT | Qt::Key_2) << "472" << 0 << "  4.70 kohm";
        // Alt+9 is page index 8, C5, which presets the capacitor: 10 x 10^4 pF is 100 nF. The next
        // row reads the same digits from About as 10 x 10^4 ohm.
        QTest::newRow("104 on C5") << (Qt::ALT | Qt::Key_9) << "104" << 1 << "100.00 nF";
        QTest::newRow("104 on About") << stay << "104" << 0 << "100.00 kohm";
        // R2 presets the resistor, but the tolerance letter K moves the kind to 1, the capacitor.
        QTest::newRow("104K settles it")
            << (Qt::ALT | Qt::Key_2) << "104K" << 1 << "100.00 nF +/- 10%";
        QTest::newRow("2A104J") << stay << "2A104J" << 1 << "100.00 nF +/- 5% 100V";
        // The opposite move: C5 presets the capacitor and the code sets the kind back to 0. 01
        // stands for 100 and C for x100, hence 10 kohm. The number is padded to six characters, so
        // one space leads here and two lead 4.70.
        QTest::newRow("01C") << (Qt::ALT | Qt::Key_9) << "01C" << 0 << " 10.00 kohm";
        QTest::newRow("4n7") << stay << "4n7" << 1 << "  4.70 nF";
        // Ctrl+PgUp steps back from About to page 12, L, so N is read as nanohenry and the kind is
        // 2.
        QTest::newRow("47N on L") << (Qt::CTRL | Qt::Key_PageUp) << "47N" << 2 << " 47.00 nH";
        // 01 is a valid value but G is no multiplier, so the line explains the refusal and the
        // kind stays where About put it.
        QTest::newRow("EIA-96 letter")
            << stay << "01G" << 0
            << Tr("Not a printed code: 01G: G is not an EIA-96 multiplier letter; the letters "
                  "are Z Y R X S A B H C D E F",
                  "Nem nyomtatott kód: 01G: a(z) G nem EIA-96 szorzóbetű; a betűk: Z Y R X S A B "
                  "H C D E F");
    }

    void aCodeReadsAsItIsTyped() {
        QFETCH(QKeyCombination, pageKey);
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, line);
        // The page is turned before the dialog opens, because the page in front at that moment
        // presets the kind.
        if (pageKey.key() != Qt::Key_unknown)
            QTest::keyClick(QApplication::focusWidget(), pageKey.key(),
                            pageKey.keyboardModifiers());
        OpenWithCtrlK();
        Type(code);
        QCOMPARE(Line(), line);
        QCOMPARE(Kind()->currentIndex(), kind);
        // The field's accessible description must follow the line, so a screen reader can give the
        // reading while the focus stays in the field.
        QCOMPARE(Field()->accessibleDescription(), line);
    }

    // The code is typed once; only the kind changes after that. Each Down moves one kind on, from
    // resistor to capacitor to inductor, and the same 10 x 10^1 must be read again in that kind's
    // unit.
    void theKindBoxReadsTheCodeAnew() {
        OpenWithCtrlK();
        Type("101");
        QCOMPARE(Line(), "100.00 ohm"); // by hand: 10 x 10^1
        QTest::keyClick(Field(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Kind());
        QTest::keyClick(Kind(), Qt::Key_Down);
        QCOMPARE(Line(), "100.00 pF");
        QTest::keyClick(Kind(), Qt::Key_Down);
        QCOMPARE(Line(), "100.00 uH");
        // No tolerance marked: L's line would add one, so the value alone.
        QVERIFY(Details().contains(Tr("same value: L ", "azonos érték: L ") +
                                   Tr("brown, black, brown, ", "barna, fekete, barna, ")));
    }

    void enterShowsTheColourPageWithItsBands() {
        OpenWithCtrlK();
        // 47 x 10^2 ohm is 4.70 kohm. The code marks no tolerance, yet the colour page shows gold,
        // 5 %.
        Type("472");
        QVERIFY(Details().contains(Tr("colour page: R2 ", "színkódos lap: R2 ") +
                                   Tr("yellow, viola, red, gold", "sárga, lila, piros, arany") +
                                   " = 4.70 kohm +/- 5%"));
        QTest::keyClick(Field(), Qt::Key_Return);
        QVERIFY(!Dialog()->isVisible());
        QCOMPARE(driver->pageControl()->currentIndex(), 1);
        QCOMPARE(driver->box("ComboBox31")->currentIndex(), 4); // yellow
        QCOMPARE(driver->box("ComboBox30")->currentIndex(), 7); // viola
        // The index is a place in this box's own list, not a digit: 4 is red here, while 4 is
        // yellow in the first band's box.
        QCOMPARE(driver->box("ComboBox26")->currentIndex(), 4); // red: x100
        QCOMPARE(driver->box("ComboBox21")->currentIndex(), 1); // gold: 5 %
        QCOMPARE(driver->text("Label46"), "  4.70 kohm +/- 5%");
        // On the tab, which tells which page it turned to.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(QApplication::focusWidget(), driver->pageControl()->tabBar());
    }

    void aBadCodeChangesNothingAndEscapeCloses() {
        OpenWithCtrlK();
        // 97 is the first value past the end of the EIA-96 range, while C is a valid multiplier
        // letter, so the message must be about the value.
        Type("97C");
        QCOMPARE(Line(), Tr("Not a printed code: 97C: EIA-96 values run from 01 to 96",
                            "Nem nyomtatott kód: 97C: az EIA-96 értékek 01-től 96-ig tartanak"));
        // Enter on an unreadable code must leave the dialog open and the page unturned. Escape
        // then closes the dialog alone, and the main window stays.
        QTest::keyClick(Field(), Qt::Key_Return);
        QVERIFY(Dialog()->isVisible());
        QTest::keyClick(Field(), Qt::Key_Escape);
        QVERIFY(!Dialog()->isVisible());
        QVERIFY(form->isVisible());
        QCOMPARE(driver->pageControl()->currentIndex(), AboutPage);
    }

    void thePageMenuOpensIt() {
        // From About, the entry after the pages.
        QVERIFY(TakeFromPageMenu(*driver, 1,
                                 Tr("Read a printed code\u2026", "Nyomtatott kód olvasása\u2026")));
        // The menu must lead to the same state as OpenWithCtrlK: the dialog visible and active,
        // with the focus in the code field.
        QTRY_VERIFY(Dialog()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Dialog()));
        QTRY_COMPARE(QApplication::focusWidget(), Field());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included below it;
// without that the meta-object would be missing at link time.
QTEST_MAIN(TestPrintedCode)
#include "tst_printedcode.moc"
