// A line whose bands have changed since it was decoded looks out of date.
#include "windowdriver.h"

#include <QAccessible>
#include <QApplication>

#include <cmath>

namespace {

// Tab indexes count from 0, so R1 is page 0.
constexpr int R2Page = 1;
constexpr int R3Page = 2;

// The Active group is named so that the answer does not depend on whether the window is active.
QColor TextColour(const QLabel *label) {
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

QColor Current() {
    return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

QColor Ground() {
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

// WCAG 2: relative luminance, and the contrast ratio from 1 to 21.
double Luminance(const QColor &colour) {
    // Undoes the sRGB encoding of one channel, given from 0 to 1, since luminance is a weighted
    // sum of linear light.
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The order of the two colours does not matter. Black and white give 1.05 / 0.05 = 21, and equal
// colours give 1.
double Contrast(const QColor &a, const QColor &b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Out of date, and seen so: italic, another colour, still readable at 3:1.
bool LooksStale(const QLabel *label) {
    const QColor colour = TextColour(label);
    return label->font().italic() && colour != Current() && Contrast(colour, Ground()) >= 3;
}

// Asks the accessibility interface, so the tests see what a screen reader is told.
QString Description(QLabel *label) {
    return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description);
}

// From 0 for equal colours to 765 between black and white; alpha is left out.
int Distance(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// The colour of the line's fullest strokes as drawn: the pixel furthest
// from the ground (the others are blended with it at the strokes' edges).
QColor InkOf(QLabel *label) {
    // grab() paints the label, so this sees the colour really drawn and not just the one in the
    // palette. The top left pixel is taken as ground and must be clear of text.
    const QImage image = label->grab().toImage();
    const QColor ground = image.pixelColor(0, 0);
    QColor ink = ground;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Distance(image.pixelColor(x, y), ground) > Distance(ink, ground))
                ink = image.pixelColor(x, y);
    return ink;
}

const QString OutOfDate = "Out of date: press OK or Enter to decode the new selection";

} // namespace

class TestStaleLine : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    // This slot hides the base class's own, so it must call it, or the base's preparation would
    // not run.
    void initTestCase() {
        WindowTest::initTestCase();
        // The stale colour is held to 3:1 against the ground, so the normal text must pass that
        // first.
        QVERIFY(Contrast(Current(), Ground()) > 3);
    }

    void aNewChoiceMarksTheLineAndTheWayBackRestoresIt_data() {
        QTest::addColumn<QString>("restore");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("page change") << "page";
        QTest::newRow("Ctrl+PgDn and back") << "keys";
        QTest::newRow("choosing the old colour again") << "undo";
    }

    void aNewChoiceMarksTheLineAndTheWayBackRestoresIt() {
        QFETCH(QString, restore);
        driver->turnTo(R2Page);
        auto *label = driver->find<QLabel>("Label46");
        const QString line = label->text();
        QCOMPARE(line, "  0.10 ohm +/- 10%");
        QCOMPARE(TextColour(label), Current());
        QVERIFY(Description(label).startsWith(line + "\nrange: ")); // its details

        // Box 31 sets the first digit: index 4 turns 0.10 ohm into 0.40 ohm once decoded.
        driver->choose(driver->box("ComboBox31"), 4);
        QCOMPARE(label->text(), line); // the text never changes
        QVERIFY(LooksStale(label));
        // As drawn: the ink reads at 3:1 or more, and is not the current line's.
        QVERIFY2(Contrast(InkOf(label), Ground()) >= 3,
                 qPrintable(QString::number(Contrast(InkOf(label), Ground()))));
        QVERIFY(InkOf(label) != Current());
        QCOMPARE(Description(label), OutOfDate);

        QString expected = "  0.40 ohm +/- 10%";
        if (restore == "OK") {
            driver->clickOk();
        } else if (restore == "Enter") {
            driver->pressEnter();
        } else if (restore == "page") {
            driver->turnTo(R3Page);
            driver->turnTo(R2Page);
        } else if (restore == "keys") {
            // The key goes to a band box, so turning pages must work from there. The way back is
            // sent to whichever widget then has the focus.
            QTest::keyClick(driver->box("ComboBox31"), Qt::Key_PageDown, Qt::ControlModifier);
            QCOMPARE(driver->pageControl()->currentIndex(), R3Page);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        } else {
            // Nothing is decoded here: index 1 matches the line still on show, so the mark must go
            // and the text stay at 0.10 ohm.
            driver->choose(driver->box("ComboBox31"), 1);
            expected = line;
        }
        QCOMPARE(driver->pageControl()->currentIndex(), R2Page);
        QCOMPARE(label->text(), expected);
        QCOMPARE(TextColour(label), Current());
        QVERIFY(!label->font().italic());
        // The mark must be gone from the painted text too, not only from the palette.
        QCOMPARE(InkOf(label), Current());
        QVERIFY(Description(label) != OutOfDate);
        QVERIFY(Description(label).startsWith(expected + "\nrange: "));
    }

    void onlyThePageWhoseBandsChangedIsMarked() {
        // Visiting R3 first gives both pages a decoded line, so R3's could wrongly be marked as
        // well.
        driver->turnTo(R3Page);
        driver->turnTo(R2Page);
        driver->choose(driver->box("ComboBox30"), 3);
        QVERIFY(LooksStale(driver->find<QLabel>("Label46")));
        QCOMPARE(TextColour(driver->find<QLabel>("Label7")), Current());
        driver->turnTo(R3Page);
        QCOMPARE(TextColour(driver->find<QLabel>("Label7")), Current());
    }

    void aLineNotYetDecodedIsNotMarked() {
        // An empty line has nothing to be out of date; the first visit then decodes the new choice
        // straight away.
        driver->choose(driver->box("ComboBox1"), 3); // R3, never shown
        QCOMPARE(driver->text("Label7"), "");
        QCOMPARE(TextColour(driver->find<QLabel>("Label7")), Current());
        driver->turnTo(R3Page);
        QCOMPARE(driver->text("Label7"), "  3.00 ohm +/- 10%");
        QCOMPARE(TextColour(driver->find<QLabel>("Label7")), Current());
    }
};

QTEST_MAIN(TestStaleLine)
#include "tst_staleline.moc"
