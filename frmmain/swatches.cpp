#include "swatches.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace tavrix::frmmain {
namespace {

// Top and bottom of each sample: flat colours, and a sheen for the metals so
// that gold stands apart from yellow and silver from gray and white.
struct SwatchColour {
    codes::Colour colour;
    QRgb top;
    QRgb bottom;
    bool empty = false;
};

constexpr auto SwatchColours = std::to_array<SwatchColour>({
    {codes::Black, 0xff000000, 0xff000000},
    {codes::Brown, 0xff7a3b0c, 0xff7a3b0c},
    {codes::Red, 0xffe0201b, 0xffe0201b},
    {codes::Orange, 0xffff8c00, 0xffff8c00},
    {codes::Yellow, 0xffffe600, 0xffffe600},
    {codes::Green, 0xff1fa33a, 0xff1fa33a},
    {codes::Blue, 0xff1e5bd8, 0xff1e5bd8},
    {codes::Viola, 0xff8b3fd9, 0xff8b3fd9},
    {codes::Gray, 0xff8c8c8c, 0xff8c8c8c},
    {codes::White, 0xffffffff, 0xffffffff},
    {codes::Silver, 0xfff2f2f2, 0xffa6a6a6},
    {codes::Gold, 0xfff6d87a, 0xffa87a10},
    {codes::NoColour, 0, 0, true},
    {codes::NoBand, 0, 0, true},
    {codes::Pink, 0xffff8fc0, 0xffff8fc0},
});
static_assert(codes::OneRowPerColour(SwatchColours));

// Mid-gray shows against both light and dark list backgrounds.
constexpr QRgb Outline = 0xff787878;
// The empty frame's dots, dark on a light line of their own: they show on
// light and dark rows and on a highlighted one, whatever its colour.
constexpr QRgb EmptyDots = 0xff303030;
constexpr QRgb EmptyLine = 0xffffffff;

// Paints the sample at whatever size and scale it is shown: sharp on every
// screen, and nothing drawn before a list first shows it.
class SwatchEngine final : public QIconEngine {
public:
    explicit SwatchEngine(const SwatchColour &colour)
        : colour(colour) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        const QRectF sample(1.5, 2.5, 13, 11);
        QPen pen{QColor::fromRgb(Outline), 1};
        if (colour.empty) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(QColor::fromRgb(EmptyLine), 1));
            painter->drawRoundedRect(sample, 2, 2);
            pen = QPen(QColor::fromRgb(EmptyDots), 1, Qt::DotLine);
        } else {
            QLinearGradient sheen(sample.topLeft(), sample.bottomLeft());
            sheen.setColorAt(0, QColor::fromRgb(colour.top));
            sheen.setColorAt(1, QColor::fromRgb(colour.bottom));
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
    SwatchColour colour;
};

} // namespace

std::array<QIcon, codes::ColourCount> MakeSwatches() {
    std::array<QIcon, codes::ColourCount> swatches;
    for (std::size_t i = 0; i < swatches.size(); ++i)
        swatches[i] = QIcon(new SwatchEngine(SwatchColours[i]));
    return swatches;
}

} // namespace tavrix::frmmain
