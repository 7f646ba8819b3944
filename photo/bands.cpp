#include "photo/bands.h"
#include "photo/statistics.h"

#include <algorithm>
#include <cmath>

namespace tavrix::photo {
namespace {

// Band paints as a camera sees them under neutral light. Metals are told
// apart by their glint as much as by their colour.
struct Paint {
    codes::Colour colour;
    Lab lab;
    bool metal = false;
};

constexpr std::array<Paint, 12> Paints{{
    {codes::Black, {22, 0, 0}},
    {codes::Brown, {35, 15, 20}},
    {codes::Red, {45, 55, 35}},
    {codes::Orange, {62, 40, 60}},
    {codes::Yellow, {80, 5, 75}},
    {codes::Green, {50, -40, 25}},
    {codes::Blue, {42, 5, -45}},
    {codes::Viola, {40, 30, -30}},
    {codes::Gray, {50, 0, 0}},
    {codes::White, {88, 0, 0}},
    {codes::Silver, {68, 0, 0}, true},
    {codes::Gold, {58, 8, 38}, true},
}};

// Lightness counts for less than hue: shading and exposure move it most.
constexpr double LightnessWeight = 0.6;
// The spread of a paint's colours around its own, in CIELAB units.
constexpr double Spread = 8;
// A metal's glint, in lightness units more than the body's.
constexpr double Glint = 8;

Lab MedianOf(std::span<const Column> columns) {
    std::vector<double> L, a, b;
    for (const Column &c : columns) {
        L.push_back(c.colour.L);
        a.push_back(c.colour.a);
        b.push_back(c.colour.b);
    }
    return {Median(L), Median(a), Median(b)};
}

// The body's columns: those near the column colour most columns are near.
std::vector<Column> BodyColumns(std::span<const Column> columns) {
    std::size_t best = 0, bestCount = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::size_t count = 0;
        for (const Column &other : columns)
            count += Distance(columns[i].colour, other.colour, 0.5) < 10 ? 1 : 0;
        if (count > bestCount) {
            best = i;
            bestCount = count;
        }
    }
    std::vector<Column> near;
    for (const Column &c : columns)
        if (Distance(columns[best].colour, c.colour, 0.5) < 10)
            near.push_back(c);
    return near;
}

} // namespace

Lab BodyColour(std::span<const Column> columns) {
    return MedianOf(BodyColumns(columns));
}

std::vector<ColourChance> Classify(const Lab &colour, double glint) {
    std::vector<ColourChance> chances;
    double total = 0;
    for (const Paint &paint : Paints) {
        double distance = Distance94(paint.lab, colour, LightnessWeight);
        if (paint.metal)
            distance += std::max(0.0, Glint - glint);
        const double chance = std::exp(-distance * distance / (2 * Spread * Spread));
        chances.push_back({paint.colour, chance});
        total += chance;
    }
    for (ColourChance &c : chances)
        c.chance = total > 0 ? c.chance / total : 1.0 / double(chances.size());
    std::sort(chances.begin(), chances.end(),
              [](const ColourChance &x, const ColourChance &y) { return x.chance > y.chance; });
    return chances;
}

Profile FindBands(std::span<const Column> measured, std::optional<double> bodyLightness) {
    Profile profile;
    const std::size_t n = measured.size();
    if (n < 3)
        return profile;
    // A median of three along the body takes out single-column noise.
    std::vector<Column> columns(measured.begin(), measured.end());
    for (std::size_t i = 1; i + 1 < n; ++i)
        columns[i].colour = MedianOf(measured.subspan(i - 1, 3));

    std::vector<Column> bodyColumns = BodyColumns(columns);
    profile.body = MedianOf(bodyColumns);
    if (bodyLightness) {
        // More light scales every colour's cube root alike: CIELAB's L + 16,
        // a and b by one factor.
        const double gain = std::clamp((*bodyLightness + 16) / (profile.body.L + 16), 0.9, 2.5);
        auto expose = [gain](Lab &c) { c = {(c.L + 16) * gain - 16, c.a * gain, c.b * gain}; };
        for (Column &c : columns)
            expose(c.colour);
        for (Column &c : bodyColumns)
            expose(c.colour);
        expose(profile.body);
    }
    std::vector<double> bodySpreads;
    bodySpreads.reserve(bodyColumns.size());
    for (const Column &c : bodyColumns)
        bodySpreads.push_back(c.spread);
    const double bodySpread = Median(bodySpreads);

    // The body from its first column of its own colour to its last: what
    // lies beyond is its caps' shade or the ground.
    std::size_t first = 0, last = n - 1;
    while (first < n && Distance(columns[first].colour, profile.body, 0.5) >= 10)
        ++first;
    while (last > first && Distance(columns[last].colour, profile.body, 0.5) >= 10)
        --last;
    if (first < n) {
        profile.from = double(first) / double(n);
        profile.to = double(last + 1) / double(n);
    }

    std::vector<double> away(n);
    for (std::size_t i = 0; i < n; ++i)
        away[i] = Distance(columns[i].colour, profile.body, LightnessWeight);
    std::vector<double> sorted = away;
    std::sort(sorted.begin(), sorted.end());
    const double threshold = std::clamp(0.25 * sorted[n * 95 / 100], 8.0, 18.0);

    // Runs of columns away from the body, short gaps bridged.
    struct Run {
        std::size_t from, to; // to: one past
    };
    std::vector<Run> runs;
    for (std::size_t i = first; i <= last; ++i) {
        if (away[i] <= threshold)
            continue;
        if (!runs.empty() && i <= runs.back().to + 1)
            runs.back().to = i + 1;
        else
            runs.push_back({i, i + 1});
    }
    const std::size_t narrowest = std::max<std::size_t>(2, n / 60);
    for (const Run &run : runs) {
        const std::size_t width = run.to - run.from;
        // A run at either end is the body's cap or what lies beyond it.
        if (width < narrowest || run.from <= first || run.to > last)
            continue;
        // The run's middle, away from its blurred edges; of a band too
        // narrow to trim, the half of its columns that stand out most.
        const std::size_t trim = width / 5;
        std::vector<Column> core(columns.begin() + std::ptrdiff_t(run.from + trim),
                                 columns.begin() + std::ptrdiff_t(run.to - trim));
        if (trim == 0) {
            std::vector<std::size_t> order(width);
            for (std::size_t k = 0; k < width; ++k)
                order[k] = run.from + k;
            const std::size_t keep = (width + 1) / 2;
            std::partial_sort(order.begin(), order.begin() + std::ptrdiff_t(keep), order.end(),
                              [&](std::size_t x, std::size_t y) { return away[x] > away[y]; });
            core.clear();
            for (std::size_t k = 0; k < keep; ++k)
                core.push_back(columns[order[k]]);
        }
        std::vector<double> spreads;
        spreads.reserve(core.size());
        for (const Column &c : core)
            spreads.push_back(c.spread);
        Band band;
        band.place = (double(run.from + run.to) / 2) / double(n);
        band.width = double(width);
        band.measured = MedianOf(core);
        band.glint = Median(spreads) - bodySpread;
        band.chances = Classify(band.measured, band.glint);
        band.colour = band.chances.front().colour;
        band.confidence = band.chances.front().chance;
        profile.bands.push_back(std::move(band));
    }
    return profile;
}

} // namespace tavrix::photo
