/*
 * Keeps the form's pictures and blue links readable when the desktop's palette is dark or changes.
 * DesktopPalette takes the links' colour once, applies the window's palette through Follow, and
 * does so again whenever its event filter sees the window's palette change. ReadableBlue chooses
 * the link colour by contrast with the window's ground.
 */
#include "darkdesktop.h"

#include "drawing/colours.h"

#include <QEvent>
#include <QLabel>

#include <cmath>

namespace tavrix::frmmain {
namespace {

// What the pictures were drawn for, and their outlines chosen against.
constexpr QRgb Plate = 0xff000000 | drawing::Plate;

// Enough for text of the window's size.
constexpr double ReadableContrast = 4.5;

// Relative luminance as in WCAG, from 0 for black to 1 for white.
double Luminance(const QColor &colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The form's blue where it reads on the ground, else the palette's link
// colour where that does, else the form's blue lightened until it reads.
QColor ReadableBlue(const QColor &formBlue, const QPalette &palette) {
    const QColor ground = palette.color(QPalette::Window);
    if (ContrastRatio(formBlue, ground) >= ReadableContrast)
        return formBlue;
    const QColor link = palette.color(QPalette::Link);
    if (ContrastRatio(link, ground) >= ReadableContrast)
        return link;
    QColor blue = formBlue.toHsl();
    // Near 0.18, black and white text contrast equally with the ground, so below it a lighter blue
    // gains more and above it a darker one.
    const bool lighten = Luminance(ground) < 0.18;
    // Twenty steps of 0.04 cover 0.8 of the lightness range; the loop then ends even if the
    // contrast is still short.
    for (int step = 0; step < 20 && ContrastRatio(blue, ground) < ReadableContrast; ++step)
        blue = QColor::fromHslF(blue.hslHueF(), blue.hslSaturationF(),
                                std::clamp(blue.lightnessF() + (lighten ? 0.04 : -0.04), 0., 1.));
    return blue.toRgb();
}

void SetTextColour(QLabel *label, const QColor &colour) {
    QPalette palette = label->palette();
    // Disabled text keeps its own colour.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// The order of the colours does not matter: black and white give 1.05 / 0.05, or 21, either way.
double ContrastRatio(const QColor &a, const QColor &b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QPalette &palette) {
    return Luminance(palette.color(QPalette::WindowText)) >
           Luminance(palette.color(QPalette::Window));
}

DesktopPalette::DesktopPalette(QWidget *window, std::vector<QLabel *> pictures,
                               std::vector<QLabel *> links)
    : QObject(window)
    , window(window)
    , pictures(std::move(pictures))
    , links(std::move(links)) {
    // Read before Follow recolours the links, so that later changes start from the form's own blue
    // and not from an adjusted one.
    if (!this->links.empty())
        formBlue = this->links.front()->palette().color(QPalette::Active, QPalette::WindowText);
    Follow();
    window->installEventFilter(this);
}

bool DesktopPalette::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window && event->type() == QEvent::PaletteChange && !following)
        Follow();
    return false;
}

void DesktopPalette::Follow() {
    following = true; // the changes below reach the window's children only
    const QPalette &palette = window->palette();
    const bool dark = IsDark(palette);
    for (QLabel *picture : pictures) {
        picture->setAutoFillBackground(dark);
        if (dark) {
            QPalette plate = picture->palette();
            plate.setColor(QPalette::Window, QColor::fromRgb(Plate));
            picture->setPalette(plate);
        } else {
            // An empty palette sets nothing itself, so the picture inherits its colours again.
            picture->setPalette(QPalette());
        }
    }
    const QColor blue = ReadableBlue(formBlue, palette);
    for (QLabel *link : links)
        SetTextColour(link, blue);
    following = false;
}

} // namespace tavrix::frmmain
