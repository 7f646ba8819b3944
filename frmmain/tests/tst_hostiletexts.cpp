// The window with a catalogue whose translations repeat their placeholders
// as often as a translation's length allows: such a translation is not
// used, the English text stands, and whatever is typed, each text the
// window shows stays short. Find, a line's tooltip and the printed-code
// dialog, reached by keys.
#include "windowdriver.h"

#include "i18n/i18n.h"
#include "strings/resourcestrings.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>

namespace {

// Far above any text below, far below what repeated placeholders make.
constexpr qsizetype Bound = 1000;

} // namespace

// The texts are read as in the other window tests, but under a catalogue with repeated
// placeholders, so an expected English text means that the translation was turned down.
class TestHostileTexts : public tavrix::test::WindowTest {
    Q_OBJECT

    QLineEdit *FindEdit() const { return driver->find<QLineEdit>("FindEdit"); }
    QString FindStatus() const { return driver->text("FindStatus"); }

    // Opens find on a page with Alt+digit and Ctrl+F, pastes the text, Enter.
    void FindPasted(Qt::Key page, const QString &text) const {
        // Alt with a digit counts pages from 1, so Key_2 opens index 1, R2. That moves the focus,
        // which is why the next key goes to whichever widget has it now.
        QTest::keyClick(form.get(), page, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), FindEdit());
        // Pasting puts even ten thousand characters in at once; typing them would take as many key
        // events.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(FindEdit(), Qt::Key_V, Qt::ControlModifier);
        // The field takes the whole text, so any shortening seen later was made in the message and
        // not on input.
        QCOMPARE(FindEdit()->text(), text);
        QTest::keyClick(FindEdit(), Qt::Key_Return);
    }

private slots:
    void initTestCase() {
        // The base set-up runs first and the catalogue is applied after it, once for all the tests
        // in the class.
        WindowTest::initTestCase();
        tavrix::i18n::ApplyCatalogue(TAVRIX_REPEATED_MO, tavrix::strings::ResourceStrings());
    }

    void aLongWrongValueIsCutAndTheEnglishMessageStands() {
        FindPasted(Qt::Key_2, QStringLiteral("4k7k") + QString(10000, u'1'));
        // The quoted text is cut to 40 characters, "4k7k" and 36 of the ones, followed by an
        // ellipsis, although 10004 were pasted.
        QCOMPARE(FindStatus(), QStringLiteral("Not a value: \"4k7k") + QString(36, u'1') +
                                   QStringLiteral("\u2026\" is not a value like 4k7"));
        QCOMPARE(FindEdit()->accessibleDescription(), FindStatus());
    }

    void theNearestValuesAndTheMatchesStayEnglish() {
        FindPasted(Qt::Key_2, QStringLiteral("4k75"));
        // One message from both languages: the first line has no placeholder and stays Hungarian,
        // while the line with the values falls back to English.
        QCOMPARE(FindStatus(), QStringLiteral("Egyik kiválasztás sem adja ezt az értéket\n"
                                              "Nearest: 4.70\u00a0kohm, 4.80\u00a0kohm"));
        FindPasted(Qt::Key_2, QStringLiteral("4k7 5%"));
        QVERIFY(FindStatus().startsWith(QStringLiteral("Match 1 of ")));
        // "Match 1 of 1" has 12 characters, so 20 leaves room for larger counts but not for
        // repeated ones.
        QVERIFY(FindStatus().size() < 20);
    }

    void theTooltipsStayEnglish() {
        QTest::keyClick(form.get(), Qt::Key_4, Qt::AltModifier);
        // Digits 2, 2, 2 and brown, item 3, give 222 x 10 = 2220 ohm. Two percent is 44.4 ohm,
        // hence 2175.6 to 2264.4. Backwards the digits are 2, 2, 1 with red, 221 x 100 = 22.10
        // kohm.
        const int selection[] = {2, 2, 2, 3, 3, 1};
        const char *const boxes[] = {"ComboBox42", "ComboBox41", "ComboBox40",
                                     "ComboBox39", "ComboBox38", "ComboBox43"};
        driver->choose(boxes, selection);
        driver->pressEnter();
        const QString tip = tavrix::test::ToolTipOf(driver->find<QLabel>("Label41"));
        // The length is checked before the text, so an overlong tooltip is reported by its size
        // and not printed in full.
        QVERIFY2(tip.size() < Bound, qPrintable(QString::number(tip.size())));
        QCOMPARE(tip, QStringLiteral("  2.22 kohm +/- 2% 50ppm\n"
                                     "range: 2.1756 to 2.2644 kohm\n"
                                     "E-series: none\n"
                                     "nearest: E24 2.20 or 2.40 kohm; E96 2.21 or 2.26 kohm\n"
                                     "reversed: red, red, brown, red, red, red = 22.10 kohm "
                                     "+/- 2% 50ppm"));
        QCOMPARE(tavrix::test::ToolTipOf(driver->box("ComboBox42")),
                 QStringLiteral("Band 1: first digit"));
    }

    void thePrintedCodeDialogStaysEnglish() {
        // The call returns while the dialog is open, so the test can go on driving it without a
        // timer.
        QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
        auto *dialog = driver->find<QDialog>("PrintedCodeDialog");
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *field = driver->find<QLineEdit>("PrintedCodeEdit");
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QStringLiteral("47N"));
        QCOMPARE(driver->text("PrintedCodeLine"),
                 QStringLiteral("Not a printed code: 47N: not a resistor code; it reads as a "
                                "capacitor (47.00 nF)"));
        auto *kind = driver->box("PrintedCodeKind");
        kind->setFocus(Qt::TabFocusReason);
        // End picks the last kind, and the same text is read again as an inductor: 47N is now 47
        // nH, with no retyping.
        QTest::keyClick(kind, Qt::Key_End);
        QCOMPARE(driver->text("PrintedCodeDetails"),
                 QStringLiteral("read as: inductor, N as the point, in nH\n"
                                "range: none, this code carries no tolerance\n"
                                "E-series: E6, E12, E24, E192\n"
                                "colour page: none gives this value"));
        // Closes the dialog, so that it doesn't stay open over the window after the test.
        dialog->reject();
    }
};

QTEST_MAIN(TestHostileTexts)
#include "tst_hostiletexts.moc"
