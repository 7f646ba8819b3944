/*
 * Finds the coloured bands in a photo and puts a chosen reading on its page. PhotoEntry takes a
 * picture from the file chooser, a drop or the clipboard and passes it to a PhotoDialog. OpenFile
 * and OpenImage check its size, shrink it if need be and hand it to Show, which stores it as RGB,
 * has ReadPhoto fill the list and then brings the dialog up. PhotoView draws from pointers to the
 * dialog's picture, reading and marked ends; its clicks go to HintAt, which reads again once two
 * ends are marked. Apply closes the dialog and passes the candidate on.
 */
#include "photoreader.h"

#include "accessibility.h"
#include "answers/photo.h"
#include "codes/pages.h"
#include "codes/text.h"
#include "fontscale.h"
#include "imagefile/exif.h"
#include "imagefile/imagefile.h"
#include "plaintext.h"
#include "printedcode.h"
#include "resourcetext.h"
#include "strings/colournames.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTransform>
#include <QVBoxLayout>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace tavrix::frmmain {
namespace {

// The readings listed.
constexpr std::size_t MostReadings = 5;

QPointF ToQt(photo::Point point) {
    return {point.x, point.y};
}

} // namespace

// The photo, fitted to the view, with the body's axis, a mark across each
// band and the ends the user marked. A left click marks an end.
class PhotoView final : public QWidget {
public:
    PhotoView(double scale, QWidget *parent)
        : QWidget(parent)
        , side(Scaled(480, scale)) {
        setObjectName(QStringLiteral("PhotoView"));
        setAccessibleName(Text(Rs::PhotoPicture));
        setMinimumSize(Scaled(240, scale), Scaled(160, scale));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setCursor(Qt::CrossCursor);
    }

    // Gets the click in picture pixels, not view pixels; while it is empty, clicks go on to the
    // base class.
    std::function<void(photo::Point)> clicked;

    // Keeps the pointers and copies nothing, so all three objects must outlive their use here.
    // Whoever changes one of them must call this again, since it is the update() that gets the
    // change painted.
    void Show(const QImage *photo, const photo::PhotoReading *shown,
              const std::vector<photo::Point> *marked) {
        image = photo;
        reading = shown;
        ends = marked;
        update();
    }

    // Three to two: a side of 480 asks for 480 by 320. DecodedSide also uses this width, as the
    // least the view is expected to show.
    QSize sizeHint() const override { return {side, side * 2 / 3}; }

    // Where the picture's pixels lie in the view.
    QRectF Fitted() const {
        if (!image || image->isNull())
            return {};
        // The picture touches the view on one pair of sides and is centred between the other. A
        // 1200 by 800 picture in a 480 by 400 view becomes 480 by 320, with 40 pixels free above
        // and below.
        const QSizeF size = QSizeF(image->size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
        return {(width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                size.height()};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const QRectF fitted = Fitted();
        if (fitted.isEmpty())
            return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(fitted, *image);
        // One factor serves both directions because the aspect ratio is kept. In the example of
        // 1200 pixels shown 480 wide it is 0.4, so picture point (600, 400) is drawn at (240,
        // 200), the top margin of 40 included.
        const double zoom = fitted.width() / image->width();
        const auto at = [&](photo::Point point) { return fitted.topLeft() + ToQt(point) * zoom; };
        // Dark under light, so that a mark shows on any photo.
        const auto stroke = [&](const QLineF &line) {
            painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(line);
            painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(line);
        };
        if (reading && reading->body) {
            const photo::Body &body = *reading->body;
            const QLineF axis(at(body.from), at(body.to));
            // A line at right angles to the body's axis, one view pixel long, so that multiplying
            // it by a length gives an offset of that length.
            QLineF across = axis.normalVector().unitVector();
            for (const photo::Band &band : reading->bands) {
                const QPointF middle = at(band.at);
                // Half the mark is 0.7 of the body's width, so the whole mark is 1.4 times as wide
                // and sticks out on both sides. A width of 100 picture pixels at zoom 0.4 gives a
                // half of 28 and a mark of 56 view pixels across a body of 40.
                const QPointF half = (across.p2() - across.p1()) * (body.width * zoom * 0.7);
                stroke({middle - half, middle + half});
            }
        }
        // Drawn even without a body, so that the user sees the ends they marked when nothing was
        // found.
        if (ends)
            for (const photo::Point &end : *ends) {
                const QPointF middle = at(end);
                painter.setPen(QPen(Qt::black, 4));
                painter.drawEllipse(middle, 6, 6);
                painter.setPen(QPen(Qt::yellow, 2));
                painter.drawEllipse(middle, 6, 6);
            }
    }

    void mousePressEvent(QMouseEvent *event) override {
        const QRectF fitted = Fitted();
        // Clicks in the margin beside the picture mark nothing. Without a picture the rectangle is
        // empty and contains no point, so the lines below can rely on a picture and a width above
        // zero.
        if (event->button() != Qt::LeftButton || !fitted.contains(event->position()) || !clicked)
            return QWidget::mousePressEvent(event);
        // The reverse of the mapping in paintEvent: at zoom 0.4 a click at (240, 200) lies (240,
        // 160) into the picture, and times 2.5 that is picture point (600, 400).
        const QPointF point =
            (event->position() - fitted.topLeft()) * (image->width() / fitted.width());
        clicked({point.x(), point.y()});
    }

private:
    int side;
    const QImage *image = nullptr;
    const photo::PhotoReading *reading = nullptr;
    const std::vector<photo::Point> *ends = nullptr;
};

PhotoDialog::PhotoDialog(QTabWidget *pageControl, std::vector<PageWidgets> widgets,
                         std::function<void()> pressOk)
    : QDialog(pageControl->window())
    , pageControl(pageControl)
    , pages(std::move(widgets))
    , pressOk(std::move(pressOk))
    , view(new PhotoView(FontScale(pageControl->window()), this))
    , list(new QListWidget(this))
    , status(new QLabel(this))
    , apply(new QPushButton(WithoutShortcut(Text(Rs::PhotoApply)), this)) {
    setObjectName(QStringLiteral("PhotoDialog"));
    setWindowTitle(WithoutShortcut(Text(Rs::ReadFromPhoto)).remove(QChar(0x2026)));
    status->setObjectName(QStringLiteral("PhotoStatus"));
    status->setTextFormat(Qt::PlainText);
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list->setObjectName(QStringLiteral("PhotoReadings"));
    list->setAccessibleName(Text(Rs::PhotoReadings));
    list->setTextElideMode(Qt::ElideNone);
    list->setWordWrap(true);
    auto *listLabel = new QLabel(Text(Rs::PhotoReadings), this);
    listLabel->setTextFormat(Qt::PlainText);
    listLabel->setBuddy(list);
    apply->setObjectName(QStringLiteral("PhotoApply"));
    apply->setDefault(true); // Enter, in the list too
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(apply, QDialogButtonBox::AcceptRole);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("PhotoClose"));
    close->setText(WithoutShortcut(Text(Rs::CloseButton)));
    // Enter then presses Apply even while Close has the focus; an auto-default button would take
    // the key for itself.
    close->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    // The stretch gives the view the spare height when the dialog grows; the rows below have none.
    layout->addWidget(view, 1);
    layout->addWidget(status);
    layout->addWidget(listLabel);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Room for one text line more than the list can hold readings, as a long reading may wrap.
    list->setMinimumHeight(list->fontMetrics().height() * int(MostReadings + 1));

    // The view is a child of this dialog, so the captured pointer stays valid as long as clicks
    // can arrive.
    view->clicked = [this](photo::Point point) { HintAt(point); };
    connect(apply, &QPushButton::clicked, this, &PhotoDialog::Apply);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, this, &PhotoDialog::Apply);
    // The row is -1 when the list is cleared or nothing is selected, and Apply must then stay off.
    connect(list, &QListWidget::currentRowChanged, this,
            [this](int row) { apply->setEnabled(row >= 0); });
    apply->setEnabled(false);
}

namespace {

// Why a picture of this size is not read; empty when it is.
QString SizeProblem(QSize size, const QString &name) {
    const QString width = QString::number(size.width()), height = QString::number(size.height());
    // Multiplied in 64 bits: 60000 by 60000 is 3.6 billion, more than a 32-bit int holds, and a
    // wrapped product could slip under the limit.
    if (qint64(size.width()) * size.height() > imagefile::MaxPixels)
        return Text(Rs::PhotoTooLarge, {name, width, height});
    if (size.width() < photo::MinSide || size.height() < photo::MinSide)
        return Text(Rs::PhotoTooSmall, {name, width, height});
    return {};
}

// Qt turns a JPEG as its Exif tag says, but not a PNG as its eXIf chunk
// does (browsers do): the orientation that chunk gives, before the pixels.
int PngOrientation(const QString &path) {
    QFile file(path);
    // Reading the signature also moves the file to the first chunk, where the loop starts. Every
    // failure here returns 1, the Exif value for a picture that needs no turn.
    if (!file.open(QIODevice::ReadOnly) || file.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return 1;
    // The bound keeps a file made of very many tiny chunks from holding up the window.
    for (int chunks = 0; chunks < imagefile::MostPngChunks; ++chunks) {
        // A chunk is a four-byte big-endian length, a four-byte type, the data and a four-byte
        // checksum. The length counts the data alone.
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return 1;
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4);
        if (type == "IDAT" || type == "IEND")
            return 1;
        if (type == "eXIf") {
            // The length comes from the file and can claim up to 4 GB, so no more than the limit
            // is read. If the file ends early, only the bytes really there are passed on.
            const QByteArray tiff = file.read(std::min<qint64>(length, imagefile::MostExifBytes));
            return imagefile::TiffOrientation(
                {reinterpret_cast<const std::uint8_t *>(tiff.constData()),
                 std::size_t(tiff.size())});
        }
        // Skips the data and the checksum. After a first chunk of 13 data bytes the position goes
        // from 16 to 33, where the next chunk's head begins. A jump past the end shows up as a
        // short head in the next round.
        if (!file.seek(file.pos() + qint64(length) + 4))
            return 1;
    }
    return 1;
}

// The mirroring comes first, along the stored picture's own axes, and the swap of rows and columns
// after it; in the other order mirrorX and mirrorY would act on each other's axis. For the swap,
// the quarter turn takes pixel (x, y) of a picture of height h to (h - 1 - y, x), and the
// mirroring takes that to (y, x).
QImage Upright(const QImage &stored, int orientation) {
    const imagefile::Turn turn = imagefile::TurnFor(orientation);
    QImage image = stored.mirrored(turn.mirrorX, turn.mirrorY);
    // Rows as columns: a quarter turn clockwise, then mirrored.
    if (turn.across)
        image = image.transformed(QTransform().rotate(90)).mirrored(true, false);
    return image;
}

// A clear area on the plain ground the command line and the page read it
// on too: not the colour under it (often black), which would show as a part.
QImage OnGround(const QImage &image) {
    // The result is RGB888 on both paths, because ReadPhoto describes the buffer to the reader as
    // three bytes a pixel.
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    QImage ground(image.size(), QImage::Format_RGB888);
    ground.fill(QColor::fromRgb(imagefile::TransparentGround));
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before that is returned. Half-clear pixels are blended with the ground.
    QPainter(&ground).drawImage(0, 0, image);
    return ground;
}

} // namespace

void PhotoDialog::OpenFile(const QString &path) {
    const QFileInfo file(path);
    const QString name = file.fileName();
    // A folder is no photo; a FIFO or device would keep the window waiting
    // for it to open, or reading it for ever.
    if (!file.isFile())
        return Refuse(Text(Rs::PhotoNotAnImage, {name}));
    QImageReader reader(path);
    reader.setAutoTransform(true);    // phones turn their photos by a tag
    const QSize size = reader.size(); // from the header: nothing decoded yet
    // The checks run from cheap to costly, and all of them come before read(), so that an
    // oversized picture is refused before memory is taken for its pixels.
    if (!reader.canRead())
        return Refuse(Text(Rs::PhotoNotAnImage, {name}));
    if (!size.isValid())
        return Refuse(Text(Rs::PhotoDamaged, {name}));
    if (const QString problem = SizeProblem(size, name); !problem.isEmpty())
        return Refuse(problem);
    // Decoded scaled, a JPEG at an eighth or a quarter where that is enough:
    // a phone's photo is read in a fraction of the time at full size.
    const int side = DecodedSide();
    // The longer side decides, so it makes no difference that this size is the one before any
    // turn. With a side of 1400, a picture of 4000 by 3000 is decoded at 1400 by 1050. Smaller
    // pictures are not enlarged.
    if (std::max(size.width(), size.height()) > side)
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    const bool png = reader.format() == "png";
    const QImage image = reader.read();
    if (image.isNull())
        return Refuse(Text(Rs::PhotoDamaged, {name}));
    // The chunk is consulted only when the reader reports no turn of its own; otherwise the
    // picture could be turned twice.
    if (png && reader.transformation() == QImageIOHandler::TransformationNone)
        return Show(Upright(image, PngOrientation(path)));
    Show(image);
}

// For pictures already in memory: the same limits and the same side as for files, but scaled after
// decoding and with no orientation to look up.
void PhotoDialog::OpenImage(const QImage &image, const QString &name) {
    if (const QString problem = SizeProblem(image.size(), name); !problem.isEmpty())
        return Refuse(problem);
    const int side = DecodedSide();
    if (std::max(image.width(), image.height()) > side)
        return Show(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Show(image);
}

// What the reader needs, or what the view shows on this screen at its own
// size, whichever is more: no more pixels are decoded than are used.
int PhotoDialog::DecodedSide() const {
    // The view may not be laid out yet, so its size hint counts as the least. A view 700 wide on a
    // screen with a pixel ratio of 2 shows 1400 device pixels, and that is then weighed against
    // EnoughSide.
    const double shown = std::max(view->sizeHint().width(), view->width()) * devicePixelRatioF();
    return std::max(photo::EnoughSide, int(std::ceil(shown)));
}

// The marked ends are pixels of the previous photo and must go before ReadPhoto, which would take
// two of them as a hint for the new one.
void PhotoDialog::Show(const QImage &image) {
    rgb = OnGround(image);
    ends.clear();
    ReadPhoto();
    Present();
}

// In front and active: a file dropped from another program leaves that
// one active.
void PhotoDialog::Present() {
    // open() returns at once and makes the dialog modal to its window only. A dialog already up is
    // just activated.
    if (!isVisible())
        QDialog::open();
    activateWindow();
    list->setFocus(Qt::OtherFocusReason);
}

// The message in place of the reading; the photo and readings before stay.
void PhotoDialog::Refuse(const QString &message) {
    status->setText(message);
    Present();
    access::Announce(this, message);
}

void PhotoDialog::ReadPhoto() {
    // Only a view of rgb's buffer, so rgb must not change during the read. The line length is
    // passed on because QImage pads rows to four bytes: 5 pixels take 15 bytes, but a line takes
    // 16.
    const photo::Pixels pixels{{rgb.constBits(), std::size_t(rgb.sizeInBytes())},
                               rgb.width(),
                               rgb.height(),
                               rgb.bytesPerLine(),
                               photo::PixelFormat::Rgb};
    std::optional<photo::Hint> hint;
    // A single end gives no direction, so the reader then works without a hint.
    if (ends.size() == 2)
        hint = photo::Hint{ends[0], ends[1]};
    reading = photo::Read(pixels, hint);

    const answers::PhotoAnswer answer =
        answers::PhotoAnswerFor(reading, strings::ColourNameTexts());
    list->clear();
    for (std::size_t i = 0; i < answer.candidates.size() && i < MostReadings; ++i)
        list->addItem(QString::fromStdString(answer.candidates[i].text));
    // The first reading is preselected, so Enter applies it straight away; with an empty list the
    // row is -1.
    list->setCurrentRow(list->count() > 0 ? 0 : -1);
    apply->setEnabled(list->count() > 0);

    std::vector<std::string> colours;
    for (const answers::PhotoBand &band : answer.bands)
        colours.push_back(band.colour);
    view->setAccessibleDescription(
        colours.empty()
            ? QString()
            : Text(Rs::PhotoBands, {QString::fromStdString(codes::Joined(colours, ", "))}));
    const QString bands = QString::number(reading.bands.size());
    const QString readings = QString::number(reading.candidates.size());
    if (!reading.body)
        status->setText(Text(Rs::PhotoNoPart));
    else if (reading.candidates.empty())
        status->setText(Text(Rs::PhotoNoReading));
    else
        status->setText(Text(hint ? Rs::PhotoFromHint : Rs::PhotoFound, {bands, readings}));
    // The view gets the addresses of members, which stay the same from one reading to the next
    // while their contents are replaced.
    view->Show(&rgb, &reading, &ends);
    // On first opening the dialog is still hidden here, since Show calls Present afterwards; only
    // a new reading in an open dialog is announced.
    if (isVisible())
        access::Announce(this, status->text());
}

// The first two clicks mark the ends; later ones move the nearer end.
void PhotoDialog::HintAt(photo::Point point) {
    // Points are in pixels of rgb, the picture as decoded, not of the original file.
    if (ends.size() < 2) {
        ends.push_back(point);
    } else {
        // With ends at (100, 50) and (500, 50), a click at (420, 60) is about 320 from the first
        // and 81 from the second, so the second moves. At equal distances the first does.
        const auto distance = [&](const photo::Point &end) {
            return std::hypot(end.x - point.x, end.y - point.y);
        };
        (distance(ends[0]) <= distance(ends[1]) ? ends[0] : ends[1]) = point;
    }
    // From the second end on, each click reads the photo again; after the first one the earlier
    // reading stays in the list.
    if (ends.size() == 2)
        return ReadPhoto();
    status->setText(Text(Rs::PhotoOneEnd));
    view->Show(&rgb, &reading, &ends);
    access::Announce(this, status->text());
}

void PhotoDialog::Apply() {
    const int row = list->currentRow();
    // The row number indexes the reader's candidates directly, so the list must keep their order.
    if (row < 0 || std::size_t(row) >= reading.candidates.size())
        return;
    const photo::Candidate &chosen = reading.candidates[std::size_t(row)];
    // This hides the dialog but leaves its members alone, so the reference into reading still
    // holds for the next call.
    accept();
    ShowOnPage(pageControl, pages, chosen.page, chosen.items, pressOk);
}

namespace {

// The window's ways in: the action, dropped files and images, and pasting.
// The dialog is made when first asked for: nothing of it at start-up.
class PhotoEntry final : public QObject {
public:
    PhotoEntry(QTabWidget *pageControl, std::vector<PageWidgets> widgets,
               std::function<void()> pressOk)
        : QObject(pageControl->window())
        , pageControl(pageControl)
        , pages(std::move(widgets))
        , pressOk(std::move(pressOk)) {
        QWidget *window = pageControl->window();
        auto *action = new QAction(WithoutShortcut(Text(Rs::ReadFromPhoto)), window);
        // The page menu finds the action by this name among the window's direct children when it
        // is first opened, so both the name and the parent matter.
        action->setObjectName(QStringLiteral("ReadFromPhoto"));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        connect(action, &QAction::triggered, this, &PhotoEntry::ChooseFile);
        // A focused text field takes the key for itself first.
        auto *paste = new QAction(window);
        paste->setObjectName(QStringLiteral("PastePhoto"));
        paste->setShortcut(QKeySequence::Paste);
        paste->setShortcutContext(Qt::WindowShortcut);
        window->addAction(paste);
        connect(paste, &QAction::triggered, this,
                [this] { Take(QGuiApplication::clipboard()->mimeData()); });
        window->setAcceptDrops(true);
        // The window gets its drops without a subclass: the filter sees its events before its own
        // handlers do.
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (!Readable(drag->mimeData()))
                return false;
            // Qt sends the later moves and the drop only to a widget that accepted the drag when
            // it entered.
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (!Readable(drop->mimeData()))
                return false;
            drop->acceptProposedAction();
            Take(drop->mimeData());
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    static QString LocalFile(const QMimeData *data) {
        // Exactly one local file counts. Two files, or a web address, give an empty string, and
        // only image data can then make the drop readable.
        if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile())
            return {};
        return data->urls()[0].toLocalFile();
    }

    static bool Readable(const QMimeData *data) {
        return data && (data->hasImage() || !LocalFile(data).isEmpty());
    }

    void Take(const QMimeData *data) {
        if (!data)
            return;
        // The file goes before the image when both are offered: from the file the picture can be
        // decoded scaled and turned by its orientation tag.
        if (const QString file = LocalFile(data); !file.isEmpty())
            Dialog()->OpenFile(file);
        else if (data->hasImage())
            Dialog()->OpenImage(qvariant_cast<QImage>(data->imageData()), Text(Rs::PhotoPasted));
    }

    void ChooseFile() {
        QStringList patterns;
        // Built from the formats Qt can read at run time, giving a filter such as "*.png *.jpg".
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
        auto *files = new QFileDialog(
            pageControl->window(), WithoutShortcut(Text(Rs::ReadFromPhoto)).remove(QChar(0x2026)));
        files->setObjectName(QStringLiteral("PhotoFileDialog"));
        // Each call makes a new chooser, which deletes itself when closed; the folder is kept here
        // so that the next one starts where the last photo was chosen.
        files->setAttribute(Qt::WA_DeleteOnClose);
        files->setFileMode(QFileDialog::ExistingFile);
        files->setAcceptMode(QFileDialog::AcceptOpen);
        files->setNameFilter(Text(Rs::PhotoFiles, {patterns.join(QLatin1Char(' '))}));
        if (!folder.isEmpty())
            files->setDirectory(folder);
        connect(files, &QFileDialog::fileSelected, this, [this](const QString &path) {
            folder = QFileInfo(path).absolutePath();
            Dialog()->OpenFile(path);
        });
        files->open();
    }

    PhotoDialog *Dialog() {
        // The pointer turns null if the dialog is destroyed, and a new one is then made. That is
        // why pages and pressOk are copied into the dialog and not moved.
        if (!dialog)
            dialog = new PhotoDialog(pageControl, pages, pressOk);
        return dialog;
    }

    QTabWidget *pageControl;
    std::vector<PageWidgets> pages;
    std::function<void()> pressOk;
    QPointer<PhotoDialog> dialog;
    QString folder; // where the last photo came from
};

} // namespace

void InstallPhotoReader(QTabWidget *pageControl, std::vector<PageWidgets> widgets,
                        std::function<void()> pressOk) {
    // The entry makes the window its parent, which deletes it, so the pointer need not be kept.
    new PhotoEntry(pageControl, std::move(widgets), std::move(pressOk));
}

} // namespace tavrix::frmmain
