// CIELAB (D65) from sRGB: the space where the distance between two colours
// is roughly the difference a person sees.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace tavrix::photo {

struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// Linear light, 0 to 1 a channel.
struct Linear {
    double r = 0;
    double g = 0;
    double b = 0;
};

// The sRGB transfer curve undone, for each eight-bit level.
const std::array<float, 256> &LinearLevels();

inline Linear ToLinear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const auto &levels = LinearLevels();
    return {levels[r], levels[g], levels[b]};
}

Lab ToLab(const Linear &rgb);
Linear ToLinear(const Lab &colour);

inline double Chroma(const Lab &colour) {
    return std::hypot(colour.a, colour.b);
}

// CIE76 distance, lightness weighted: shading moves lightness most.
inline double SquaredDistance(const Lab &x, const Lab &y, double lightnessWeight = 1) {
    const double dL = (x.L - y.L) * lightnessWeight;
    return dL * dL + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b);
}
inline double Distance(const Lab &x, const Lab &y, double lightnessWeight = 1) {
    return std::sqrt(SquaredDistance(x, y, lightnessWeight));
}

// CIE94 distance from a reference colour: differences of chroma and hue
// count for less the more saturated the reference is, as people see them.
inline double Distance94(const Lab &reference, const Lab &x, double lightnessWeight = 1) {
    const double c1 = Chroma(reference), c2 = Chroma(x);
    const double dL = (x.L - reference.L) * lightnessWeight;
    const double dC = c2 - c1;
    const double da = x.a - reference.a, db = x.b - reference.b;
    const double dH2 = std::max(0.0, da * da + db * db - dC * dC);
    const double sC = 1 + 0.045 * c1, sH = 1 + 0.015 * c1;
    return std::sqrt(dL * dL + dC * dC / (sC * sC) + dH2 / (sH * sH));
}

} // namespace tavrix::photo
