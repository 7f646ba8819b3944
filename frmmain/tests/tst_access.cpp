// What the window offers beyond decoding: colour samples in the lists, a
// copyable result line, accessible names and announcements, the keyboard.
#include "windowdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Reads the pixel in the middle of a 16 x 16 sample. The frame runs from 1.5 to 14.5 across and
// from 2.5 to 13.5 down, so (8, 8) lies well inside the outline: a drawn colour gives a point
// about halfway down its gradient, an empty frame gives alpha 0. The scale of 1.0 keeps image
// pixels equal to the sample's own units.
QColor SampleColour(const QIcon &icon) {
    return icon.pixmap(QSize(16, 16), 1.0).toImage().pixelColor(8, 8);
}

// Adds up the differences of red, green and blue, from 0 for equal colours to 765 between black
// and white; alpha is left out. With the limit of 60 used below, 20 in each channel is still too
// close, while 21 in each gives 63 and passes.
int Distance(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

// The tests find widgets by object name, so renaming one in the form means changing it here too.
class TestAccess : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    void everyColourItemShowsItsSample() {
        QMap<QString, QColor> samples;
        for (auto *box : form->findChildren<QComboBox *>()) {
            if (box->objectName() == "ComboBox24" || box->objectName() == "ComboBox22" ||
                box->objectName() == "ComboBox23" || box->objectName() == "ComboBox20")
                continue; // printed digits and letters
            for (int i = 0; i < box->count(); ++i) {
                QVERIFY2(!box->itemIcon(i).isNull(), qPrintable(box->objectName()));
                // Keyed by item text, so a colour that stands in several lists counts once and
                // keeps the sample read last.
                samples.insert(box->itemText(i), SampleColour(box->itemIcon(i)));
            }
        }
        QCOMPARE(samples.size(), 14); // every colour but "no colour", which no list holds
        QCOMPARE(samples.value("no band").alpha(), 0);
        const std::pair<const char *, const char *> apart[] = {
            {"brown", "red"},   {"brown", "orange"}, {"yellow", "gold"}, {"red", "orange"},
            {"gray", "silver"}, {"white", "silver"}, {"red", "pink"},    {"blue", "viola"}};
        // The names must match the item texts exactly: value() answers an unknown name with an
        // invalid colour whose red, green and blue are 0, which would be compared as if it were
        // black.
        for (const auto &[a, b] : apart)
            QVERIFY2(Distance(samples.value(a), samples.value(b)) > 60,
                     qPrintable(QStringLiteral("%1 and %2 look alike").arg(a, b)));
    }

    void theResultLineCanBeSelectedAndCopied() {
        driver->turnTo(1);
        auto *label = driver->find<QLabel>("Label46");
        const QString line = label->text();
        // Tab must pass the line by, although the mouse can select it; otherwise it would be one
        // more stop on the way through the page.
        QVERIFY(!(label->focusPolicy() & Qt::TabFocus));
        // Emptied first, so that text left from an earlier copy cannot satisfy the comparison
        // below.
        QApplication::clipboard()->clear();

        // Drag across the whole line, then Ctrl+C.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, label->height() / 2));
        // A move has no button of its own, hence NoButton, but it must report the left button as
        // held: Qt extends a text selection only then.
        QMouseEvent drag(QEvent::MouseMove, QPointF(label->width() - 1, label->height() / 2.0),
                         label->mapToGlobal(QPointF(label->width() - 1, label->height() / 2.0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &drag);
        QTest::mouseRelease(label, Qt::LeftButton, {},
                            QPoint(label->width() - 1, label->height() / 2));
        // The line starts with two spaces, and they belong to the selection as well, which is why
        // the drag starts at the label's very edge.
        QCOMPARE(label->selectedText(), line);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), line);
        QCOMPARE(label->text(), line);
    }

    void bandBoxesHaveAccessibleNames_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("R1 band 1") << "ComboBox28"
                                   << "Band 1: first digit";
        QTest::newRow("R2 band 3") << "ComboBox26"
                                   << "Band 3: multiplier";
        QTest::newRow("R2 band 4") << "ComboBox21"
                                   << "Band 4: tolerance";
        QTest::newRow("R4 band 6") << "ComboBox43"
                                   << "Band 6: temperature coefficient";
        QTest::newRow("C1 band 1") << "ComboBox47"
                                   << "Band 1: multiplier";
        QTest::newRow("C3 band 5") << "ComboBox44"
                                   << "Band 5: working voltage";
        QTest::newRow("C5 third") << "ComboBox23"
                                  << "power of ten";
        QTest::newRow("C5 letter") << "ComboBox20"
                                   << "tolerance letter";
        QTest::newRow("D3 band 4") << "ComboBox14"
                                   << "Band 4: fourth digit";
        QTest::newRow("D3 band 5") << "ComboBox15"
                                   << "Band 5: suffix letter";
    }

    void bandBoxesHaveAccessibleNames() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        QComboBox *list = driver->box(qPrintable(box));
        QCOMPARE(list->accessibleName(), name);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Description), name);
        // The C5 rows do not start with "Band" and are left out here: those boxes are labelled by
        // captions that differ from these names.
        if (name.startsWith("Band")) {
            // Where a list is named by its label, the band number carries the name.
            const auto labels = accessible->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), name);
        }
    }

    void everyBandBoxHasAName() {
        // The search goes through the whole form, so boxes on pages that are not shown are checked
        // without turning to them.
        for (auto *box : form->findChildren<QComboBox *>())
            QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
    }

    // Screen readers hear of the new line only where an accessibility bridge
    // is running (none is offscreen); what they then read is the line itself.
    void theResultIsReadAsItsLine() {
        driver->turnTo(1);
        // Item 4 stands for the digit 4, so the line has to go from 0.10 to 0.40; a line left
        // undecoded would fail the comparison.
        driver->choose(driver->box("ComboBox31"), 4);
        driver->clickOk();
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(driver->find("Label46"));
        QCOMPARE(accessible->text(QAccessible::Name), "  0.40 ohm +/- 10%");
    }

    // From Close, Tab reaches the tab row; the arrows turn pages; Tab goes
    // on into the page's band boxes, and Enter decodes.
    void theKeyboardAloneReachesEverything() {
        driver->find("Button2")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTabBar *tabs = driver->pageControl()->tabBar();
        QCOMPARE(QApplication::focusWidget(), tabs);
        // The window opens on About, index 13, so twelve steps to the left end on index 1, the
        // page R2.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(tabs, Qt::Key_Left);
        QCOMPARE(driver->pageControl()->currentIndex(), 1);
        QCOMPARE(driver->text("Label46"), "  0.10 ohm +/- 10%");
        QTest::keyClick(tabs, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), driver->find("ComboBox31"));
        // Down goes from brown to red, that is from 1 to 2, which Enter then turns from 0.10 into
        // 0.20.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), driver->find("ComboBox30"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(driver->text("Label46"), "  0.20 ohm +/- 10%");
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included after
// it; without that the program does not link.
QTEST_MAIN(TestAccess)
#include "tst_access.moc"
