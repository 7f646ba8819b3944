// The window rendered at screen scales 1, 1.5 and 2: the same layout, and
// drawn for the scale rather than enlarged from scale 1. At a larger desktop
// font, in each language, it grows in proportion and cuts no text.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Renders every page at the scale, in the locale, into the folder's output.
void RenderAll(const QString &output, const QString &scale, const QString &locale) {
    // The child starts from this test's own environment, so the library and font paths it needs
    // carry over, and the four lines below replace only what must be fixed for a run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt reads this factor once, as the application starts, so each scale needs a process of its
    // own.
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // An inherited LANGUAGE list could outrank LC_ALL in the choice of translation, so it is
    // emptied.
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAVRIX_SCREENSHOTS), {output});
    // A program that cannot start also makes the wait return false. qFatal ends the whole test
    // run, so callers may take it that rendering finished.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("rendering failed: %s", process.readAllStandardError().constData());
}

// Renders every page at the scale into the folder; returns the page's image.
QImage Render(const QTemporaryDir &folder, const QString &scale, const QString &page) {
    // The subfolder is named after the scale, so images of scales 1 and 2 can share one temporary
    // folder without overwriting each other.
    const QString output = folder.filePath(scale);
    RenderAll(output, scale, QStringLiteral("C.UTF-8"));
    // A file that is absent or unreadable gives a null image of size 0 x 0, which fails the
    // callers' size or detail checks.
    return QImage(output + QStringLiteral("/page-%1.png").arg(page))
        .convertToFormat(QImage::Format_RGB32);
}

// How much fine detail the image holds: the sum of neighbouring differences.
qint64 Detail(const QImage &image) {
    // Grey levels 10, 50, 50, 20 in a row add 40 + 0 + 30 = 70. The sum grows with the number of
    // pixels, so only images of equal size can be compared.
    qint64 sum = 0;
    // Only neighbours in the same row count, and x starts at 1 because the first pixel has none to
    // its left.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x)
            sum += std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x - 1, y)));
    return sum;
}

// What the helper program printed about one opened window, as FitAt reads it. A size that was not
// printed stays at QSize's invalid -1 x -1, which no check accepts.
struct Fit {
    QSize window;
    // In the order printed, like the drawings; the tests check the count before looping, since a
    // loop over an empty list would pass.
    QList<QSize> pages;
    QList<QSize> drawings;
    QSize dialog;
    // One entry for each text reported as cut, without the "cut=" prefix. Those of the dialog
    // begin with "Dialog ".
    QStringList cuts;
};

// The window at a desktop font of that size (0: the platform's own).
Fit FitAt(const QString &points, const QString &locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAVRIX_WINDOW_FIT), {points});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("the window did not open: %s", process.readAllStandardError().constData());
    Fit fit;
    // "222x395" becomes QSize(222, 395). value() gives an empty string for a missing part, which
    // toInt turns into 0, so a malformed line cannot index out of range.
    const auto size = [](const QString &text) {
        const QStringList parts = text.split(QLatin1Char('x'));
        return QSize(parts.value(0).toInt(), parts.value(1).toInt());
    };
    // Each mid() skips exactly the prefix tested before it: "window=" is 7 characters, "page=" is
    // 5. A repeated window or dialog line replaces the earlier one, while pages, drawings and cuts
    // add up; other lines are ignored.
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("window="))
            fit.window = size(line.mid(7));
        else if (line.startsWith("page="))
            fit.pages.append(size(line.mid(5)));
        else if (line.startsWith("dialog="))
            fit.dialog = size(line.mid(7));
        else if (line.startsWith("drawing="))
            fit.drawings.append(size(line.mid(8)));
        else if (line.startsWith("cut="))
            fit.cuts.append(line.mid(4));
    }
    return fit;
}

} // namespace

// Scale, font and language are settled when a program starts, so every check here works on the
// output of a child process and this one opens no window.
class TestScale : public QObject {
    Q_OBJECT

private slots:
    // Named by the pages' codes, not by their translated tabs.
    void fileNamesAreThePagesCodesInEveryLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "C.UTF-8";
        QTest::newRow("hu") << "hu_HU.UTF-8";
        QTest::newRow("de") << "de_DE.UTF-8";
    }

    void fileNamesAreThePagesCodesInEveryLanguage() {
        QFETCH(QString, locale);
        const QTemporaryDir folder;
        RenderAll(folder.path(), QStringLiteral("1"), locale);
        QStringList files = QDir(folder.path()).entryList(QDir::Files);
        // The lists are compared item by item, so both must be in plain string order; a missing or
        // an extra file fails as well.
        files.sort();
        QCOMPARE(files, QStringList({"page-About.png", "page-C1.png", "page-C2.png", "page-C3.png",
                                     "page-C4.png", "page-C5.png", "page-D1.png", "page-D2.png",
                                     "page-D3.png", "page-L.png", "page-R1.png", "page-R2.png",
                                     "page-R3.png", "page-R4.png"}));
    }

    void keepsItsLayout_data() {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QSize>("size");
        // Each size is 222 x 395 times the scale; at 1.5 the height is 592.5, given here as 593.
        QTest::newRow("1") << "1" << QSize(222, 395);
        QTest::newRow("1.5") << "1.5" << QSize(333, 593);
        QTest::newRow("2") << "2" << QSize(444, 790);
    }

    void keepsItsLayout() {
        QFETCH(QString, scale);
        QFETCH(QSize, size);
        QTemporaryDir folder;
        // Each call of Render draws the whole set again, so a row runs the program three times.
        for (const char *page : {"R1", "C5", "About"}) {
            const QImage image = Render(folder, scale, QString::fromLatin1(page));
            // One pixel either way allows for rounding such as that of 592.5.
            QVERIFY(qAbs(image.width() - size.width()) <= 1);
            QVERIFY(qAbs(image.height() - size.height()) <= 1);
        }
    }

    void growsWithTheFontAndCutsNoText_data() {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("locale");
        // Four font sizes in three locales make twelve rows. "0" is named "default" and is the one
        // held to exact sizes.
        for (const char *points : {"0", "10", "11", "12"})
            for (const char *locale : {"C.UTF-8", "hu_HU.UTF-8", "de_DE.UTF-8"})
                QTest::addRow("%s pt, %s", *points == '0' ? "default" : points, locale)
                    << points << locale;
    }

    void growsWithTheFontAndCutsNoText() {
        QFETCH(QString, points);
        QFETCH(QString, locale);
        const Fit fit = FitAt(points, locale);
        QVERIFY2(fit.cuts.isEmpty(), qPrintable(fit.cuts.join("; ")));
        QCOMPARE(fit.pages.size(), 14);
        QCOMPARE(fit.drawings.size(), 13);
        if (points == "0") { // exactly as laid out
            QCOMPARE(fit.window, QSize(222, 395));
            for (const QSize &page : fit.pages)
                QCOMPARE(page, QSize(196, 314));
            for (const QSize &drawing : fit.drawings)
                QCOMPARE(drawing, QSize(160, 40));
            // The growth checks below cannot hold here: 222 / 222 is 1, not above 1.05.
            return;
        }
        // The window's width sets the growth that all else is measured by. A width of 244 gives
        // about 1.10, so a page should be about 215 wide (196 x 1.10).
        const double wider = fit.window.width() / 222.0;
        QVERIFY2(wider > 1.05, qPrintable(QString::number(wider)));
        QVERIFY(qAbs(fit.window.height() / 395.0 - wider) < 0.01);
        for (const QSize &page : fit.pages) {
            QVERIFY(qAbs(page.width() / 196.0 - wider) < 0.02);
            QVERIFY(qAbs(page.height() / 314.0 - wider) < 0.02);
        }
        // The drawings grow with the window, not stay at 160 x 40.
        for (const QSize &drawing : fit.drawings) {
            // The tolerance widens as the length shrinks, since one pixel weighs more: 0.03 of 160
            // is 4.8 pixels, and 0.05 of 40 is 2.
            QVERIFY2(
                qAbs(drawing.width() / 160.0 - wider) < 0.03,
                qPrintable(QStringLiteral("%1 x %2").arg(drawing.width()).arg(drawing.height())));
            QVERIFY(qAbs(drawing.height() / 40.0 - wider) < 0.05);
        }
    }

    // Ctrl+K's dialog as it opens and with the codes whose details run
    // longest: its placeholder, line and details whole.
    void printedCodeDialogFitsItsText_data() {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("locale");
        for (const char *points : {"9", "14"})
            for (const char *locale : {"C.UTF-8", "hu_HU.UTF-8", "de_DE.UTF-8"})
                QTest::addRow("%s pt, %s", points, locale) << points << locale;
    }

    void printedCodeDialogFitsItsText() {
        QFETCH(QString, points);
        QFETCH(QString, locale);
        const Fit fit = FitAt(points, locale);
        // Cuts in the window itself are left out here; only the dialog is judged at these sizes.
        const QStringList cuts = fit.cuts.filter(QRegularExpression(QStringLiteral("^Dialog ")));
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join("; ")));
        QVERIFY(fit.dialog.width() >= 360);
    }

    void growsMoreWithALargerFont() {
        const int at10 = FitAt("10", "C.UTF-8").window.width();
        const int at11 = FitAt("11", "C.UTF-8").window.width();
        const int at12 = FitAt("12", "C.UTF-8").window.width();
        // The comparisons are strict, so a font size that leaves the width unchanged fails.
        QVERIFY(222 < at10 && at10 < at11 && at11 < at12);
    }

    // At scale 2 the text, pictures, icon and samples are drawn anew: more
    // fine detail than the scale-1 image enlarged twice.
    void isSharpAtScaleTwo_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("R1") << "R1";
        QTest::newRow("C2") << "C2";
        QTest::newRow("About") << "About";
    }

    void isSharpAtScaleTwo() {
        QFETCH(QString, page);
        QTemporaryDir folder;
        const QImage one = Render(folder, QStringLiteral("1"), page);
        const QImage two = Render(folder, QStringLiteral("2"), page);
        // Both images must have the same number of pixels for Detail to compare them, hence the
        // exact size without regard to aspect ratio.
        const QImage enlarged =
            one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // If the enlarged image scores 1000, the one drawn at scale 2 must score more than 1200.
        QVERIFY2(
            Detail(two) > Detail(enlarged) * 1.2,
            qPrintable(QStringLiteral("%1 against %2").arg(Detail(two)).arg(Detail(enlarged))));
    }
};

QTEST_GUILESS_MAIN(TestScale)
#include "tst_scale.moc"
