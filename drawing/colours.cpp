/*
 * Converts packed RGB values to CIELAB and measures the distance between two of them, going from
 * linear channels through XYZ.
 */
#include "colours.h"

#include <cmath>

namespace tavrix::drawing {
namespace {

double Linear(std::uint32_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double LabCurve(double ratio) {
    constexpr double Delta = 6.0 / 29;
    // Near black a straight line takes over from the cube root; at 0 it gives 4/29, so ToLab's
    // lightness comes out as 116 * 4/29 - 16 = 0.
    return ratio > Delta * Delta * Delta ? std::cbrt(ratio)
                                         : ratio / (3 * Delta * Delta) + 4.0 / 29;
}

} // namespace

Lab ToLab(std::uint32_t rgb) {
    const double r = Linear((rgb >> 16) & 0xff);
    const double g = Linear((rgb >> 8) & 0xff);
    const double b = Linear(rgb & 0xff);
    // sRGB to XYZ, then relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    // Not divided, since the white's Y is 1.
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x);
    const double fy = LabCurve(y);
    const double fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE(std::uint32_t one, std::uint32_t other) {
    const Lab p = ToLab(one);
    const Lab q = ToLab(other);
    return std::hypot(p.lightness - q.lightness, p.a - q.a, p.b - q.b);
}

} // namespace tavrix::drawing
