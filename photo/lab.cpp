#include "lab.h"

namespace tavrix::photo {

const std::array<float, 256> &LinearLevels() {
    static const std::array<float, 256> levels = [] {
        std::array<float, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            table[std::size_t(i)] =
                float(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return table;
    }();
    return levels;
}

namespace {

constexpr double Toe = 216.0 / 24389.0;
constexpr double Slope = 24389.0 / 27.0;

// Newton's cube root, for the table at compile time.
constexpr double CubeRoot(double t) {
    double root = t < 1 ? 1 : t;
    for (int i = 0; i < 60; ++i)
        root -= (root * root * root - t) / (3 * root * root);
    return root;
}

// The curve tabulated over 0 to 2 (white balance may lift a channel above
// 1), interpolated: a cube root per channel of every cell looked at costs
// more than the rest of the reading.
constexpr int CurveSteps = 1024;
constexpr int CurveTop = 2;
constexpr auto CurveTable = [] {
    std::array<float, CurveTop * CurveSteps + 2> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double t = double(i) / CurveSteps;
        values[i] = float(t > Toe ? CubeRoot(t) : (Slope * t + 16) / 116);
    }
    return values;
}();

// Off the common path: only a colour beyond the table needs the root.
[[gnu::noinline]] double ExactCurve(double t) {
    return t > Toe ? std::cbrt(t) : (Slope * t + 16) / 116;
}

inline double LabCurve(double t) {
    if (!(t >= 0 && t < CurveTop)) [[unlikely]]
        return ExactCurve(t);
    const double at = t * CurveSteps;
    const int i = int(at);
    const double w = at - i;
    return CurveTable[std::size_t(i)] * (1 - w) + CurveTable[std::size_t(i) + 1] * w;
}

// sRGB primaries to XYZ, each row divided by the D65 white's own.
constexpr double WhiteX = 0.95047, WhiteZ = 1.08883;
constexpr std::array<double, 3> ToX{0.4124 / WhiteX, 0.3576 / WhiteX, 0.1805 / WhiteX};
constexpr std::array<double, 3> ToY{0.2126, 0.7152, 0.0722};
constexpr std::array<double, 3> ToZ{0.0193 / WhiteZ, 0.1192 / WhiteZ, 0.9505 / WhiteZ};

} // namespace

Lab ToLab(const Linear &rgb) {
    auto row = [&](const std::array<double, 3> &k) {
        return k[0] * rgb.r + k[1] * rgb.g + k[2] * rgb.b;
    };
    const double fx = LabCurve(row(ToX)), fy = LabCurve(row(ToY)), fz = LabCurve(row(ToZ));
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Linear ToLinear(const Lab &colour) {
    auto inverse = [](double f) { return f > 6.0 / 29 ? f * f * f : (116 * f - 16) / Slope; };
    const double fy = (colour.L + 16) / 116;
    const double x = WhiteX * inverse(fy + colour.a / 500);
    const double y = inverse(fy);
    const double z = WhiteZ * inverse(fy - colour.b / 200);
    return {3.2406 * x - 1.5372 * y - 0.4986 * z, -0.9689 * x + 1.8758 * y + 0.0415 * z,
            0.0557 * x - 0.2040 * y + 1.0570 * z};
}

} // namespace tavrix::photo
