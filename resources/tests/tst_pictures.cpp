// The pictures and the icon: present, transparent around the drawing, opaque
// where they must be, and drawn for the screen's scale rather than enlarged.

#include "resources/pictures.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace tavrix::resources;

namespace {

const QStringList PicturePaths{
    ":/pictures/r1.svg", ":/pictures/r2.svg", ":/pictures/r3.svg", ":/pictures/r4.svg",
    ":/pictures/c1.svg", ":/pictures/c2.svg", ":/pictures/c3.svg", ":/pictures/c4.svg",
    ":/pictures/c5.svg", ":/pictures/d1.svg", ":/pictures/d2.svg", ":/pictures/d3.svg",
    ":/pictures/l.svg",
};

// The size each picture's SVG declares, in logical pixels. The corner coordinates 159 and 39 and
// the 320 by 80 of the ratio two test are worked out from it by hand, so they change together with
// it.
const QSize PictureSize(160, 40);

// The ratio the test's screen was given; the test runs at several.
qreal ExpectedRatio() {
    // Qt itself scales by this variable. Unset counts as "1"; text that is no number turns into 0,
    // which fails the comparisons with a real box's ratio.
    return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
}

QImage Argb(const QPixmap &pixmap) {
    // One fixed format for every image: QImage takes two images of different formats as unequal,
    // even where they show the same colours.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts full alpha only, so the half-covered pixels along a smoothed edge are left out.
int CountOpaque(const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

// Sums the differences of all four channels, from 0 up to 4 * 255 = 1020 for opaque white against
// transparent black. The limits 4, 24, 64 and 300 in this file are on that scale.
int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
}

const QString IconPath = QStringLiteral(":/icon.svg");

// The largest colour distance between two images of the same size.
int LargestDistance(const QImage &a, const QImage &b) {
    // Images of unequal size count as infinitely far apart, so a check against an upper limit
    // fails instead of reading pixels outside the smaller one.
    if (a.size() != b.size())
        return std::numeric_limits<int>::max();
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            largest = std::max(largest, Distance(a.pixel(x, y), b.pixel(x, y)));
    return largest;
}

// Pixels that differ sharply from their right or lower neighbour.
int CountHardEdges(const QImage &image) {
    int count = 0;
    // Both loops stop one short of the far edge, so that x + 1 and y + 1 stay inside the image.
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x) {
            const QRgb here = image.pixel(x, y);
            // A pixel counts once even if both neighbours differ. Opaque black beside white is 765
            // apart and counts; the same change spread evenly over four pixels is about 192 a step
            // and does not.
            count += Distance(here, image.pixel(x + 1, y)) > 300 ||
                     Distance(here, image.pixel(x, y + 1)) > 300;
        }
    return count;
}

void AddPictureRows() {
    // The path is the row's name as well as its value, so a failure report names the picture.
    QTest::addColumn<QString>("path");
    for (const QString &path : PicturePaths)
        QTest::newRow(qPrintable(path)) << path;
}

} // namespace

// QTest calls the private slots in their order here. A slot ending in _data fills the table for
// its namesake, which then runs once for each row; a failed check leaves the slot at once.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void resourcesAreCompiledIn() {
        for (const QString &path : PicturePaths)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(QFile::exists(":/icon.svg"));
    }

    void pictureHasItsSizeAndClearGround_data() { AddPictureRows(); }
    void pictureHasItsSizeAndClearGround() {
        QFETCH(QString, path);
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        // Since the SVG's own size is the size asked for below, the drawing is neither stretched
        // nor shrunk, and the pixel counts are comparable between pictures.
        QCOMPARE(renderer.defaultSize(), PictureSize);

        const QImage image = Argb(RenderSvg(path, PictureSize, 1.0));
        QCOMPARE(image.size(), PictureSize);
        for (const QPoint corner : {QPoint(0, 0), QPoint(159, 0), QPoint(0, 39), QPoint(159, 39)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        // Drawn, but not covered: the page shows through most of it.
        const int opaque = CountOpaque(image);
        // With 160 * 40 = 6400 pixels in all, the count must lie between 301 and 3199.
        QVERIFY2(opaque > 300, qPrintable(QString::number(opaque)));
        QVERIFY2(opaque < 160 * 40 / 2, qPrintable(QString::number(opaque)));
    }

    void showPictureFitsTheScreen_data() { AddPictureRows(); }
    void showPictureFitsTheScreen() {
        QFETCH(QString, path);
        QLabel box;
        box.setAlignment(Qt::AlignCenter);
        // Larger than the picture both ways, so a drawing that filled the box would be caught by
        // the size checks below.
        box.resize(168, 62);
        // The later checks rest on this: if the platform scaled the box further, the test stops
        // here with the plain cause.
        QCOMPARE(box.devicePixelRatioF(), ExpectedRatio());
        ShowPicture(&box, path);
        box.grab(); // a hidden box is drawn when it is first painted
        const QPixmap shown = box.pixmap();
        QCOMPARE(shown.devicePixelRatio(), ExpectedRatio());
        // At a ratio of 1.5 this is 240 by 60 device pixels, which the next check divides back to
        // 160 by 40.
        QCOMPARE(shown.size(), (QSizeF(PictureSize) * ExpectedRatio()).toSize());
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(PictureSize));
    }

    void showPictureTwiceReplacesIt() {
        QLabel box;
        ShowPicture(&box, PicturePaths.first());
        ShowPicture(&box, PicturePaths.last());
        box.grab();
        // A second Redrawer on the same box would answer the same paint events and set its own
        // pixmap over the first one's.
        QCOMPARE(box.findChildren<QObject *>().size(), 1);
        QCOMPARE(Argb(box.pixmap()),
                 Argb(RenderSvg(PicturePaths.last(), PictureSize, box.devicePixelRatioF())));
    }

    void ratioTwoIsDrawnNotEnlarged_data() { AddPictureRows(); }
    void ratioTwoIsDrawnNotEnlarged() {
        QFETCH(QString, path);
        const QImage sharp = Argb(RenderSvg(path, PictureSize, 2.0));
        QCOMPARE(sharp.size(), QSize(320, 80));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);

        const QImage small = Argb(RenderSvg(path, PictureSize, 1.0));
        // The small drawing is enlarged in both usual ways, by blending and by repeating pixels. A
        // pixel counts as differing only if it is far from both, so neither kind of enlargement
        // can pass for a real drawing.
        const QImage smooth =
            small.scaled(320, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage blocky = small.scaled(320, 80, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int differing = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 320; ++x)
                differing += Distance(sharp.pixel(x, y), blocky.pixel(x, y)) > 64 &&
                             Distance(sharp.pixel(x, y), smooth.pixel(x, y)) > 64;
        QVERIFY2(differing > 40, qPrintable(QString::number(differing)));
        // Blending spreads an edge over several pixels, so a true drawing at twice the size has
        // more abrupt steps.
        QVERIFY(CountHardEdges(sharp) > CountHardEdges(smooth));
    }

    void redrawnOnScreenOfOtherScale() {
        QWidget window;
        window.resize(200, 100);
        QLabel picture(&window);
        picture.resize(168, 62);
        QLabel icon(&window);
        icon.setScaledContents(true);
        icon.setGeometry(0, 62, 34, 35);
        ShowPicture(&picture, PicturePaths.first());
        ShowIcon(&icon);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal before = picture.devicePixelRatioF();
        // Painting happens in the event loop, so this check is repeated while events run, until it
        // holds or times out.
        QTRY_COMPARE(picture.pixmap().devicePixelRatio(), before);

        QScreen *other = nullptr;
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->devicePixelRatio() != before)
                other = screen;
        // The rest can only be tried where a second screen has another ratio; elsewhere the test
        // is skipped, not failed.
        if (!other)
            QSKIP("needs two screens of different scales");
        // The native window behind windowHandle() exists only once the widget has been shown.
        window.windowHandle()->setScreen(other);
        window.move(other->geometry().topLeft() + QPoint(50, 50));
        const qreal after = other->devicePixelRatio();
        QTRY_COMPARE(picture.devicePixelRatioF(), after);
        // The Redrawer compares ratios when a paint event arrives, so one is forced here.
        window.repaint();
        QTRY_COMPARE(picture.pixmap().devicePixelRatio(), after);
        QCOMPARE(picture.pixmap().size(), (QSizeF(PictureSize) * after).toSize());
        QTRY_COMPARE(icon.pixmap().size(), (QSizeF(34, 35) * after).toSize());
    }

    void iconIsOpaqueAtEverySize() {
        QSvgRenderer renderer(QStringLiteral(":/icon.svg"));
        QCOMPARE(renderer.defaultSize(), QSize(32, 32));
        const QIcon icon = ApplicationIcon();
        QVERIFY(!icon.isNull());
        for (const int side : {16, 32, 48, 64})
            QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        // 128 and 256 are not among the engine's listed sizes but must come out at full size too,
        // not as a smaller icon.
        for (const int side : {16, 32, 48, 64, 128, 256}) {
            const QImage image = Argb(icon.pixmap(QSize(side, side), 1.0));
            QCOMPARE(image.size(), QSize(side, side));
            QCOMPARE(CountOpaque(image), side * side);
        }
    }

    void showIconFillsItsBox() {
        QLabel box;
        box.setScaledContents(true);
        box.setFixedSize(34, 35);
        ShowIcon(&box);
        box.grab();
        const QPixmap shown = box.pixmap();
        QCOMPARE(shown.devicePixelRatio(), ExpectedRatio());
        // Halves round up: at a ratio of 1.5 the box of 34 by 35 needs 51 by 53 pixels, as 52.5
        // becomes 53.
        QCOMPARE(shown.size(), (QSizeF(34, 35) * ExpectedRatio()).toSize());
        const QImage image = Argb(shown);
        QCOMPARE(CountOpaque(image), image.width() * image.height());
        // The pixels drawn at build time are the SVG drawn at this ratio.
        QVERIFY(QFile::exists(
            QStringLiteral(":/icon/%1x%2.argb32").arg(image.width()).arg(image.height())));
        // A distance of 4 leaves room for rounding, such as one step in each channel.
        QVERIFY(LargestDistance(image, Argb(RenderSvg(IconPath, QSize(34, 35), ExpectedRatio()))) <=
                4);
    }

    // The window icon's sizes, drawn at build time: the SVG at that size.
    void iconDrawnAtBuildTimeIsTheSvg_data() {
        QTest::addColumn<int>("side");
        for (const int side : {16, 24, 32, 48, 64})
            QTest::addRow("%d", side) << side;
    }
    void iconDrawnAtBuildTimeIsTheSvg() {
        QFETCH(int, side);
        // Checked first because the icon engine falls back to drawing the SVG when the pixels are
        // absent, and the comparison below would then pass without having tested them.
        QVERIFY(QFile::exists(QStringLiteral(":/icon/%1x%1.argb32").arg(side)));
        const QImage shown = Argb(ApplicationIcon().pixmap(QSize(side, side), 1.0));
        QCOMPARE(shown.size(), QSize(side, side));
        QVERIFY(LargestDistance(shown, Argb(RenderSvg(IconPath, QSize(side, side), 1.0))) <= 4);
    }

    void shownPictureIsCentredInItsBox() {
        QLabel box;
        box.setAlignment(Qt::AlignCenter);
        box.setFixedSize(168, 62);
        ShowPicture(&box, QStringLiteral(":/pictures/c3.svg"));
        QImage grabbed = box.grab().toImage();
        grabbed.setDevicePixelRatio(1.0);
        const QImage picture = Argb(box.pixmap());
        // The picture's middle lands on the box's middle.
        const qreal dpr = ExpectedRatio();
        // Half of 168 by 62 is 84, 31, and half of the picture is 80, 20. At a ratio of 1.5 these
        // become 126, 47 in the box and 120, 30 in the picture.
        const QPoint middle(qRound(84 * dpr), qRound(31 * dpr));
        const QRgb expected = picture.pixel(qRound(80 * dpr), qRound(20 * dpr));
        QVERIFY(Distance(grabbed.pixel(middle), expected) < 24);
    }
};

int main(int argc, char *argv[]) {
    // As the program does: before the application object exists.
    RegisterResources();
    QApplication application(argc, argv);
    TestPictures test;
    // The result is zero only if no test failed, and becomes the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictures.moc"
