// The photo dialog as a user reaches it: Ctrl+O and the file dialog, a
// dropped file, a pasted image; the readings by arrow keys, Enter to set
// the bands on their page, Escape, and the two ends marked by clicks. The
// photos are drawn here and saved as the files a camera would give.
#include "photo/tests/render.h"
#include "windowdriver.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using namespace tavrix::codes;
using namespace tavrix::photo::test;

// The expected texts follow the language the test is started in. An LC_ALL such as hu_HU.UTF-8
// selects the Hungarian ones; anything else, or no LC_ALL, the English ones.
bool Hungarian() {
    return qEnvironmentVariable("LC_ALL").startsWith(QLatin1StringView("hu"));
}

// Picks the expected text for the running language. The accented letters are decoded as UTF-8, so
// this source file must be saved as UTF-8.
QString Tr(const char *english, const char *hungarian) {
    return QString::fromUtf8(Hungarian() ? hungarian : english);
}

constexpr int AboutPage = 13;
constexpr std::uint32_t Beige = 0xd8c39a;
constexpr std::uint32_t MetalBlue = 0x6fa8dc;

Part Lying(double x, double y, double degrees, std::uint32_t body, std::vector<PaintedBand> bands,
           double length) {
    return {x, y, length, length * 0.32, degrees, body, std::move(bands)};
}

// The first number of a band is its place along the body. The first three are 0.14 apart and the
// last stands 0.32 away from them, as a tolerance band does.
const Part YellowVioletRedGold =
    Lying(320, 200, 0, Beige, {{0.2, Yellow}, {0.34, Viola}, {0.48, Red}, {0.8, Gold}}, 240);
const Part BrownBlackBlackRedBrown =
    Lying(320, 200, 0, MetalBlue,
          {{0.17, Brown}, {0.29, Black}, {0.41, Black}, {0.53, Red}, {0.82, Brown}}, 240);

// Turns the rendered bytes into an image that owns its pixels. QImage built on a buffer does not
// copy it, so without copy() the result would point into rgb, which is gone on return. The bytes
// per line are given because the rows are packed, while QImage would otherwise expect each row to
// start at a multiple of four bytes.
QImage Photo(const Scene &scene) {
    const std::vector<std::uint8_t> rgb = Render(scene);
    return QImage(rgb.data(), scene.width, scene.height, qsizetype(scene.width) * 3,
                  QImage::Format_RGB888)
        .copy();
}

Scene Alone(const Part &part) {
    Scene scene;
    scene.parts = {part};
    scene.noise = 4;
    return scene;
}

// CRC-32 of PNG chunks, bit by bit.
quint32 Crc(const QByteArray &bytes) {
    // The PNG form of the checksum: the register starts with all bits set, takes each byte from
    // its lowest bit up, and is inverted at the end. Changing one of these steps gives a CRC that
    // PNG readers reject.
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        // Where char is signed, a byte such as 0x89 would widen to 0xffffff89 and upset the upper
        // bits; the cast prevents that.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320 : crc >> 1;
    }
    return ~crc;
}

// PNG stores numbers with the highest byte first: 5001, which is 0x1389, is appended as 00 00 13
// 89.
void AppendBigEndian(QByteArray &bytes, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(value >> shift & 0xff));
}

// Its length, its type and data, and their CRC.
void AppendChunk(QByteArray &png, const QByteArray &chunk) {
    // chunk begins with its four-letter type, which the length field leaves out but the CRC
    // covers. The header chunk below has 4 + 8 + 5 = 17 bytes, so its length is written as 13.
    AppendBigEndian(png, quint32(chunk.size() - 4));
    png.append(chunk);
    AppendBigEndian(png, Crc(chunk));
}

// A PNG's signature and header, and the file cut short after them: it says its size and has no
// pixels.
QByteArray PngHeader(quint32 width, quint32 height) {
    QByteArray chunk("IHDR");
    AppendBigEndian(chunk, width);
    AppendBigEndian(chunk, height);
    // The length is passed because the data holds zero bytes, at which a plain C string would end.
    chunk.append("\x08\x02\x00\x00\x00", 5); // eight-bit RGB
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, chunk);
    // A well-formed chunk with a right CRC but just two bytes of data. The size can be read from
    // the header, while decoding the pixels has to fail.
    AppendChunk(png, QByteArray("IDAT\x78\x9c", 6)); // where the pixels would begin
    return png;
}

} // namespace

// The form and the driver come from the base class. Most tests make a file with Saved or Written,
// hand it to OpenWithCtrlO or Drop, and then look at the dialog's status line and readings; those
// that press Enter also look at the page that was set.
class TestPhotoReader : public tavrix::test::WindowTest {
    Q_OBJECT

    QTemporaryDir folder;

    // Looks the dialog up anew on each call. Tests that expect no dialog ask form->findChild
    // instead and check for null.
    QDialog *Dialog() const { return driver->find<QDialog>("PhotoDialog"); }
    QListWidget *Readings() const { return driver->find<QListWidget>("PhotoReadings"); }
    QString Status() const { return driver->text("PhotoStatus"); }

    // With no format given, QImage takes it from the suffix of the name, so "four.png" and
    // "four.jpg" give different files from one image. The helper returns a value, and the QVERIFY
    // macros leave with a plain return, so a failure here ends the program through qFatal.
    QString Saved(const QImage &image, const char *name) const {
        QString path = folder.filePath(QLatin1StringView(name));
        if (!image.save(path, nullptr, 90))
            qFatal("cannot save %s", name);
        return path;
    }

    // Writes the bytes as they are, whatever the suffix promises, for files that QImage would not
    // save. The file is closed when the function returns, so its contents are on disk before the
    // path is used.
    QString Written(const QByteArray &bytes, const char *name) const {
        QString path = folder.filePath(QLatin1StringView(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", name);
        return path;
    }

    // Ctrl+O, then the path typed into the file dialog and Enter. The
    // dialog's own window is waited for: the window it belongs to counts as
    // active too.
    void OpenWithCtrlO(const QString &path) const {
        // The key goes to the widget that has the focus, as a user's would, and so tests that the
        // shortcut works from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QFileDialog *files = nullptr;
        // Retried because the file dialog may open a moment after the key press. The cast gives
        // null for no window or another one, and the assignment keeps the dialog for the steps
        // below.
        QTRY_VERIFY((files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        QCOMPARE(files->objectName(), "PhotoFileDialog");
        // This is the name of the line edit inside Qt's own file dialog. A native dialog of the
        // platform has no such widget, and the check below would fail.
        auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // Typing before the field has the focus could send the path elsewhere.
        QTRY_COMPARE(QApplication::focusWidget(), name);
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(Dialog()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), Dialog());
    }

    QStringList ReadingTexts() const {
        QStringList texts;
        for (int row = 0; row < Readings()->count(); ++row)
            texts.append(Readings()->item(row)->text());
        return texts;
    }

    // Where a pixel of the photo shows in the view: fitted and centred.
    static QPoint InView(const QWidget *view, QSize photo, QPointF pixel) {
        const QSizeF fitted = QSizeF(photo).scaled(QSizeF(view->size()), Qt::KeepAspectRatio);
        const double zoom = fitted.width() / photo.width();
        return QPointF((view->width() - fitted.width()) / 2 + pixel.x() * zoom,
                       (view->height() - fitted.height()) / 2 + pixel.y() * zoom)
            .toPoint();
    }

private slots:
    // The files are saved while the rows are built, and a row carries just the path. The expected
    // reading ends in "; " so that the whole value is compared, and not a longer one that merely
    // begins alike; what follows it in the list is left open.
    void enterSetsTheBestReadingOnItsPage_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("best");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("resultLabel");
        QTest::addColumn<QString>("line");
        const QImage four = Photo(Alone(YellowVioletRedGold));
        const QImage five = Photo(Alone(BrownBlackBlackRedBrown));
        QTest::newRow("PNG, four bands") << Saved(four, "four.png")
                                         << Tr("R2: yellow, viola, red, gold = 4.70 kohm +/- 5%; ",
                                               "R2: sárga, lila, piros, arany = 4.70 kohm +/- 5%; ")
                                         << 1 << "Label46"
                                         << "  4.70 kohm +/- 5%";
        QTest::newRow("JPEG, four bands")
            << Saved(four, "four.jpg")
            << Tr("R2: yellow, viola, red, gold = 4.70 kohm +/- 5%; ",
                  "R2: sárga, lila, piros, arany = 4.70 kohm +/- 5%; ")
            << 1 << "Label46"
            << "  4.70 kohm +/- 5%";
        // Decoded at reduced size: far larger than the view shows.
        Scene large = Alone(Lying(1200, 750, 0, Beige,
                                  {{0.2, Yellow}, {0.34, Viola}, {0.48, Red}, {0.8, Gold}}, 900));
        // The part is centred at (1200, 750), the middle of this larger scene, so the size has to
        // be changed together with the position.
        large.width = 2400;
        large.height = 1500;
        QTest::newRow("JPEG of 2400 x 1500, four bands")
            << Saved(Photo(large), "large.jpg")
            << Tr("R2: yellow, viola, red, gold = 4.70 kohm +/- 5%; ",
                  "R2: sárga, lila, piros, arany = 4.70 kohm +/- 5%; ")
            << 1 << "Label46"
            << "  4.70 kohm +/- 5%";
        QTest::newRow("JPEG, five bands on a blue body")
            << Saved(five, "five.jpg")
            << Tr("R3: brown, black, black, red, brown = 10.00 kohm +/- 1%; ",
                  "R3: barna, fekete, fekete, piros, barna = 10.00 kohm +/- 1%; ")
            << 2 << "Label7"
            << " 10.00 kohm +/- 1%";
    }

    void enterSetsTheBestReadingOnItsPage() {
        QFETCH(QString, file);
        QFETCH(QString, best);
        QFETCH(int, page);
        QFETCH(QString, resultLabel);
        QFETCH(QString, line);
        OpenWithCtrlO(file);
        QCOMPARE(Dialog()->windowTitle(), Tr("Read from a photo", "Olvasás fényképről"));
        // The arrow keys and Enter below are meant for the list, so it must get the focus by
        // itself, without a click.
        QTRY_COMPARE(QApplication::focusWidget(), Readings());
        const QStringList texts = ReadingTexts();
        // The Down key below needs a second row to move to.
        QVERIFY2(texts.size() >= 2, qPrintable(texts.join('\n')));
        QVERIFY2(texts.front().startsWith(best), qPrintable(texts.join('\n')));
        QCOMPARE(Readings()->currentRow(), 0);
        QCOMPARE(Readings()->accessibleName(),
                 Tr("Readings, most likely first", "Olvasatok, a legvalószínűbb elöl"));
        // The rows mix parts of four and five bands, so either beginning is accepted; the reading
        // itself has been compared above.
        QVERIFY(Status().startsWith(Tr("4 bands", "4 sáv")) ||
                Status().startsWith(Tr("5 bands", "5 sáv")));
        // Down and back up, as a user looking through them.
        QTest::keyClick(Readings(), Qt::Key_Down);
        QCOMPARE(Readings()->currentRow(), 1);
        QTest::keyClick(Readings(), Qt::Key_Up);
        QTest::keyClick(Readings(), Qt::Key_Return);
        QVERIFY(!Dialog()->isVisible());
        QCOMPARE(driver->pageControl()->currentIndex(), page);
        // Nobody has pressed OK on the page: taking a reading must set the bands and also write
        // the decoded line.
        QCOMPARE(driver->text(qPrintable(resultLabel)), line);
        // With the dialog gone, the main window has to become active again before it can have a
        // focus widget; the focus then belongs on the tabs.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(QApplication::focusWidget(), driver->pageControl()->tabBar());
    }

    // Checks the boxes themselves and not just the line. They are those of page R2 in band order.
    // Red is item 4 in the third box because silver and gold stand before the digits there; in the
    // first box item 4 is yellow.
    void theBandsAreSetOneByOne() {
        OpenWithCtrlO(Saved(Photo(Alone(YellowVioletRedGold)), "bands.png"));
        QTest::keyClick(Readings(), Qt::Key_Return);
        QCOMPARE(driver->pageControl()->currentIndex(), 1);
        QCOMPARE(driver->box("ComboBox31")->currentIndex(), 4); // yellow
        QCOMPARE(driver->box("ComboBox30")->currentIndex(), 7); // viola
        QCOMPARE(driver->box("ComboBox26")->currentIndex(), 4); // red: x100
        QCOMPARE(driver->box("ComboBox21")->currentIndex(), 1); // gold: 5 %
    }

    void aFileThatCannotBeReadChangesNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // The suffix says PNG and the contents are plain text, so the file has to be refused by
        // what is in it.
        QTest::newRow("text") << Written("472 ohm\n", "notes.png")
                              << Tr("notes.png is not an image file this program can read.",
                                    "A(z) notes.png nem olyan képfájl, amelyet ez a program "
                                    "olvasni tud.");
        QTest::newRow("1x1") << Saved(QImage(1, 1, QImage::Format_RGB888), "dot.png")
                             << Tr("dot.png has 1 × 1 pixels: too few to find a part on.",
                                   "A(z) dot.png mérete 1 × 1 képpont: túl kevés ahhoz, hogy "
                                   "alkatrészt találjon rajta.");
        // Refused by its header: decoding it would fail otherwise.
        QTest::newRow("over 50 megapixels")
            << Written(PngHeader(10000, 5001), "huge.png")
            << Tr("huge.png has 10000 × 5001 pixels: photos of up to 50 megapixels are read.",
                  "A(z) huge.png mérete 10000 × 5001 képpont: legfeljebb 50 megapixeles "
                  "fényképek olvashatók.");
        // The size is acceptable here, so the header passes and it is the decoding that fails,
        // with a message of its own.
        QTest::newRow("cut short")
            << Written(PngHeader(640, 400), "cut.png")
            << Tr("cut.png cannot be decoded: the file may be damaged or cut short.",
                  "A(z) cut.png nem dekódolható: a fájl sérült vagy csonka lehet.");
    }

    void aFileThatCannotBeReadChangesNothing() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        // Brings page R2 into a state that differs from its start: first band red, line decoded.
        // The checks at the end can then tell an untouched page from one that was reset.
        driver->turnTo(1);
        driver->choose(driver->box("ComboBox31"), 2);
        driver->clickOk();
        const QString before = driver->text("Label46");
        OpenWithCtrlO(file);
        QCOMPARE(Status(), message);
        QCOMPARE(Readings()->count(), 0);
        // With no readings there is nothing to apply, so the button is off, and Enter must neither
        // close the dialog nor set bands. Escape still closes it.
        QVERIFY(!driver->find<QPushButton>("PhotoApply")->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(Dialog()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Dialog()->isVisible());
        QCOMPARE(driver->pageControl()->currentIndex(), 1);
        QCOMPARE(driver->box("ComboBox31")->currentIndex(), 2);
        QCOMPARE(driver->text("Label46"), before);
    }

    // Red, green, blue and white quarters, stored 64 by 32 in a PNG whose
    // eXIf chunk says to turn it a quarter clockwise: shown 32 by 64, blue
    // at the top left, red at the top right, white at the bottom left;
    // unless more chunks than a photo has come before it, when it is not
    // looked for.
    void aPngIsTurnedAsItsExifSays_data() {
        QTest::addColumn<int>("chunksBefore");
        QTest::addColumn<QSize>("shownSize");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("topRight");
        QTest::addColumn<QColor>("bottomLeft");
        // Turning clockwise brings the stored bottom left corner to the top left, the stored top
        // left to the top right, and the stored bottom right to the bottom left.
        QTest::newRow("eXIf first")
            << 0 << QSize(32, 64) << QColor(Qt::blue) << QColor(Qt::red) << QColor(Qt::white);
        // Here the picture is expected as it is stored, so size and corners are those of the
        // unturned image.
        QTest::newRow("eXIf after 1000 chunks")
            << 1000 << QSize(64, 32) << QColor(Qt::red) << QColor(Qt::green) << QColor(Qt::blue);
    }

    void aPngIsTurnedAsItsExifSays() {
        QFETCH(int, chunksBefore);
        QFETCH(QSize, shownSize);
        QImage quarters(64, 32, QImage::Format_RGB32);
        quarters.fill(Qt::blue);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                quarters.setPixel(
                    x, y,
                    (y < 16 ? (x < 32 ? 0xff0000 : 0x00ff00) : (x < 32 ? 0x0000ff : 0xffffff)) |
                        0xff000000);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        quarters.save(&buffer, "PNG");
        QByteArray exif("eXIf");
        // The length of 26 is given because the block is full of zero bytes.
        exif.append("MM\x00\x2a\x00\x00\x00\x08\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06"
                    "\x00\x00\x00\x00\x00\x00",
                    26);
        // 33 bytes are the 8 of the signature and the header chunk's 4 for length, 4 for type, 13
        // of data and 4 for CRC. The new chunks go in right after it, ahead of the pixels; the
        // rest of the file follows unchanged.
        QByteArray turned = png.left(33); // the signature and the header
        for (int i = 0; i < chunksBefore; ++i)
            AppendChunk(turned, QByteArray("tEXta\0b", 7));
        AppendChunk(turned, exif);
        turned.append(png.mid(33));
        OpenWithCtrlO(Written(turned, "turned.png"));
        QWidget *view = driver->find("PhotoView");
        const QImage shown = view->grab().toImage();
        const auto at = [&](QPointF pixel) {
            // InView counts in the widget's units, while the grabbed image has real screen pixels.
            // On a display with ratio 2 the point (10, 20) is pixel (20, 40).
            return shown.pixelColor(InView(view, shownSize, pixel) * shown.devicePixelRatio());
        };
        // Samples lie four photo pixels in from the edges, well inside the quarters, whose shorter
        // side is 16, so blending at the borders does not reach them.
        const double right = shownSize.width() - 4, bottom = shownSize.height() - 4;
        // QTEST compares with the column of that name in the current row.
        QTEST(at({4, 4}), "topLeft");
        QTEST(at({right, 4}), "topRight");
        QTEST(at({4, bottom}), "bottomLeft");
    }

    // A white picture with a clear hole the shape of a body, black under
    // it: the hole is plain ground, no part.
    void aClearAreaIsNoPart() {
        // The hole is 240 x 80, close to the shape of the bodies drawn above. Its pixels are black
        // with zero opacity, so code that ignored the opacity would see a dark body on white. The
        // file is a PNG because JPEG cannot store transparency.
        QImage picture(640, 400, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        for (int y = 160; y < 240; ++y)
            for (int x = 200; x < 440; ++x)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
        OpenWithCtrlO(Saved(picture, "clear.png"));
        QCOMPARE(Status(), Tr("No part found on the photo: click the two ends of its body.",
                              "Nincs alkatrész a fényképen: kattintson a teste két végére."));
        QCOMPARE(Readings()->count(), 0);
    }

    // Two parts: the larger one is read first; two clicks at the smaller
    // one's ends read that one.
    void twoClicksMarkTheEnds() {
        // The blue part is 150 long and the beige one 220, so the first reading must come from the
        // beige one, page R2. The clicks then have to bring up the blue one, page R3, which cannot
        // be mistaken for it.
        Scene scene;
        scene.parts = {
            Lying(460, 290, 20, MetalBlue,
                  {{0.17, Brown}, {0.29, Black}, {0.41, Black}, {0.53, Red}, {0.82, Brown}}, 150),
            Lying(200, 130, -10, Beige, {{0.2, Yellow}, {0.34, Viola}, {0.48, Red}, {0.8, Gold}},
                  220)};
        OpenWithCtrlO(Saved(Photo(scene), "two.png"));
        QVERIFY2(ReadingTexts().front().startsWith("R2: "), qPrintable(ReadingTexts().join('\n')));
        QWidget *view = driver->find("PhotoView");
        const QSize size(scene.width, scene.height);
        // The ends lie half the length, 75, from the centre along the 20 degree axis; 0.9397 and
        // 0.3420 are its cosine and sine. The first click is thus at about (389.5, 264.4) of the
        // photo and the second at (530.5, 315.7). If the part is moved or turned, these numbers
        // must change with it.
        QTest::mouseClick(view, Qt::LeftButton, {},
                          InView(view, size, {460 - 75 * 0.9397, 290 - 75 * 0.3420}));
        QCOMPARE(Status(), Tr("One end marked: click the other end of the body.",
                              "Az egyik vég megjelölve: kattintson a test másik végére."));
        QTest::mouseClick(view, Qt::LeftButton, {},
                          InView(view, size, {460 + 75 * 0.9397, 290 + 75 * 0.3420}));
        QVERIFY2(Status().startsWith(
                     Tr("Read between the two marked ends", "Olvasás a két megjelölt vég között")),
                 qPrintable(Status()));
        QVERIFY2(ReadingTexts().front().startsWith(
                     Tr("R3: brown, black, black, red, brown = 10.00 kohm +/- 1%; ",
                        "R3: barna, fekete, fekete, piros, barna = 10.00 kohm +/- 1%; ")),
                 qPrintable(ReadingTexts().join('\n')));
        // The focus stays on the readings: Enter sets the one now first.
        QTRY_COMPARE(QApplication::focusWidget(), Readings());
        QTest::keyClick(Readings(), Qt::Key_Return);
        QCOMPARE(driver->pageControl()->currentIndex(), 2);
        QCOMPARE(driver->text("Label7"), " 10.00 kohm +/- 1%");
    }

    void ctrlVPastesAnImage() {
        QGuiApplication::clipboard()->setImage(Photo(Alone(YellowVioletRedGold)));
        // The pasted photo reads best as R2, which is page 1. Starting from page 2 shows that
        // Escape leaves the page alone, as applying the reading would have turned to another.
        driver->turnTo(2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(Dialog()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), Dialog());
        // value(0) gives an empty string when there are no readings, so the check fails with its
        // message; front() on an empty list would not be allowed.
        QVERIFY2(ReadingTexts().value(0).startsWith("R2: "), qPrintable(ReadingTexts().join('\n')));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Dialog()->isVisible());
        QCOMPARE(driver->pageControl()->currentIndex(), 2);
    }

    // A text field keeps its own Ctrl+V: the text goes in, no photo is read.
    void ctrlVInATextFieldPastesText() {
        // The clipboard offers a photo and a text at once, so both kinds of paste are possible and
        // the focus has to decide. The clipboard takes ownership of data, so it is not deleted
        // here.
        auto *data = new QMimeData;
        data->setImageData(Photo(Alone(YellowVioletRedGold)));
        data->setText(QStringLiteral("4k7"));
        QGuiApplication::clipboard()->setMimeData(data);
        // Alt+2 and then Ctrl+F lead to the text field FindEdit. The test waits until it has the
        // focus, as Ctrl+V elsewhere would paste the photo.
        QTest::keyClick(form.get(), Qt::Key_2, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        auto *field = driver->find<QLineEdit>("FindEdit");
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), "4k7");
        // Null shows that the photo dialog was not even created.
        QVERIFY(!form->findChild<QDialog *>(QStringLiteral("PhotoDialog")));
    }

    // Checks that the menu entry leads to the same file dialog as Ctrl+O. Leaving that with Escape
    // must not bring up the photo dialog.
    void thePageMenuOpensIt() {
        // From About, the second entry after the pages.
        QVERIFY(TakeFromPageMenu(*driver, 2,
                                 Tr("Read from a photo\u2026", "Olvasás fényképről\u2026")));
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!form->findChild<QDialog *>(QStringLiteral("PhotoDialog")));
    }

    // The window system's drag and drop, as it reaches the window.
    void Drop(const QString &path) const {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QWindow *window = form->windowHandle();
        const QPointF at(form->width() / 2.0, form->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &enter);
        // A real drag can be dropped only where its enter event was accepted, so this is checked
        // before the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &drop);
        QTRY_VERIFY(Dialog()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), Dialog());
    }

    void aDroppedFileIsRead() {
        Drop(Saved(Photo(Alone(BrownBlackBlackRedBrown)), "dropped.jpg"));
        // The blue five-band part must be read as R3, just as when its file is opened through the
        // dialog.
        QVERIFY2(ReadingTexts().value(0).startsWith("R3: "), qPrintable(ReadingTexts().join('\n')));
    }

    // What a file dialog would not offer, dropped: refused at once.
    void aDroppedFolderOrFifoIsRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        // The local name hides the member, hence this->folder. The directory gets the suffix of a
        // photo, so the name alone cannot be the ground for refusing it.
        const QString folder = this->folder.filePath(QStringLiteral("photos.jpg"));
        QDir().mkpath(folder);
        QTest::newRow("folder") << folder << "photos.jpg";
#ifdef Q_OS_UNIX
        // Nothing writes to it: opening it would wait for ever.
        const QString fifo = this->folder.filePath(QStringLiteral("pipe.jpg"));
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
        QTest::newRow("FIFO") << fifo << "pipe.jpg";
#endif
    }

    // Drop has already waited for the dialog, so the refusal can be read at once. The message
    // names the file without its directory.
    void aDroppedFolderOrFifoIsRefused() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        Drop(path);
        QCOMPARE(Status(), Tr("%1 is not an image file this program can read.",
                              "A(z) %1 nem olyan képfájl, amelyet ez a program olvasni tud.")
                               .arg(name));
        QCOMPARE(Readings()->count(), 0);
    }
};

QTEST_MAIN(TestPhotoReader)
#include "tst_photoreader.moc"
