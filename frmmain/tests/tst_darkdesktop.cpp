// Every page rendered with a dark palette, as a dark desktop colour scheme
// hands it over: the contrast of the pictures' leads and band numbers, of
// the About page's addresses and of the black sample's outline, measured.
#include "windowdriver.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace {

constexpr int AboutPage = 13;

// The WCAG's relative luminance and contrast ratio.
double Luminance(const QColor &colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// As Plasma's Breeze Dark hands it over, and a plain dark palette whose link
// colour is left at Qt's blue.
QPalette BreezeDark() {
    QPalette palette(QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    palette.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    palette.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    palette.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e, 0x71, 0x75));
    return palette;
}

QPalette PlainDark() {
    QPalette palette(QColor(0x20, 0x20, 0x20), QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Link, QColor(0, 0, 0xff));
    return palette;
}

// As the desktop hands a new palette over: the widgets learn of it from
// the event queue.
void UsePalette(const QPalette &palette) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

// The pixel of the region that stands out most from the ground.
double StrongestContrast(const QImage &image, QRect region, const QColor &ground) {
    double strongest = 1;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            strongest = std::max(strongest, Contrast(image.pixelColor(x, y), ground));
    return strongest;
}

// Where a drawing's point lands in the window: each is drawn at its own
// 160 x 40 size, centred in its box.
QPoint InWindow(const QWidget &form, const QLabel *box, QPointF svgPoint) {
    const QPoint offset((box->width() - 160) / 2, (box->height() - 40) / 2);
    return box->mapTo(&form, offset + svgPoint.toPoint());
}

} // namespace

class TestDarkDesktop : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    void cleanup() {
        UsePalette(QApplication::style()->standardPalette());
        WindowTest::cleanup();
    }

    void leadsAndNumbersReadOnEveryPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QPointF>("lead");   // a point on a lead, in the drawing
        QTest::addColumn<QPointF>("number"); // a band number's anchor; none on C5
        const QPointF none(-1, -1);
        QTest::newRow("R1") << 0 << "Image4" << QPointF(20, 25) << QPointF(45.5, 11);
        QTest::newRow("R2") << 1 << "Image5" << QPointF(20, 25) << QPointF(45.5, 11);
        QTest::newRow("R3") << 2 << "Image6" << QPointF(20, 25) << QPointF(45.5, 11);
        QTest::newRow("R4") << 3 << "Image7" << QPointF(20, 25) << QPointF(45.5, 11);
        QTest::newRow("C1") << 4 << "Image14" << QPointF(73, 35) << QPointF(60, 19);
        QTest::newRow("C2") << 5 << "Image8" << QPointF(9, 25) << QPointF(24, 12);
        QTest::newRow("C3") << 6 << "Image15" << QPointF(43, 20) << QPointF(42, 15);
        QTest::newRow("C4") << 7 << "Image16" << QPointF(73, 35) << QPointF(53, 18);
        QTest::newRow("C5") << 8 << "Image9" << QPointF(72, 35) << none;
        QTest::newRow("D1") << 9 << "Image10" << QPointF(45, 24) << QPointF(52.5, 19);
        QTest::newRow("D2") << 10 << "Image11" << QPointF(45, 24) << QPointF(52.5, 19);
        QTest::newRow("D3") << 11 << "Image12" << QPointF(45, 24) << QPointF(52.5, 19);
        QTest::newRow("L") << 12 << "Image13" << QPointF(45, 24) << QPointF(49, 19);
    }

    void leadsAndNumbersReadOnEveryPage() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QPointF, lead);
        QFETCH(QPointF, number);
        driver->turnTo(page);
        auto *picture = driver->find<QLabel>(qPrintable(box));

        // On the light palette the drawing stands on the page's own ground,
        // its lead black where the test looks for it.
        QImage light = form->grab().toImage();
        const QColor pageGround = light.pixelColor(picture->mapTo(form.get(), QPoint(1, 1)));
        QCOMPARE(pageGround, light.pixelColor(picture->mapTo(form.get(), QPoint(1, -3))));
        QVERIFY(Luminance(light.pixelColor(InWindow(*form, picture, lead))) < 0.01);

        for (const QPalette &dark : {BreezeDark(), PlainDark()}) {
            UsePalette(dark);
            const QImage image = form->grab().toImage();
            const QColor ground = image.pixelColor(picture->mapTo(form.get(), QPoint(1, 1)));
            const QPoint leadPixel = InWindow(*form, picture, lead);
            QVERIFY2(Contrast(image.pixelColor(leadPixel), ground) >= 4.5,
                     qPrintable(QStringLiteral("lead %1").arg(
                         Contrast(image.pixelColor(leadPixel), ground))));
            if (number.x() >= 0) {
                const QPoint anchor = InWindow(*form, picture, number);
                const QRect glyph(anchor.x() - 4, anchor.y() - 9, 9, 9);
                QVERIFY2(
                    StrongestContrast(image, glyph, ground) >= 4.5,
                    qPrintable(
                        QStringLiteral("number %1").arg(StrongestContrast(image, glyph, ground))));
            }
            // The rest of the page is the desktop's.
            QCOMPARE(image.pixelColor(2, 2), dark.color(QPalette::Window));
        }
        UsePalette(QApplication::style()->standardPalette());
        QCOMPARE(form->grab().toImage().pixelColor(picture->mapTo(form.get(), QPoint(1, 1))),
                 pageGround);
    }

    void theAddressesReadOnEveryPalette() {
        QCOMPARE(driver->pageControl()->currentIndex(), AboutPage);
        const QPalette light = QApplication::style()->standardPalette();
        for (const QPalette &palette : {light, BreezeDark(), PlainDark()}) {
            UsePalette(palette);
            const QImage image = form->grab().toImage();
            for (const char *name : {"Label32", "Label33"}) {
                auto *label = driver->find<QLabel>(name);
                const QRect area(label->mapTo(form.get(), QPoint(0, 0)), label->size());
                const QColor ground = palette.color(QPalette::Window);
                QVERIFY2(StrongestContrast(image, area, ground) >= 4.5, name);
                const QColor ink = label->palette().color(QPalette::WindowText);
                QVERIFY2(ink.blue() > ink.red() && ink.blue() > ink.green(), "still blue");
            }
        }
        UsePalette(light);
        QCOMPARE(driver->find<QLabel>("Label32")->palette().color(QPalette::WindowText),
                 QColor(0, 0, 0xff)); // the form's own blue where it reads
    }

    void theBlackSampleKeepsItsOutline() {
        const QIcon black = driver->box("ComboBox31")->itemIcon(0);
        for (const QColor ground :
             {BreezeDark().color(QPalette::Base), QColor(0x20, 0x20, 0x20), QColor(0, 0, 0)}) {
            QPixmap sample(16, 16);
            sample.fill(ground);
            {
                QPainter painter(&sample);
                black.paint(&painter, sample.rect());
            }
            const QImage image = sample.toImage();
            const QColor outline = image.pixelColor(1, 8);
            QCOMPARE(image.pixelColor(8, 8), QColor(0, 0, 0));
            QVERIFY2(Contrast(outline, ground) >= 3, qPrintable(ground.name()));
            QVERIFY(Contrast(outline, QColor(0, 0, 0)) >= 3);
        }
    }

    // On a highlighted row too, the empty frame of "no band" shows: along its
    // top edge some pixel stands out from the row's ground.
    void theNoBandFrameShowsOnEveryRow() {
        QComboBox *suffix = driver->box("ComboBox37"); // D1's suffix letter
        QCOMPARE(suffix->itemText(9), "no band");
        const QIcon noBand = suffix->itemIcon(9);
        const QColor grounds[] = {
            QApplication::palette().color(QPalette::Highlight), // Fusion's
            BreezeDark().color(QPalette::Highlight),
            QColor(0x78, 0x78, 0x78), // a highlight as gray as a plain outline
            QColor(0xff, 0xff, 0xff),
            BreezeDark().color(QPalette::Base),
        };
        for (const QColor &ground : grounds)
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
                QPixmap sample(16, 16);
                sample.fill(ground);
                {
                    QPainter painter(&sample);
                    noBand.paint(&painter, sample.rect(), Qt::AlignCenter, mode);
                }
                const QImage image = sample.toImage();
                QVERIFY2(StrongestContrast(image, QRect(4, 2, 9, 1), ground) >= 3,
                         qPrintable(ground.name()));
                QCOMPARE(image.pixelColor(8, 8), ground); // still empty inside
            }
    }
};

QTEST_MAIN(TestDarkDesktop)
#include "tst_darkdesktop.moc"
