/*
 * Paints a picture from nothing but geometry and returns it as RGB bytes. Render asks PartAt what
 * colour nine points inside a pixel have, averages them, blurs the image in two passes, then
 * applies the light gains and the noise before rounding to bytes. Colours stay as doubles on the 0
 * to 255 scale until that last step, so rounding happens once. The noise starts from a fixed seed,
 * so a scene gives the same bytes on each call.
 */
#include "render.h"

#include "drawing/colours.h"

#include <algorithm>
#include <cmath>

namespace tavrix::photo::test {
namespace {

constexpr double Pi = 3.14159265358979323846;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Unpacks 0xRRGGBB; the shifts bind tighter than the masks, so 0xd8c39a gives 216, 195, 154.
Rgb Of(std::uint32_t colour) {
    return {double(colour >> 16 & 0xff), double(colour >> 8 & 0xff), double(colour & 0xff)};
}

// t is not clamped, so callers keep it within 0 to 1 to stay between the two colours.
Rgb Mix(Rgb x, Rgb y, double t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t};
}

// What a point of the part shows, or nothing outside it. across runs from
// -1 at one side of the body to 1 at the other.
bool PartAt(const Part &part, double px, double py, Rgb &out) {
    const double angle = part.degrees * Pi / 180;
    const double dx = px - part.x, dy = py - part.y;
    // The point is turned back into the part's own axes: along runs down the body, side across it.
    // With y growing downwards, positive degrees turn the part clockwise.
    const double along = dx * std::cos(angle) + dy * std::sin(angle);
    const double side = -dx * std::sin(angle) + dy * std::cos(angle);
    const double half = part.length / 2, radius = part.width / 2;
    if (std::abs(along) > half) {
        // The leads: thin grey wires out of both ends.
        if (std::abs(along) < half + part.length * 0.6 && std::abs(side) < part.width * 0.07) {
            out = {175, 175, 180};
            return true;
        }
        return false;
    }
    // Rounded ends.
    const double corner = radius * 0.6;
    // How far the point reaches into the corner's square. Both must be positive before the
    // distance to the corner's circle counts, so the straight edges stay whole.
    const double inAlong = std::abs(along) - (half - corner);
    const double inSide = std::abs(side) - (radius - corner);
    if (inAlong > 0 && inSide > 0 && std::hypot(inAlong, inSide) > corner)
        return false;
    if (std::abs(side) > radius)
        return false;
    // The check above keeps this within -1 to 1, which the shading and the gradient below rely on.
    const double across = side / radius;
    const double place = (along + half) / part.length;
    Rgb colour = Of(part.body);
    double shine = 1;
    for (const PaintedBand &band : part.bands)
        if (std::abs(place - band.place) <= part.bandWidth / 2) {
            const drawing::ColourLook &look = drawing::Looks[band.colour];
            // Paint 0 means no override, so pure black cannot be given as a paint. The look
            // otherwise runs from its top colour at one side of the body to its bottom colour at
            // the other.
            colour = band.paint != 0 ? Of(band.paint)
                                     : Mix(Of(look.top), Of(look.bottom), (across + 1) / 2);
            shine = drawing::IsMetal(look) ? part.metalShine : 1;
        }
    // A cylinder under a lamp: darker towards its sides, a glare stripe.
    const double shade = 0.6 + 0.4 * std::cos(across * Pi / 2);
    // A bell curve around glareAt that falls to about 0.37 of its peak at one glareWidth. A shine
    // of 2 turns strength 0.35 into 0.7 and width 0.12 into 0.24; the cap keeps Mix from going
    // past white.
    const double glare =
        std::min(1.0, part.glare * shine) *
        std::exp(-std::pow((across - part.glareAt) / (part.glareWidth * shine), 2));
    out = Mix({colour.r * shade, colour.g * shade, colour.b * shade}, {255, 255, 255}, glare);
    return true;
}

} // namespace

std::vector<std::uint8_t> Render(const Scene &scene) {
    const std::size_t w = std::size_t(scene.width), h = std::size_t(scene.height);
    std::vector<Rgb> image(w * h);
    const Rgb ground = Of(scene.ground);
    constexpr int Sub = 3;
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            Rgb sum;
            for (int sy = 0; sy < Sub; ++sy)
                for (int sx = 0; sx < Sub; ++sx) {
                    const double px = double(x) + (sx + 0.5) / Sub;
                    const double py = double(y) + (sy + 0.5) / Sub;
                    // PartAt leaves c alone outside a part, so the ground shows there and a later
                    // part covers an earlier one.
                    Rgb c = ground;
                    for (const Part &part : scene.parts)
                        PartAt(part, px, py, c);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            image[y * w + x] = {sum.r / (Sub * Sub), sum.g / (Sub * Sub), sum.b / (Sub * Sub)};
        }
    // A box blur, once along the rows and once down the columns.
    if (scene.blur > 0) {
        const int r = scene.blur;
        // A pass writes to a second buffer, as blurring in place would feed pixels already blurred
        // into their neighbours.
        std::vector<Rgb> pass(image.size());
        for (int direction = 0; direction < 2; ++direction) {
            for (std::size_t y = 0; y < h; ++y)
                for (std::size_t x = 0; x < w; ++x) {
                    Rgb sum;
                    for (int k = -r; k <= r; ++k) {
                        // Beyond the frame the edge pixel repeats, so the sum has 2r + 1 terms
                        // everywhere and the borders do not darken.
                        const long sx =
                            direction == 0 ? std::clamp(long(x) + k, 0L, long(w) - 1) : long(x);
                        const long sy =
                            direction == 1 ? std::clamp(long(y) + k, 0L, long(h) - 1) : long(y);
                        const Rgb &c = image[std::size_t(sy) * w + std::size_t(sx)];
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    }
                    const double n = 2 * r + 1;
                    pass[y * w + x] = {sum.r / n, sum.g / n, sum.b / n};
                }
            image.swap(pass);
        }
    }
    std::vector<std::uint8_t> rgb(w * h * 3);
    std::uint32_t seed = 12345;
    auto noise = [&] {
        // The shift leaves 24 bits, so the int is not negative and the remainder is 0 to twice the
        // noise. For noise 12 that is 0 to 24, less 12: -12 to 12.
        seed = seed * 1664525u + 1013904223u;
        return scene.noise == 0 ? 0 : int(seed >> 8) % (2 * scene.noise + 1) - scene.noise;
    };
    for (std::size_t i = 0; i < image.size(); ++i) {
        // The gains come after the blur and before the noise, so light does not scale the noise. A
        // gain may pass white: 242 at 1.5 is 363, which the clamp below clips to 255.
        const double channels[3] = {image[i].r * scene.light[0], image[i].g * scene.light[1],
                                    image[i].b * scene.light[2]};
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + std::size_t(c)] =
                std::uint8_t(std::clamp(int(std::lround(channels[c])) + noise(), 0, 255));
    }
    return rgb;
}

} // namespace tavrix::photo::test
