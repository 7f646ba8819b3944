#include "pictures.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

#include <array>
#include <utility>

// Must stand outside every namespace: it declares the generated initialiser.
static void InitPictures() {
    Q_INIT_RESOURCE(tavrix_pictures);
}

namespace tavrix::resources {

namespace {

const QString IconPath = QStringLiteral(":/icon.svg");

// Draws a box's SVG anew whenever the box would show it at another device pixel
// ratio or size than it was drawn for, e.g. after a move to a screen of another scale.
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

void Show(QLabel *box, const QString &path, QSize size) {
    auto *redrawer = box->findChild<Redrawer *>(QString(), Qt::FindDirectChildrenOnly);
    if (redrawer) {
        redrawer->path = path;
        redrawer->size = size;
    } else {
        redrawer = new Redrawer(box, path, size);
    }
    redrawer->Draw(box, true);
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
    // Sizes for 16 and 32 pixel icons at the common scales, and the large ones.
    constexpr std::array sizes{16, 20, 24, 32, 40, 48, 64, 96, 128, 256};
    QIcon icon;
    for (const int side : sizes)
        icon.addPixmap(RenderSvg(IconPath, QSize(side, side), 1.0));
    return icon;
}

void ShowIcon(QLabel *box) {
    Show(box, IconPath, QSize());
}

} // namespace tavrix::resources

#include "pictures.moc"
