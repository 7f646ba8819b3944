// Ctrl+Plus, Ctrl+Minus and Ctrl+0 zoom the window as a larger font does:
// the window, its pages and its drawings grow in proportion, the page and
// choices stay, 100 % is exactly the window as laid out, and the zoom is
// there again at the next start.
#include "frmmain/frmmain.h"
#include "frmmain/tform1.h"
#include "frmmain/zoom.h"
#include "windowdriver.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using tavrix::frmmain::TForm1;
using tavrix::frmmain::Zoom;
using tavrix::test::WindowDriver;

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(settingsHome.isValid());
        // The user's own settings are never read nor written here.
        qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
        tavrix::frmmain::InitializeModule();
        desktopFont = QApplication::font();
    }

    void init() {
        QSettings(QStringLiteral("Tavrix"), QStringLiteral("Tavrix")).clear();
        QApplication::setFont(desktopFont);
        open();
    }

    void cleanup() { zoom.reset(); }

    void opensAsLaidOut() {
        QCOMPARE(zoom->Percent(), 100);
        QCOMPARE(window().size(), QSize(222, 395));
        QCOMPARE(picture("Image4").width(), 160);
    }

    // Each step larger than the one before, in proportion, pages and
    // drawings with it; back down by the same steps to the same sizes.
    void growsByStepsAndShrinksBack() {
        QList<QSize> sizes{window().size()};
        for (int step = 1; step < 4; ++step) {
            press(Qt::Key_Plus);
            const QSize size = window().size();
            QVERIFY2(size.width() > sizes.back().width(), qPrintable(QString::number(step)));
            const double wider = size.width() / 222.0;
            QVERIFY(qAbs(size.height() / 395.0 - wider) < 0.01);
            const QWidget *page = driver().pageControl()->currentWidget();
            QVERIFY(qAbs(page->width() / 196.0 - wider) < 0.02);
            QVERIFY(qAbs(page->height() / 314.0 - wider) < 0.02);
            const QSize drawing = picture("Image4");
            QVERIFY2(qAbs(drawing.width() / 160.0 - wider) < 0.03,
                     qPrintable(QStringLiteral("%1 x %2 in a window %3 wider")
                                    .arg(drawing.width())
                                    .arg(drawing.height())
                                    .arg(wider)));
            QVERIFY(qAbs(drawing.height() / 40.0 - wider) < 0.05);
            sizes.append(size);
        }
        QCOMPARE(zoom->Percent(), 150);
        for (int step = 2; step >= 0; --step) {
            press(Qt::Key_Minus);
            QCOMPARE(window().size(), sizes[step]);
        }
        QCOMPARE(zoom->Percent(), 100);
        // Not below the window as laid out.
        press(Qt::Key_Minus, false);
        QCOMPARE(window().size(), QSize(222, 395));
    }

    // A larger desktop font and the zoom give the same window.
    void growsAsALargerFontDoes() {
        press(Qt::Key_Equal); // the unshifted key of plus
        QCOMPARE(zoom->Percent(), 110);
        const QSize zoomed = window().size();
        zoom.reset();
        QSettings(QStringLiteral("Tavrix"), QStringLiteral("Tavrix")).clear();
        QFont larger = desktopFont;
        larger.setPointSizeF(desktopFont.pointSizeF() * 1.1);
        QApplication::setFont(larger);
        const TForm1 atTheFont;
        QCOMPARE(atTheFont.size(), zoomed);
    }

    void ctrlZeroGoesBackToTheWindowAsLaidOut() {
        press(Qt::Key_Plus);
        press(Qt::Key_Plus);
        QVERIFY(window().width() > 222);
        press(Qt::Key_0);
        QCOMPARE(zoom->Percent(), 100);
        QCOMPARE(window().size(), QSize(222, 395));
        QCOMPARE(QApplication::font(), desktopFont);
    }

    void keepsThePageAndTheChoices() {
        driver().turnTo(1);
        driver().choose(std::to_array({"ComboBox31", "ComboBox30", "ComboBox26", "ComboBox21"}),
                        std::to_array({4, 7, 4, 1}));
        driver().clickOk();
        const QString line = driver().text("Label3");
        QVERIFY(!line.isEmpty());
        driver().box("ComboBox30")->setFocus();
        press(Qt::Key_Plus);
        QCOMPARE(driver().pageControl()->currentIndex(), 1);
        QCOMPARE(driver().box("ComboBox31")->currentIndex(), 4);
        QCOMPARE(driver().box("ComboBox30")->currentIndex(), 7);
        QCOMPARE(driver().box("ComboBox26")->currentIndex(), 4);
        QCOMPARE(driver().box("ComboBox21")->currentIndex(), 1);
        QCOMPARE(driver().text("Label3"), line);
        QCOMPARE(window().focusWidget(), driver().box("ComboBox30"));
    }

    void isRememberedAtTheNextStart() {
        press(Qt::Key_Plus);
        press(Qt::Key_Plus);
        const QSize zoomed = window().size();
        zoom.reset();
        QApplication::setFont(desktopFont);
        open();
        QCOMPARE(zoom->Percent(), 125);
        QCOMPARE(window().size(), zoomed);
        press(Qt::Key_0);
        zoom.reset();
        QApplication::setFont(desktopFont);
        open();
        QCOMPARE(window().size(), QSize(222, 395));
    }

    // Only steps are read back: anything else is the window as laid out.
    void aStrangeSettingIsNoZoom() {
        zoom.reset();
        QSettings(QStringLiteral("Tavrix"), QStringLiteral("Tavrix"))
            .setValue(QStringLiteral("window/zoom"), 5000);
        open();
        QCOMPARE(zoom->Percent(), 100);
        QCOMPARE(window().size(), QSize(222, 395));
    }

private:
    void open() {
        zoom = std::make_unique<Zoom>();
        window().show();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    TForm1 &window() const { return zoom->Window(); }
    WindowDriver driver() const { return WindowDriver(window()); }

    // The logical size of the page's drawing, once its page is shown.
    QSize picture(const char *name) {
        const int page =
            name == QByteArrayView("Image4") ? 0 : driver().pageControl()->currentIndex();
        if (driver().pageControl()->currentIndex() != page)
            driver().turnTo(page);
        const QPixmap pixmap = driver().find<QLabel>(name)->pixmap();
        return (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
    }

    // Ctrl and the key, in the window; a new window shows once it zooms.
    void press(Qt::Key key, bool zooms = true) {
        QSignalSpy replaced(zoom.get(), &Zoom::windowReplaced);
        QTest::keyClick(&window(), key, Qt::ControlModifier);
        QCOMPARE(replaced.size(), zooms ? 1 : 0);
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    QTemporaryDir settingsHome;
    QFont desktopFont;
    std::unique_ptr<Zoom> zoom;
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
