// The pictures as the user sees them: each page's drawing on its page, at
// its place, with the page showing around it, drawn for the screen's scale
// rather than enlarged; and the icon. Run on screens of scale 1, 1.5 and 2,
// and across two screens of different scales.
#include "resources/pictures.h"
#include "windowdriver.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

using tavrix::test::WindowTest;

const QSize DrawingSize(160, 40);
const QSize PictureBox(168, 62);
// Where the drawing's corner lies in its box: centred.
const QPointF DrawingCorner(4, 11);

// The ratio the test's screen was given; the test runs at several.
qreal ExpectedRatio() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
}

QImage Argb(const QPixmap &pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
}

int CountOpaque(const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

// The largest colour distance between two images of the same size.
int LargestDistance(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return std::numeric_limits<int>::max();
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            largest = std::max(largest, Distance(a.pixel(x, y), b.pixel(x, y)));
    return largest;
}

// Sharp edges inside a square of two by two device pixels: none where a
// drawing at ratio 1 was enlarged to ratio 2, blocky or smooth.
int CountEdgesInsidePixelPairs(const QImage &image) {
    int count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb here = image.pixel(x, y);
            count += Distance(here, image.pixel(x + 1, y)) > 300 ||
                     Distance(here, image.pixel(x, y + 1)) > 300;
        }
    return count;
}

QString Hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xffffffu, 6, 16, QLatin1Char('0'));
}

// What the user sees of the box, as painted on the page at the screen's ratio.
QImage Seen(QLabel *box) {
    QImage image = box->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The device pixel of the box at a point of the drawing's own 160 x 40.
QPoint InBox(QPointF inDrawing) {
    return ((DrawingCorner + inDrawing) * ExpectedRatio()).toPoint();
}

} // namespace

class TestPictures : public WindowTest {
    Q_OBJECT

private slots:
    // Each page with its initial selection: a point of its leads, a point
    // of its own colour and a point where the page shows through, in the
    // drawing's own coordinates; the colours are those the drawings and
    // the colour table give.
    void pageShowsItsDrawing_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPointF>("lead");
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QPointF>("ground");
        const auto row = [](const char *name, int page, const char *picture, QPointF lead,
                            QPointF place, QRgb colour, QPointF ground) {
            QTest::newRow(name) << page << QString::fromLatin1(picture) << lead << place << colour
                                << ground;
        };
        // brown, the first band's first colour, on a light-blue body
        row("R1", 0, "Image4", {20, 25}, {45.5, 25.5}, 0xff7a3b0c, {80, 8});
        row("R2", 1, "Image5", {140, 25}, {45.5, 25.5}, 0xff7a3b0c, {80, 8});
        row("R3", 2, "Image6", {20, 25}, {45.5, 25.5}, 0xff7a3b0c, {140, 10});
        row("R4", 3, "Image7", {140, 25}, {45.5, 25.5}, 0xff7a3b0c, {20, 35});
        // a drop-shaped bead all black, leads downwards
        row("C1", 4, "Image14", {73, 35}, {80, 26}, 0xff000000, {40, 25});
        // the green tube, its leads to the sides
        row("C2", 5, "Image8", {8, 25}, {60, 25.5}, 0xff3aa655, {100, 35});
        // the brown body, leads to the sides
        row("C3", 6, "Image15", {40, 20}, {53, 22}, 0xff8b4513, {20, 20});
        // a bead in layers, the top one brown
        row("C4", 7, "Image16", {87, 35}, {88, 8}, 0xff7a3b0c, {30, 25});
        // a bead with digits printed on it
        row("C5", 8, "Image9", {88, 35}, {64, 24}, 0xffa0602c, {30, 25});
        // brown, then the gray body of a diode
        row("D1", 9, "Image10", {45, 24}, {75.5, 25}, 0xff7a3b0c, {80, 8});
        row("D2", 10, "Image11", {120, 24}, {95.5, 25}, 0xff808080, {80, 36});
        row("D3", 11, "Image12", {45, 24}, {100, 25}, 0xff808080, {140, 30});
        // brown on a light-blue inductor
        row("L", 12, "Image13", {45, 24}, {65.5, 24}, 0xff7a3b0c, {80, 8});
    }

    void pageShowsItsDrawing() {
        QFETCH(int, page);
        QFETCH(QString, picture);
        QFETCH(QPointF, lead);
        QFETCH(QPointF, place);
        QFETCH(QRgb, colour);
        QFETCH(QPointF, ground);
        auto *box = driver->find<QLabel>(qPrintable(picture));
        QVERIFY(box->pixmap().isNull()); // nothing drawn before the page is shown
        driver->turnTo(page);
        QCOMPARE(box->size(), PictureBox);
        QCOMPARE(box->devicePixelRatioF(), ExpectedRatio());

        // Drawn at the screen's ratio, at the drawing's own size.
        const QPixmap drawn = box->pixmap();
        QCOMPARE(drawn.devicePixelRatio(), ExpectedRatio());
        QCOMPARE(drawn.deviceIndependentSize(), QSizeF(DrawingSize));

        const QImage seen = Seen(box);
        QCOMPARE(seen.size(), (QSizeF(PictureBox) * ExpectedRatio()).toSize());
        const QRgb beside = seen.pixel(0, 0); // the page, beside the drawing
        const QRgb atLead = seen.pixel(InBox(lead));
        const QRgb atPlace = seen.pixel(InBox(place));
        const QRgb atGround = seen.pixel(InBox(ground));
        QVERIFY2(Distance(atLead, 0xff000000) < 60, qPrintable(Hex(atLead) + " at a lead"));
        QVERIFY2(Distance(atPlace, colour) < 40,
                 qPrintable(Hex(atPlace) + " instead of " + Hex(colour)));
        QVERIFY2(atGround == beside,
                 qPrintable(Hex(atGround) + " where the page " + Hex(beside) + " shows"));
        QVERIFY(Distance(beside, 0xff000000) > 60); // a page that is not the leads' colour
    }

    // Where the screen has twice the pixels, the drawing has them too:
    // edges fall inside a square of two device pixels, as no drawing at
    // ratio 1 enlarged could place them.
    void drawnForTheRatioNotEnlarged_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("picture");
        QTest::newRow("R2") << 1 << "Image5";
        QTest::newRow("C3") << 6 << "Image15";
        QTest::newRow("L") << 12 << "Image13";
    }
    void drawnForTheRatioNotEnlarged() {
        if (ExpectedRatio() != 2)
            QSKIP("needs a screen of scale 2");
        QFETCH(int, page);
        QFETCH(QString, picture);
        driver->turnTo(page);
        const QImage seen = Seen(driver->find<QLabel>(qPrintable(picture)));
        const int edges = CountEdgesInsidePixelPairs(seen);
        QVERIFY2(edges > 20, qPrintable(QString::number(edges)));
    }

    // A choice redraws the picture at the screen's ratio, not from a copy
    // drawn at another size.
    void redrawnPictureKeepsItsSize() {
        driver->turnTo(1);
        auto *box = driver->find<QLabel>("Image5");
        const QImage before = Argb(box->pixmap());
        driver->choose(driver->box("ComboBox31"), 4);
        const QPixmap after = box->pixmap();
        QCOMPARE(after.devicePixelRatio(), ExpectedRatio());
        QCOMPARE(after.deviceIndependentSize(), QSizeF(DrawingSize));
        QVERIFY(Argb(after) != before);
    }

    void pictureRedrawnOnScreenOfOtherScale() {
        driver->turnTo(1);
        auto *picture = driver->find<QLabel>("Image5");
        const qreal before = picture->devicePixelRatioF();
        QTRY_COMPARE(picture->pixmap().devicePixelRatio(), before);

        QScreen *other = nullptr;
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->devicePixelRatio() != before)
                other = screen;
        if (!other)
            QSKIP("needs two screens of different scales");
        form->windowHandle()->setScreen(other);
        form->move(other->geometry().topLeft() + QPoint(50, 50));
        const qreal after = other->devicePixelRatio();
        QTRY_COMPARE(picture->devicePixelRatioF(), after);
        form->repaint();
        QTRY_COMPARE(picture->pixmap().devicePixelRatio(), after);
        QCOMPARE(picture->pixmap().size(), (QSizeF(DrawingSize) * after).toSize());
        driver->turnTo(13);
        auto *icon = driver->find<QLabel>("Image1");
        QTRY_COMPARE(icon->pixmap().size(), (QSizeF(34, 35) * after).toSize());
    }

    void iconIsOpaqueAtEverySize() {
        const QIcon icon = form->windowIcon();
        QVERIFY(!icon.isNull());
        for (const int side : {16, 32, 48, 64})
            QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        for (const int side : {16, 32, 48, 64, 128, 256}) {
            const QImage image = Argb(icon.pixmap(QSize(side, side), 1.0));
            QCOMPARE(image.size(), QSize(side, side));
            QCOMPARE(CountOpaque(image), side * side);
        }
    }

    // About's icon fills its box, opaque, in the pixels drawn at build time
    // for this ratio, which are the SVG drawn at it.
    void aboutIconFillsItsBox() {
        auto *box = driver->find<QLabel>("Image1");
        QCOMPARE(box->size(), QSize(34, 35));
        const QPixmap shown = box->pixmap();
        QCOMPARE(shown.devicePixelRatio(), ExpectedRatio());
        QCOMPARE(shown.size(), (QSizeF(34, 35) * ExpectedRatio()).toSize());
        const QImage image = Argb(shown);
        QCOMPARE(CountOpaque(image), image.width() * image.height());
        QVERIFY(QFile::exists(
            QStringLiteral(":/icon/%1x%2.argb32").arg(image.width()).arg(image.height())));
        QVERIFY(LargestDistance(image, Argb(tavrix::resources::RenderSvg(
                                           QStringLiteral(":/icon.svg"), QSize(34, 35),
                                           ExpectedRatio()))) <= 4);
    }

    // The window icon's sizes, drawn at build time: the SVG at that size.
    void iconDrawnAtBuildTimeIsTheSvg_data() {
        QTest::addColumn<int>("side");
        for (const int side : {16, 24, 32, 48, 64})
            QTest::addRow("%d", side) << side;
    }
    void iconDrawnAtBuildTimeIsTheSvg() {
        QFETCH(int, side);
        QVERIFY(QFile::exists(QStringLiteral(":/icon/%1x%1.argb32").arg(side)));
        const QImage shown = Argb(form->windowIcon().pixmap(QSize(side, side), 1.0));
        QCOMPARE(shown.size(), QSize(side, side));
        QVERIFY(LargestDistance(shown,
                                Argb(tavrix::resources::RenderSvg(QStringLiteral(":/icon.svg"),
                                                                  QSize(side, side), 1.0))) <= 4);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
