// The pictures show the colours chosen in the band boxes: a box changed as
// a user changes it, the picture's pixel at that band's place read back.
#include "windowdriver.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

using tavrix::test::WindowTest;

// Whether each channel lies between those of a and b, give or take the
// smoothing at the edges of drawn shapes.
bool Between(QRgb pixel, QRgb a, QRgb b) {
    // The limits are sorted here, so callers may pass the lighter or the darker end first. The
    // margin of 2 widens both ends: green 0x8c is 140, so a flat orange accepts 138 to 142, while
    // gold's red channel, 0xa8 to 0xf6, accepts 166 to 248.
    const auto within = [](int value, int one, int other) {
        return value >= std::min(one, other) - 2 && value <= std::max(one, other) + 2;
    };
    // Alpha takes no part, and the channels are checked apart from one another, so a pixel passes
    // anywhere in the box the two colours span, not just on a straight blend between them.
    return within(qRed(pixel), qRed(a), qRed(b)) && within(qGreen(pixel), qGreen(a), qGreen(b)) &&
           within(qBlue(pixel), qBlue(a), qBlue(b));
}

} // namespace

// The driver comes from WindowTest and acts on the window by page index and object name. Private
// slots are run by Qt Test, and a slot whose name ends in _data fills the table for the slot
// without that ending.
class TestDrawings : public WindowTest {
    Q_OBJECT

private slots:
    // No page is turned to beforehand: a picture must hold a null pixmap until then, and the
    // failure message is the name of the picture that was drawn too early.
    void nothingIsDrawnBeforeItsPageIsShown() {
        for (const char *picture :
             {"Image4", "Image5", "Image6", "Image7", "Image14", "Image8", "Image15", "Image16",
              "Image9", "Image10", "Image11", "Image12", "Image13"})
            QVERIFY2(driver->find<QLabel>(picture)->pixmap().isNull(), picture);
    }

    void bandShowsTheChosenColour_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPointF>("place"); // in the drawing's own 160 x 40
        QTest::addColumn<QRgb>("top");      // a metal shades from top...
        QTest::addColumn<QRgb>("bottom");   // ...to bottom; a flat colour is both
        // The values go in by position, so their order and types must match the addColumn calls
        // above; a new column needs a new parameter here too.
        const auto row = [](const char *name, int page, const char *box, int item,
                            const char *picture, QPointF place, QRgb top, QRgb bottom) {
            QTest::newRow(name) << page << QString::fromLatin1(box) << item
                                << QString::fromLatin1(picture) << place << top << bottom;
        };
        // With both ends the same, the range check shrinks to one colour give or take 2.
        const auto flat = [&](const char *name, int page, const char *box, int item,
                              const char *picture, QPointF place, QRgb colour) {
            row(name, page, box, item, picture, place, colour, colour);
        };
        flat("R1 brown", 0, "ComboBox28", 1, "Image4", {45.5, 25.5}, 0xff7a3b0c);
        flat("R2 yellow", 1, "ComboBox31", 4, "Image5", {45.5, 25.5}, 0xffffe600);
        flat("R2 viola", 1, "ComboBox30", 7, "Image5", {62.5, 25.5}, 0xff8b3fd9);
        flat("R2 red", 1, "ComboBox26", 4, "Image5", {69.5, 25.5}, 0xffe0201b);
        // The place lies somewhere down the shaded metal, so the exact colour isn't fixed: red may
        // be 0xa8 to 0xf6, green 0x7a to 0xd8 and blue 0x10 to 0x7a.
        row("R2 gold", 1, "ComboBox21", 1, "Image5", {114.5, 25.5}, 0xfff6d87a, 0xffa87a10);
        row("R3 silver", 2, "ComboBox5", 0, "Image6", {114.5, 25.5}, 0xffdcdcdc, 0xff8a8a8a);
        flat("R4 orange", 3, "ComboBox43", 2, "Image7", {114.5, 25.5}, 0xffff8c00);
        flat("C1 green", 4, "ComboBox46", 5, "Image14", {86.5, 15}, 0xff1fa33a);
        // One choice read at two places: this band is painted on the bead and again on the tube,
        // and a drawing that coloured just one of them would fail one of the two rows.
        flat("C2 blue on the bead", 5, "ComboBox6", 6, "Image8", {115.5, 19}, 0xff1e5bd8);
        flat("C2 blue on the tube", 5, "ComboBox6", 6, "Image8", {24, 25.5}, 0xff1e5bd8);
        flat("C2 orange", 5, "ComboBox10", 3, "Image8", {50.5, 25.5}, 0xffff8c00);
        flat("C3 green", 6, "ComboBox51", 5, "Image15", {64, 13.5}, 0xff1fa33a);
        flat("C3 black", 6, "ComboBox48", 2, "Image15", {96, 29}, 0xff000000);
        flat("C3 white", 6, "ComboBox44", 10, "Image15", {64, 29}, 0xffffffff);
        flat("C4 gray", 7, "ComboBox54", 3, "Image16", {74.5, 14}, 0xff8c8c8c);
        flat("C4 pink", 7, "ComboBox55", 6, "Image16", {80, 24}, 0xffff8fc0);
        flat("D1 red", 9, "ComboBox37", 1, "Image10", {85.5, 25}, 0xffe0201b);
        flat("D3 viola", 11, "ComboBox15", 6, "Image12", {95.5, 25}, 0xff8b3fd9);
        row("L gold", 12, "ComboBox18", 1, "Image13", {78.5, 24.5}, 0xfff6d87a, 0xffa87a10);
        // no band: the light-blue body shows where the band was
        flat("L no band", 12, "ComboBox19", 0, "Image13", {91.5, 24.5}, 0xff22c4fa);
    }

    void bandShowsTheChosenColour() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(int, item);
        QFETCH(QString, picture);
        QFETCH(QPointF, place);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        // The page has to be shown first, since the picture has no pixmap before that.
        driver->turnTo(page);
        auto *shown = driver->find<QLabel>(qPrintable(picture));
        QComboBox *bandBox = driver->box(qPrintable(box));
        // From another item first, so that the pixel must change.
        driver->choose(bandBox, item == 0 ? 1 : 0);
        driver->choose(bandBox, item);
        // Fetched after the second choice, because the label is given a new pixmap when a band
        // changes and an image taken earlier would keep the old colours.
        const QImage image = shown->pixmap().toImage();
        QVERIFY(!image.isNull());
        // The pixmap is drawn in device pixels, so size and place are scaled alike. At a ratio of
        // 1.5 the image is 240 x 60, and the place 45.5, 25.5 becomes 68.25, 38.25, read at pixel
        // 68, 38.
        const qreal ratio = shown->devicePixelRatioF();
        QCOMPARE(image.devicePixelRatio(), ratio);
        QCOMPARE(image.size(), QSize(160, 40) * ratio);
        const QRgb pixel = image.pixel((place * ratio).toPoint());
        // The mask drops the alpha byte, leaving six hex digits to compare with the table's
        // colours.
        QVERIFY2(Between(pixel, top, bottom),
                 qPrintable(QStringLiteral("#%1 at the band").arg(pixel & 0xffffff, 6, 16)));
    }

    void descriptionFollowsTheSelection() {
        driver->turnTo(1);
        // Boxes and items are paired by position: ComboBox31 gets item 4, ComboBox30 item 7 and so
        // on.
        driver->choose(std::to_array({"ComboBox31", "ComboBox30", "ComboBox26", "ComboBox21"}),
                       std::to_array({4, 7, 4, 1}));
        auto *picture = driver->find<QLabel>("Image5");
        // Asked through the accessibility interface, as a screen reader would, rather than through
        // the widget's property. Qt keeps ownership of the interface, so it isn't deleted here.
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(picture);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Description),
                 "drawing of a four-band resistor: yellow, viola, red, gold");
        // The same interface is asked again after one band changes, so the description must follow
        // the selection without a new query or a decode.
        driver->choose(driver->box("ComboBox21"), 0);
        QCOMPARE(reader->text(QAccessible::Description),
                 "drawing of a four-band resistor: yellow, viola, red, silver");
        // as set when the window opens, for a page not shown yet
        QCOMPARE(driver->find<QLabel>("Image13")->accessibleDescription(),
                 "drawing of a four-band inductor: brown, black, silver, no band");
    }

    // C5's bead shows the digits and the letter chosen, and says them.
    void printedDigitsShowTheChoice() {
        driver->turnTo(8);
        auto *picture = driver->find<QLabel>("Image9");
        const QImage before = picture->pixmap().toImage();
        QVERIFY(!before.isNull());
        QCOMPARE(picture->accessibleDescription(),
                 "drawing of a capacitor with a printed number code: 000C");
        driver->choose(driver->box("ComboBox24"), 5);
        // The image taken before the choice is a copy of its own, so a difference shows that the
        // bead was drawn anew.
        QVERIFY(picture->pixmap().toImage() != before);
        QVERIFY2(picture->accessibleDescription().endsWith(": 500C"),
                 qPrintable(picture->accessibleDescription()));
    }
};

// The class is declared in a .cpp file, so the .moc file has to be included after it for its
// meta-object to be built.
QTEST_MAIN(TestDrawings)
#include "tst_drawings.moc"
