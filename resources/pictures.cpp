#include "pictures.h"

#include <QEvent>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

#include <utility>

// Must stand outside every namespace: it declares the generated initialiser.
static void InitPictures() {
    Q_INIT_RESOURCE(tavrix_pictures);
}

namespace tavrix::resources {

namespace {

const QString IconPath = QStringLiteral(":/icon.svg");

// Draws a box's SVG when the box is first painted, and anew whenever it would
// show it at another device pixel ratio or size than it was drawn for, e.g.
// after a move to a screen of another scale. Pictures of pages not yet shown
// cost nothing at start-up.
class Redrawer final : public QObject {
    Q_OBJECT

public:
    // An empty size means: fill the box's contents rectangle.
    Redrawer(QLabel *box, QString path, QSize size)
        : QObject(box)
        , path(std::move(path))
        , size(size) {
        box->installEventFilter(this);
    }

    void Draw(QLabel *box, bool always) {
        const QSize logical = size.isEmpty() ? box->contentsRect().size() : size;
        const qreal dpr = box->devicePixelRatioF();
        const QPixmap shown = box->pixmap();
        if (!always && shown.devicePixelRatio() == dpr && shown.size() == logical * dpr)
            return;
        box->setPixmap(RenderSvg(path, logical, dpr));
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Resize)
            Draw(static_cast<QLabel *>(watched), false);
        return false;
    }

    QString path;
    QSize size;
};

// Drawn now if the box is on screen, else at its first paint.
// Draws the SVG at each size when first asked for it, so no size costs
// anything before a window shows it, and every size is sharp.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString path)
        : path(std::move(path)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        QSvgRenderer(path).render(painter, rect);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override {
        return RenderSvg(path, size, scale);
    }

    // The sizes window decorations and task switchers ask for; larger ones
    // come from the desktop's icon theme, and any size can still be drawn.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

    QIconEngine *clone() const override { return new SvgIconEngine(path); }

private:
    QString path;
};

void Show(QLabel *box, const QString &path, QSize size) {
    auto *redrawer = box->findChild<Redrawer *>(QString(), Qt::FindDirectChildrenOnly);
    if (redrawer) {
        redrawer->path = path;
        redrawer->size = size;
    } else {
        redrawer = new Redrawer(box, path, size);
    }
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

void ShowPicture(QLabel *box, const QString &svgPath) {
    const QSize size = QSvgRenderer(svgPath).defaultSize();
    if (!size.isEmpty())
        Show(box, svgPath, size);
}

QIcon ApplicationIcon() {
    return QIcon(new SvgIconEngine(IconPath));
}

void ShowIcon(QLabel *box) {
    Show(box, IconPath, QSize());
}

} // namespace tavrix::resources

#include "pictures.moc"
