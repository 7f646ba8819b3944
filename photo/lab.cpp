#include "lab.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// Four lanes of single precision, as the vector unit holds them.
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));

Floats Load(const std::array<float, 4> &values) {
    Floats lanes;
    std::memcpy(&lanes, values.data(), sizeof lanes);
    return lanes;
}

// Whether every lane is set, without taking the lanes apart where the
// vector unit can say so at once.
bool All(Ints mask) {
#if defined(__SSE2__)
    return _mm_movemask_epi8(__m128i(mask)) == 0xffff;
#else
    return mask[0] && mask[1] && mask[2] && mask[3];
#endif
}

// The lanes beyond the table, off the common path.
[[gnu::noinline]] Floats ExactLanes(Floats t, Ints inside, Floats f) {
    for (int k = 0; k < 4; ++k)
        if (!inside[k])
            f[k] = float(ExactCurve(t[k]));
    return f;
}

inline Floats FourCurve(Floats t) {
    // Lanes beyond the table read its first entry until they are replaced.
    const Ints inside = (t >= 0) & (t < float(CurveTop));
    const Floats at =
        __builtin_bit_cast(Floats, __builtin_bit_cast(Ints, t) & inside) * float(CurveSteps);
    const Ints cut = __builtin_convertvector(at, Ints);
    const Floats w = at - __builtin_convertvector(cut, Floats);
    std::array<std::int32_t, 4> i{};
    std::memcpy(i.data(), &cut, sizeof cut);
    const Floats low{CurveTable[std::size_t(i[0])], CurveTable[std::size_t(i[1])],
                     CurveTable[std::size_t(i[2])], CurveTable[std::size_t(i[3])]};
    const Floats high{CurveTable[std::size_t(i[0]) + 1], CurveTable[std::size_t(i[1]) + 1],
                      CurveTable[std::size_t(i[2]) + 1], CurveTable[std::size_t(i[3]) + 1]};
    const Floats f = low * (1 - w) + high * w;
    if (!All(inside)) [[unlikely]]
        return ExactLanes(t, inside, f);
    return f;
}

} // namespace

std::array<float, 4> SquaredDistances(const FourLinear &colours, const Lab &from) {
    const Floats r = Load(colours.r), g = Load(colours.g), b = Load(colours.b);
    auto row = [&](const std::array<double, 3> &m) {
        return float(m[0]) * r + float(m[1]) * g + float(m[2]) * b;
    };
    const Floats fx = FourCurve(row(ToX)), fy = FourCurve(row(ToY)), fz = FourCurve(row(ToZ));
    const Floats dL = 116 * fy - 16 - float(from.L);
    const Floats da = 500 * (fx - fy) - float(from.a);
    const Floats db = 200 * (fy - fz) - float(from.b);
    const Floats squared = dL * dL + da * da + db * db;
    std::array<float, 4> out{};
    std::memcpy(out.data(), &squared, sizeof squared);
    return out;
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
