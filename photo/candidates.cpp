// Readings from bands: every page with as many bands, both directions, each
// band's likely colours from its page's list, weighed by how plausible the
// page's tables and the E-series make the value.
#include "codes/eseries.h"
#include "codes/pages.h"
#include "photo/photo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <variant>

namespace tavrix::photo {
namespace {

// The pages a band-coded part on a photo can be read on.
constexpr std::array<std::string_view, 5> BandPages{"R1", "R2", "R3", "R4", "L"};

// Colours less likely than this are not tried for a band.
constexpr double LeastChance = 0.02;
// A reading that leaves out one of the bands found (a glint taken for a
// band, or a band that is the body's end), against one that takes all.
constexpr double LeftOut = 0.1;
// How unevenly the value bands may be spaced (the spread of their gaps
// over their mean) before a reading becomes unlikely.
constexpr double EvenGaps = 0.3;
// Resistors above 100 Mohm are made for few uses: a gray or white
// multiplier is far more often a silver or gold one seen dull.
constexpr long double MostOhms = 1e8L;
constexpr double AboveMost = 0.1;

// The series a tolerance implies: E6 at 20 %, E12 at 10 %, E24 at 5 %,
// E48 at 2 %, E96 at 1 %, E192 below.
std::span<const std::int16_t> SeriesFor(const codes::Tolerance &tolerance) {
    const std::int64_t thousandths = tolerance.kind == codes::Tolerance::Kind::Percent
                                         ? std::max(tolerance.minus, tolerance.plus)
                                         : 20000;
    if (thousandths >= 20000)
        return codes::E6;
    if (thousandths >= 10000)
        return codes::E12;
    if (thousandths >= 5000)
        return codes::E24;
    if (thousandths >= 2000)
        return codes::E48;
    if (thousandths >= 1000)
        return codes::E96;
    return codes::E192;
}

bool InSeries(int number, int digits, std::span<const std::int16_t> series) {
    const int seriesDigits = series.front() >= 100 ? 3 : 2;
    if (digits > seriesDigits) {
        if (number % 10 != 0)
            return false;
        number /= 10;
    } else if (digits < seriesDigits) {
        number *= 10;
    }
    return std::find(series.begin(), series.end(), number) != series.end();
}

// How plausible a page's reading is on its own: a value that starts with a
// zero is not written so; one in the series its tolerance implies is the
// usual part, one in some other series still a made one.
double Plausibility(const codes::PageInfo &page, std::span<const int> items,
                    const codes::Reading &reading) {
    int number = 0, digits = 0;
    for (std::size_t band = 0; band < items.size(); ++band)
        if (codes::RoleOf(page, band) == codes::BandRole::Digit) {
            const auto &item = page.code->bands[band].items[std::size_t(items[band])];
            const int digit = std::get<codes::Digit>(item.meaning).value;
            if (digits == 0 && digit == 0)
                return 0.003;
            number = number * 10 + digit;
            ++digits;
        }
    // Three bands may be a four-band part whose tolerance band (gold on a
    // beige body, say) was not seen: its value is then in E24.
    const auto series = codes::BandCount(page) == 3 ? std::span<const std::int16_t>(codes::E24)
                                                    : SeriesFor(reading.tolerance);
    const double made =
        page.family == codes::Family::Resistor && reading.number > MostOhms ? AboveMost : 1;
    if (InSeries(number, digits, series))
        return made;
    if (InSeries(number, digits, codes::E24) || InSeries(number, digits, codes::E192))
        return 0.25 * made;
    return 0.03 * made;
}

// Spacing: the tolerance band stands apart from the value bands, and the
// first band sits nearer its end of the body than the last.
double Spacing(const codes::PageInfo &page, std::span<const double> places) {
    double weight = 1;
    const std::size_t n = places.size();
    std::size_t tolerance = n;
    for (std::size_t band = 0; band < n; ++band)
        if (codes::RoleOf(page, band) == codes::BandRole::Tolerance)
            tolerance = band;
    if (tolerance < n && tolerance >= 2) {
        double values = 0;
        for (std::size_t band = 1; band < tolerance; ++band)
            values += std::abs(places[band] - places[band - 1]);
        values /= double(tolerance - 1);
        const double apart = std::abs(places[tolerance] - places[tolerance - 1]);
        if (values > 0)
            weight *= std::clamp(apart / values, 0.5, 2.0);
        // The value bands are printed evenly spaced: a glint or a shadow
        // taken for a band breaks the rhythm.
        if (tolerance >= 3 && values > 0) {
            double spread = 0;
            for (std::size_t band = 1; band < tolerance; ++band) {
                const double gap = std::abs(places[band] - places[band - 1]) - values;
                spread += gap * gap;
            }
            const double uneven = std::sqrt(spread / double(tolerance - 1)) / values;
            weight *= std::exp(-uneven * uneven / (2 * EvenGaps * EvenGaps));
        }
    }
    const double first = std::min(places.front(), 1 - places.front());
    const double last = std::min(places.back(), 1 - places.back());
    weight *= std::clamp((last + 0.02) / (first + 0.02), 0.7, 1.4);
    return weight;
}

// Inductors are mostly green bodies, resistors seldom.
double PagePrior(const codes::PageInfo &page, const Body &body) {
    if (page.family != codes::Family::Inductor)
        return 1;
    const double hue = std::atan2(body.colour.b, body.colour.a) * 180 / 3.14159265358979;
    const bool green = Chroma(body.colour) > 15 && hue > 120 && hue < 200;
    return green ? 1.5 : 0.3;
}

struct Weighed {
    std::size_t page;
    std::vector<int> items;
    bool reversed;
    double weight;
};

} // namespace

std::vector<Candidate> Rank(std::span<const Band> bands, const Body &body, std::size_t most) {
    std::map<std::pair<std::size_t, std::vector<int>>, Weighed> found;
    double total = 0;
    const std::size_t n = bands.size();

    auto weigh = [&](std::span<const std::size_t> chosen, double prior) {
        for (std::string_view caption : BandPages) {
            const codes::PageInfo &page = *codes::FindPage(caption);
            if (codes::BandCount(page) != chosen.size())
                continue;
            for (bool reversed : {false, true}) {
                std::vector<const Band *> order;
                std::vector<double> places;
                for (std::size_t k = 0; k < chosen.size(); ++k) {
                    const Band &band = bands[chosen[reversed ? chosen.size() - 1 - k : k]];
                    order.push_back(&band);
                    places.push_back(reversed ? 1 - band.place : band.place);
                }
                // Each band's items with a colour the band may be.
                std::vector<std::vector<std::pair<int, double>>> options(order.size());
                for (std::size_t k = 0; k < order.size(); ++k) {
                    const auto &items = page.code->bands[k].items;
                    for (std::size_t item = 0; item < items.size(); ++item)
                        for (const ColourChance &c : order[k]->chances)
                            if (c.colour == items[item].colour && c.chance >= LeastChance)
                                options[k].push_back({int(item), c.chance});
                    if (options[k].empty())
                        break;
                }
                if (std::any_of(options.begin(), options.end(),
                                [](const auto &o) { return o.empty(); }))
                    continue;
                const double base = prior * PagePrior(page, body) * Spacing(page, places);
                std::vector<std::size_t> at(order.size(), 0);
                while (true) {
                    std::vector<int> items;
                    double weight = base;
                    for (std::size_t k = 0; k < order.size(); ++k) {
                        items.push_back(options[k][at[k]].first);
                        weight *= options[k][at[k]].second;
                    }
                    const codes::Reading reading = codes::Read(page, items);
                    weight *= Plausibility(page, items, reading);
                    total += weight;
                    const std::size_t index = codes::PageIndex(page);
                    auto [entry, fresh] =
                        found.try_emplace({index, items}, Weighed{index, items, reversed, 0});
                    entry->second.weight += weight;
                    std::size_t k = 0;
                    while (k < order.size() && ++at[k] == options[k].size())
                        at[k++] = 0;
                    if (k == order.size())
                        break;
                }
            }
        }
    };

    std::vector<std::size_t> all(n);
    for (std::size_t i = 0; i < n; ++i)
        all[i] = i;
    weigh(all, 1);
    if (n >= 4)
        for (std::size_t skip = 0; skip < n; ++skip) {
            std::vector<std::size_t> rest;
            for (std::size_t i = 0; i < n; ++i)
                if (i != skip)
                    rest.push_back(i);
            weigh(rest, LeftOut);
        }

    std::vector<Weighed> ranked;
    ranked.reserve(found.size());
    for (auto &[key, weighed] : found)
        ranked.push_back(std::move(weighed));
    std::sort(ranked.begin(), ranked.end(),
              [](const Weighed &x, const Weighed &y) { return x.weight > y.weight; });
    if (ranked.size() > most)
        ranked.resize(most);
    std::vector<Candidate> candidates;
    for (const Weighed &w : ranked) {
        const codes::PageInfo &page = codes::Pages[w.page];
        Candidate candidate;
        candidate.page = w.page;
        candidate.items = w.items;
        candidate.reversed = w.reversed;
        candidate.line = codes::DecodeLine(page, w.items);
        candidate.value = codes::Read(page, w.items).value;
        candidate.confidence = total > 0 ? w.weight / total : 0;
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

} // namespace tavrix::photo
