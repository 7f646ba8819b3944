#include "pictures.h"

#include <QEvent>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>

// Must stand outside every namespace: it declares the generated initialiser.
static void InitPictures() {
    Q_INIT_RESOURCE(tavrix_icon);
    Q_INIT_RESOURCE(tavrix_icon_pixels);
}

namespace tavrix::resources {

namespace {

const QString IconPath = QStringLiteral(":/icon.svg");

QPixmap Render(QSvgRenderer &renderer, QSize logicalSize, qreal dpr) {
    if (!renderer.isValid() || logicalSize.isEmpty() || dpr <= 0)
        return {};
    QImage image((QSizeF(logicalSize) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
    }
    image.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(std::move(image));
}

// The icon as drawn at build time at this size and ratio, straight from the
// compiled-in pixels; null where it was not drawn at that size.
QPixmap PrerenderedIcon(QSize logicalSize, qreal dpr) {
    const QSize pixels = (QSizeF(logicalSize) * dpr).toSize();
    const QResource resource(
        QStringLiteral(":/icon/%1x%2.argb32").arg(pixels.width()).arg(pixels.height()));
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytesPerLine * pixels.height())
        return {};
    QImage image(resource.data(), pixels.width(), pixels.height(), bytesPerLine,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(image);
}

// Draws a box's SVG when the box is first painted, and anew whenever it would
// show it at another device pixel ratio or size than it was drawn for, e.g.
// after a move to a screen of another scale. Pictures of pages not yet shown
// cost nothing at start-up, not even reading the SVG for its size.
class Redrawer final : public QObject {
    Q_OBJECT

public:
    // ownSize: at the SVG's own size times scale, else filling the box's
    // contents rectangle. source, when set, gives the SVG text at each
    // drawing, in place of path.
    Redrawer(QLabel *box, QString path, bool ownSize, qreal scale, SvgSource source)
        : QObject(box)
        , path(std::move(path))
        , ownSize(ownSize)
        , scale(scale)
        , source(std::move(source)) {
        box->installEventFilter(this);
    }

    void Reset(QString newPath, bool newOwnSize, qreal newScale, SvgSource newSource) {
        path = std::move(newPath);
        ownSize = newOwnSize;
        scale = newScale;
        source = std::move(newSource);
        size = {};
    }

    void Draw(QLabel *box, bool always) {
        std::optional<QSvgRenderer> renderer; // read only when drawing
        const auto read = [&] {
            if (source)
                renderer.emplace(source());
            else
                renderer.emplace(path);
        };
        if (ownSize && size.isEmpty()) {
            read();
            size = (QSizeF(renderer->defaultSize()) * scale).toSize();
            if (size.isEmpty())
                return; // unreadable: nothing to show
        }
        const QSize logical = ownSize ? size : box->contentsRect().size();
        const qreal dpr = box->devicePixelRatioF();
        const QPixmap shown = box->pixmap();
        if (!always && shown.devicePixelRatio() == dpr && shown.size() == logical * dpr)
            return;
        QPixmap pixmap = path == IconPath ? PrerenderedIcon(logical, dpr) : QPixmap();
        if (pixmap.isNull()) {
            if (!renderer)
                read();
            pixmap = Render(*renderer, logical, dpr);
        }
        box->setPixmap(pixmap);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Resize)
            Draw(static_cast<QLabel *>(watched), false);
        return false;
    }

private:
    QString path;
    bool ownSize;
    qreal scale;
    SvgSource source;
    QSize size; // the SVG's own size times scale, once read
};

// Draws the SVG at each size when first asked for it, so no size costs
// anything before a window shows it, and every size is sharp. The SVG is read
// once, at the first size: a window system asks for several sizes at once.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString path)
        : path(std::move(path)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        Renderer().render(painter, rect);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override {
        const QPixmap prerendered = path == IconPath ? PrerenderedIcon(size, scale) : QPixmap();
        return prerendered.isNull() ? Render(Renderer(), size, scale) : prerendered;
    }

    // The sizes window decorations and task switchers ask for; larger ones
    // come from the desktop's icon theme, and any size can still be drawn.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

    QIconEngine *clone() const override { return new SvgIconEngine(path, renderer); }

private:
    SvgIconEngine(QString path, std::shared_ptr<QSvgRenderer> renderer)
        : path(std::move(path))
        , renderer(std::move(renderer)) {}

    QSvgRenderer &Renderer() {
        if (!renderer)
            renderer = std::make_shared<QSvgRenderer>(path);
        return *renderer;
    }

    QString path;
    std::shared_ptr<QSvgRenderer> renderer; // read at first use, shared by clones
};

// Drawn now if the box is on screen, else at its first paint.
void Show(QLabel *box, const QString &path, bool ownSize, qreal scale = 1, SvgSource source = {}) {
    auto *redrawer = box->findChild<Redrawer *>(QString(), Qt::FindDirectChildrenOnly);
    if (redrawer)
        redrawer->Reset(path, ownSize, scale, std::move(source));
    else
        redrawer = new Redrawer(box, path, ownSize, scale, std::move(source));
    if (box->isVisible())
        redrawer->Draw(box, true);
    else
        box->clear();
}

} // namespace

void RegisterResources() {
    InitPictures();
}

QPixmap RenderSvg(const QString &path, QSize logicalSize, qreal dpr) {
    QSvgRenderer renderer(path);
    return Render(renderer, logicalSize, dpr);
}

void ShowDrawing(QLabel *box, SvgSource source, qreal scale) {
    Show(box, QString(), true, scale, std::move(source));
}

void Redraw(QLabel *box) {
    auto *redrawer = box->findChild<Redrawer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!redrawer)
        return;
    if (box->isVisible())
        redrawer->Draw(box, true);
    else
        box->clear(); // drawn at its next paint
}

QIcon ApplicationIcon() {
    return QIcon(new SvgIconEngine(IconPath));
}

void ShowIcon(QLabel *box) {
    Show(box, IconPath, false);
}

} // namespace tavrix::resources

#include "pictures.moc"
