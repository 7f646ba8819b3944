// What the window says beside its lines, in every language it ships: the
// find field's example on each page, its messages shown whole, and the
// note when an out-of-date line is copied.
#include "windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QToolTip>

namespace {

// The C locale counts as English too, so a run under it is held to the exact English wording
// instead of the check for a translation.
bool English() {
    return QLocale().language() == QLocale::English || QLocale().language() == QLocale::C;
}

} // namespace

// Drives the window by key presses sent to the widget in focus and reads the answers back from its
// labels. A test first turns to a page, since both the find field's example and the meaning of a
// typed value depend on the page in front. The data functions hold the pages and inputs;
// VerifyShownWhole is the layout check that both table-driven tests end with.
class TestMessages : public tavrix::test::WindowTest {
    Q_OBJECT

    QLineEdit *Field() const { return driver->find<QLineEdit>("FindEdit"); }
    QLabel *Status() const { return driver->find<QLabel>("FindStatus"); }

    // Ctrl+F goes to whichever widget has the focus, so turn to the wanted page before calling.
    // The focus check comes before the typing because the keys are sent to the field directly and
    // would not show that the shortcut had failed.
    void Find(const QString &value) const {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), Field());
        QTest::keyClicks(Field(), value);
        QTest::keyClick(Field(), Qt::Key_Return);
    }

    // The status label holds its whole text, wrapped, inside the page.
    void VerifyShownWhole() const {
        QLabel *status = Status();
        QVERIFY(status->isVisible());
        // The rectangle has the label's real width but ample height, so the text wraps as in the
        // label and the result tells how tall it has to be.
        const QRect needed = status->fontMetrics().boundingRect(QRect(0, 0, status->width(), 10000),
                                                                Qt::TextWordWrap, status->text());
        // Width is checked as well as height: a single word wider than the label cannot be wrapped
        // and would stick out sideways while the height still fits.
        QVERIFY2(needed.height() <= status->height() && needed.width() <= status->width(),
                 qPrintable(QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                                .arg(status->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(status->width())
                                .arg(status->height())));
        // The panel's geometry is in its parent's coordinates, hence the parent's rect(). A label
        // can be large enough for its text and still lie in a panel that runs over the page's
        // edge.
        QWidget *panel = driver->find("FindField");
        QVERIFY(panel->parentWidget()->rect().contains(panel->geometry()));
    }

private slots:
    // Each example is typed into its own page's field and must find there.
    void theExampleOfEachPageFindsOnIt_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("line");
        // The lines are only beginnings, matched with startsWith, so the leading blanks that pad
        // the number to six characters count.
        QTest::newRow("R1") << 0 << "4k7"
                            << "  4.70 kohm +/- 20 %";
        QTest::newRow("R2") << 1 << "4k7 5%"
                            << "  4.70 kohm +/- 5%";
        QTest::newRow("R3") << 2 << "10k 1%"
                            << " 10.00 kohm +/- 1%";
        // The blank after 1% requires the line to go on after the tolerance.
        QTest::newRow("R4") << 3 << "4k7 1%"
                            << "  4.70 kohm +/- 1% ";
        QTest::newRow("C1") << 4 << "100n"
                            << "100.00 nF";
        QTest::newRow("C2") << 5 << "47p"
                            << " 47.00 pF ";
        QTest::newRow("C3") << 6 << "10n 10%"
                            << " 10.00 nF 10% ";
        QTest::newRow("C4") << 7 << "4u7"
                            << "  4.70 uF ";
        QTest::newRow("C5") << 8 << "100n"
                            << "100.00 nF +/- ";
        QTest::newRow("D1") << 9 << "1N34A"
                            << "1N34A";
        QTest::newRow("D2") << 10 << "1N914"
                            << "1N914";
        QTest::newRow("D3") << 11 << "1N4148"
                            << "1N4148";
        QTest::newRow("L") << 12 << "4u7 10%"
                           << "  4.70 uH +/- 10%";
    }

    void theExampleOfEachPageFindsOnIt() {
        QFETCH(int, page);
        QFETCH(QString, example);
        QFETCH(QString, line);
        driver->turnTo(page);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        // The leading blank makes the example a separate word at the end of the hint, whatever
        // language the words before it are in.
        QVERIFY(Field()->placeholderText().endsWith(" " + example));
        QTest::keyClicks(Field(), example);
        QTest::keyClick(Field(), Qt::Key_Return);
        QVERIFY2(ResultLine(page).startsWith(line), qPrintable(ResultLine(page)));
        VerifyShownWhole();
    }

    void everyFindMessageIsShownWhole_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("part");
        // 4k75 has three digits and this page offers two, so the message must name a neighbour,
        // 4.80 kohm, joined by a no-break space.
        QTest::newRow("R2, the nearest values") << 1 << "4k75"
                                                << "4.80\u00a0kohm";
        QTest::newRow("R3, the nearest values with a tolerance") << 2 << "4k751 1%"
                                                                 << "kohm";
        QTest::newRow("C4, nearest in microfarads") << 7 << "4u75"
                                                    << "uF";
        // An empty part is contained in any text, so such rows ask only for a message that is
        // there and fits.
        QTest::newRow("not a value") << 1 << "abc"
                                     << "";
        QTest::newRow("a long wrong text") << 12 << "4u7 10% and then some more words"
                                           << "";
        // The same number is found on page 11 in the other table; here it has too many digits.
        QTest::newRow("D1, no such number") << 9 << "1N4148"
                                            << "";
        QTest::newRow("a match") << 1 << "4k7 5%"
                                 << "1";
    }

    void everyFindMessageIsShownWhole() {
        QFETCH(int, page);
        QFETCH(QString, value);
        QFETCH(QString, part);
        driver->turnTo(page);
        Find(value);
        // Needed for the rows with an empty part, which the next check would pass even without a
        // message.
        QVERIFY(!Status()->text().isEmpty());
        QVERIFY2(Status()->text().contains(part), qPrintable(Status()->text()));
        VerifyShownWhole();
    }

    void copyingAnOutOfDateLineSaysSo() {
        driver->turnTo(1);
        const QString line = ResultLine(1);
        // Changes the selection without decoding it, so the label still shows the line saved
        // above.
        driver->choose(driver->box("ComboBox31"), 4);
        QTest::keyClick(driver->box("ComboBox31"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), line); // the line as shown
        // Must precede the text checks: an empty tooltip text would also pass the one for other
        // languages.
        QVERIFY(QToolTip::isVisible());
        if (English())
            QCOMPARE(QToolTip::text(), "Copied an out-of-date line: press OK or Enter to decode "
                                       "the new selection");
        else
            QVERIFY(!QToolTip::text().startsWith("Copied")); // translated
        QToolTip::hideText();
        // hideText() takes effect after a short delay. Without this wait the last check could see
        // the first tooltip and not a new one.
        QTRY_VERIFY(!QToolTip::isVisible());
        // Enter decodes the new selection, after which the same copy must give the new line and no
        // note.
        QTest::keyClick(driver->box("ComboBox31"), Qt::Key_Return);
        QTest::keyClick(driver->box("ComboBox31"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "  0.40 ohm +/- 10%");
        QVERIFY(!QToolTip::isVisible());
    }

private:
    // The labels stand in page order, so page 1 reads Label46. The page must be 0 to 12; About,
    // page 13, has no result line.
    QString ResultLine(int page) const {
        static const char *const Labels[] = {"Label36", "Label46", "Label7",  "Label41", "Label76",
                                             "Label10", "Label81", "Label83", "Label34", "Label58",
                                             "Label55", "Label13", "Label8"};
        return driver->text(Labels[page]);
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
