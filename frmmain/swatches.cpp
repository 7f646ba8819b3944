#include "swatches.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace tavrix::frmmain {
namespace {

using codes::Colour;

// Top and bottom of each sample: flat colours, and a sheen for the metals so
// that gold stands apart from yellow and silver from gray and white.
struct SwatchColour {
    QRgb top;
    QRgb bottom;
    bool empty = false;
};

constexpr std::array<SwatchColour, codes::ColourCount> SwatchColours{{
    {0xff000000, 0xff000000}, // black
    {0xff7a3b0c, 0xff7a3b0c}, // brown
    {0xffe0201b, 0xffe0201b}, // red
    {0xffff8c00, 0xffff8c00}, // orange
    {0xffffe600, 0xffffe600}, // yellow
    {0xff1fa33a, 0xff1fa33a}, // green
    {0xff1e5bd8, 0xff1e5bd8}, // blue
    {0xff8b3fd9, 0xff8b3fd9}, // viola
    {0xff8c8c8c, 0xff8c8c8c}, // gray
    {0xffffffff, 0xffffffff}, // white
    {0xfff2f2f2, 0xffa6a6a6}, // silver
    {0xfff6d87a, 0xffa87a10}, // gold
    {0, 0, true},             // no colour
    {0, 0, true},             // no band
    {0xffff8fc0, 0xffff8fc0}, // pink
}};

// Mid-gray shows against both light and dark list backgrounds.
constexpr QRgb Outline = 0xff787878;

QPixmap Paint(const SwatchColour &colour, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 16.0, side / 16.0);
    const QRectF sample(1.5, 2.5, 13, 11);
    QPen pen{QColor::fromRgb(Outline), 1};
    if (colour.empty) {
        pen.setStyle(Qt::DotLine);
        painter.setBrush(Qt::NoBrush);
    } else {
        QLinearGradient sheen(sample.topLeft(), sample.bottomLeft());
        sheen.setColorAt(0, QColor::fromRgb(colour.top));
        sheen.setColorAt(1, QColor::fromRgb(colour.bottom));
        painter.setBrush(sheen);
    }
    painter.setPen(pen);
    painter.drawRoundedRect(sample, 2, 2);
    return pixmap;
}

} // namespace

std::array<QIcon, codes::ColourCount> MakeSwatches() {
    std::array<QIcon, codes::ColourCount> swatches;
    for (std::size_t i = 0; i < swatches.size(); ++i)
        for (int side : {16, 24, 32, 48})
            swatches[i].addPixmap(Paint(SwatchColours[i], side));
    return swatches;
}

} // namespace tavrix::frmmain
