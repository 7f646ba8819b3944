#include "swatches.h"

#include "drawing/colours.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace tavrix::frmmain {
namespace {

// The drawings' outline: mid-gray shows against light and dark lists.
constexpr QRgb Outline = 0xff000000 | drawing::Outline;
// The empty frame's dots, dark on a light line of their own: they show on
// light and dark rows and on a highlighted one, whatever its colour.
constexpr QRgb EmptyDots = 0xff303030;
constexpr QRgb EmptyLine = 0xffffffff;

// Paints the sample at whatever size and scale it is shown: sharp on every
// screen, and nothing drawn before a list first shows it.
class SwatchEngine final : public QIconEngine {
public:
    explicit SwatchEngine(const drawing::ColourLook &colour)
        : colour(colour) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        const QRectF sample(1.5, 2.5, 13, 11);
        QPen pen{QColor::fromRgb(Outline), 1};
        if (!colour.drawn) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(QColor::fromRgb(EmptyLine), 1));
            painter->drawRoundedRect(sample, 2, 2);
            pen = QPen(QColor::fromRgb(EmptyDots), 1, Qt::DotLine);
        } else {
            QLinearGradient sheen(sample.topLeft(), sample.bottomLeft());
            sheen.setColorAt(0, QColor::fromRgb(0xff000000 | colour.top));
            sheen.setColorAt(1, QColor::fromRgb(0xff000000 | colour.bottom));
            painter->setBrush(sheen);
        }
        painter->setPen(pen);
        painter->drawRoundedRect(sample, 2, 2);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        painter.end();
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine *clone() const override { return new SwatchEngine(colour); }

private:
    drawing::ColourLook colour;
};

} // namespace

std::array<QIcon, codes::ColourCount> MakeSwatches() {
    std::array<QIcon, codes::ColourCount> swatches;
    for (std::size_t i = 0; i < swatches.size(); ++i)
        swatches[i] = QIcon(new SwatchEngine(drawing::Looks[i]));
    return swatches;
}

} // namespace tavrix::frmmain
