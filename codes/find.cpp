#include "find.h"

#include "text.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <variant>

namespace tavrix::codes {
namespace {

bool IsDigitBand(BandRole role) {
    return role == BandRole::Digit || role == BandRole::PrintedDigit;
}

bool IsMultiplierBand(BandRole role) {
    return role == BandRole::Multiplier || role == BandRole::PrintedMultiplier;
}

const Meaning &MeaningOf(const PageInfo &page, std::size_t band, int item) {
    return ItemMeaning(page.code->bands[band], std::size_t(item));
}

// The item of a digit band that means the digit, or -1.
int DigitItem(const PageInfo &page, std::size_t band, int digit) {
    for (std::size_t item = 0; item < ItemCount(page, band); ++item)
        if (std::get<Digit>(MeaningOf(page, band, int(item))).value == digit)
            return int(item);
    return -1;
}

// Whether an item that is not the value's may show what the query asks.
struct MayShow {
    const Query &query;
    bool operator()(const PercentTolerance &item) const {
        return !query.tolerance || item.tolerance == *query.tolerance;
    }
    bool operator()(const SplitTolerance & /*item*/) const {
        return true; // the value decides which of its two shows
    }
    bool operator()(const LetterTolerance &item) const {
        return !query.tolerance || item.tolerance == *query.tolerance;
    }
    bool operator()(const Coefficient &item) const {
        return !query.coefficient || item.ppm == *query.coefficient;
    }
    bool operator()(const Voltage &item) const {
        return !query.voltage || Normalized(item.volts) == *query.voltage;
    }
    bool operator()(const Digit & /*item*/) const { return true; }
    bool operator()(const Multiplier & /*item*/) const { return true; }
    bool operator()(const Suffix & /*item*/) const { return true; }
};

// The items of a band that are not the value's and may show what the query
// asks; the reading of each whole selection decides in the end.
std::vector<int> Choices(const PageInfo &page, std::size_t band, const Query &query) {
    std::vector<int> choices;
    for (std::size_t item = 0; item < ItemCount(page, band); ++item)
        if (std::visit(MayShow{query}, MeaningOf(page, band, int(item))))
            choices.push_back(int(item));
    return choices;
}

// Every selection that has the fixed items and one of the choices of each
// other band, in list order.
void Combine(const std::vector<std::vector<int>> &choices, Selection &selection, std::size_t band,
             std::vector<Selection> &out) {
    if (band == choices.size()) {
        out.push_back(selection);
        return;
    }
    for (int item : choices[band]) {
        selection[band] = item;
        Combine(choices, selection, band + 1, out);
    }
}

// The digits a number has in so many places, first first; nothing when it
// does not fit.
std::optional<std::vector<int>> DigitsOf(std::int64_t number, std::size_t places) {
    std::vector<int> digits(places);
    for (std::size_t place = places; place-- > 0;) {
        digits[place] = int(number % 10);
        number /= 10;
    }
    if (number != 0)
        return std::nullopt;
    return digits;
}

// The selections whose value bands give the query's value or type number;
// the other bands take their choices.
std::vector<Selection> Candidates(const PageInfo &page, const Query &query) {
    const std::size_t bands = BandCount(page);
    std::vector<std::size_t> digitBands;
    std::optional<std::size_t> multiplierBand, suffixBand;
    std::vector<std::vector<int>> choices(bands);
    for (std::size_t band = 0; band < bands; ++band) {
        const BandRole role = RoleOf(page, band);
        if (IsDigitBand(role))
            digitBands.push_back(band);
        else if (IsMultiplierBand(role))
            multiplierBand = band;
        else if (role == BandRole::Suffix)
            suffixBand = band;
        else
            choices[band] = Choices(page, band, query);
    }
    std::vector<Selection> found;
    Selection selection(bands);
    const auto withDigits = [&](const std::vector<int> &digits) {
        for (std::size_t place = 0; place < digitBands.size(); ++place) {
            const int item = DigitItem(page, digitBands[place], digits[place]);
            if (item < 0)
                return false;
            choices[digitBands[place]] = {item};
        }
        return true;
    };
    if (page.family == Family::Diode) {
        std::string_view number = query.typeNumber;
        if (!number.starts_with("1N") || !suffixBand)
            return found;
        number.remove_prefix(2);
        std::string_view letter;
        if (!number.empty() && !IsDigit(number.back())) {
            letter = number.substr(number.size() - 1);
            number.remove_suffix(1);
        }
        if (number.size() != digitBands.size())
            return found;
        std::vector<int> digits;
        for (char c : number) {
            if (!IsDigit(c))
                return found;
            digits.push_back(c - '0');
        }
        choices[*suffixBand].clear();
        for (std::size_t item = 0; item < ItemCount(page, *suffixBand); ++item)
            if (std::get<Suffix>(MeaningOf(page, *suffixBand, int(item))).letter == letter)
                choices[*suffixBand].push_back(int(item));
        if (withDigits(digits))
            Combine(choices, selection, 0, found);
        return found;
    }
    const std::optional<std::int64_t> hundredths = ShownHundredths(query);
    if (!hundredths || !multiplierBand || *hundredths < 0)
        return found;
    for (std::size_t item = 0; item < ItemCount(page, *multiplierBand); ++item) {
        // The digits' number times 10^exponent base units, in hundredths.
        const int shift =
            std::get<Multiplier>(MeaningOf(page, *multiplierBand, int(item))).exponent + 2;
        std::int64_t number = *hundredths;
        if (shift < 0)
            continue; // no line shows a finer value
        for (int i = 0; i < shift && number != 0; ++i) {
            if (number % 10 != 0) {
                number = -1;
                break;
            }
            number /= 10;
        }
        if (number < 0)
            continue;
        const auto digits = DigitsOf(number, digitBands.size());
        if (!digits || !withDigits(*digits))
            continue;
        choices[*multiplierBand] = {int(item)};
        Combine(choices, selection, 0, found);
    }
    return found;
}

// A selection's number in list order, first band slowest.
std::uint64_t ListNumber(const PageInfo &page, const Selection &selection) {
    std::uint64_t number = 0;
    for (std::size_t band = 0; band < selection.size(); ++band)
        number = number * ItemCount(page, band) + std::uint64_t(selection[band]);
    return number;
}

// The tolerances of the parts people hold, most held first: four-band
// resistors are mostly 5 % carbon film, five- and six-band ones 1 % metal
// film; ceramic capacitors mostly 10 % and 20 % (and -20/+80 %), film ones
// 5 %; axial inductors 10 %. Those not listed follow in list order.
constexpr std::array FourBandHeld{PercentOf("5"),    PercentOf("10"),  PercentOf("1"),
                                  PercentOf("2"),    PercentOf("20"),  PercentOf("0.5"),
                                  PercentOf("0.25"), PercentOf("0.1"), PercentOf("0.05")};
constexpr std::array PrecisionHeld{PercentOf("1"),    PercentOf("2"),   PercentOf("0.5"),
                                   PercentOf("0.25"), PercentOf("0.1"), PercentOf("0.05"),
                                   PercentOf("5"),    PercentOf("10")};
constexpr std::array CapacitorHeld{PercentOf("10"), PercentOf("20"),
                                   PercentOf("5"),  MinusPlusPercent("20", "80").tolerance,
                                   PercentOf("1"),  PercentOf("2")};
constexpr std::array InductorHeld{PercentOf("10"), PercentOf("5"), PercentOf("20")};

struct HeldTolerances {
    PageId page;
    std::span<const Tolerance> order; // none: the page's lines show no tolerance
};
constexpr std::array<HeldTolerances, PageCount> Held{{
    {PageId::R1, {}},
    {PageId::R2, FourBandHeld},
    {PageId::R3, PrecisionHeld},
    {PageId::R4, PrecisionHeld},
    {PageId::C1, {}},
    {PageId::C2, CapacitorHeld},
    {PageId::C3, CapacitorHeld},
    {PageId::C4, {}},
    {PageId::C5, CapacitorHeld},
    {PageId::D1, {}},
    {PageId::D2, {}},
    {PageId::D3, {}},
    {PageId::L, InductorHeld},
}};
static_assert(OneRowPerPage(Held), "a row of held tolerances per page, in PageId order");

// The place of a line's tolerance among the held ones. Tolerances in pF
// are for parts of 10 pF and below: there they come first, above it last.
std::size_t HeldRank(const PageInfo &page, const Reading &reading) {
    const std::span<const Tolerance> order = Held[std::size_t(page.id)].order;
    if (reading.tolerance.kind == Tolerance::Kind::Picofarad)
        return reading.number <= 10 ? 0 : order.size() + 2;
    const auto at = std::find(order.begin(), order.end(), reading.tolerance);
    return at == order.end() ? order.size() + 1 : std::size_t(at - order.begin()) + 1;
}

// How parts are marked: a leading zero last, then the fewest significant
// digits, then the tolerances people hold most.
struct MarkingOrder {
    bool leadingZero;
    std::size_t significantDigits;
    std::size_t heldRank;
    std::uint64_t listNumber;
    friend bool operator<(const MarkingOrder &a, const MarkingOrder &b) {
        return std::tie(a.leadingZero, a.significantDigits, a.heldRank, a.listNumber) <
               std::tie(b.leadingZero, b.significantDigits, b.heldRank, b.listNumber);
    }
};

MarkingOrder OrderOf(const PageInfo &page, const Selection &selection, const Reading &reading) {
    std::string digits;
    for (std::size_t band = 0; band < selection.size(); ++band)
        if (IsDigitBand(RoleOf(page, band)))
            digits += char('0' + std::get<Digit>(MeaningOf(page, band, selection[band])).value);
    const std::size_t first = digits.find_first_not_of('0');
    const std::size_t significant =
        first == std::string::npos ? 0 : digits.find_last_not_of('0') + 1 - first;
    return {!digits.empty() && digits[0] == '0', significant, HeldRank(page, reading),
            ListNumber(page, selection)};
}

// Every value the page's value bands can give, in hundredths, ascending.
std::vector<std::int64_t> Values(const PageInfo &page) {
    std::size_t places = 0;
    std::optional<std::size_t> multiplierBand;
    for (std::size_t band = 0; band < BandCount(page); ++band) {
        places += IsDigitBand(RoleOf(page, band)) ? 1 : 0;
        if (IsMultiplierBand(RoleOf(page, band)))
            multiplierBand = band;
    }
    std::vector<std::int64_t> values;
    if (!multiplierBand)
        return values;
    const std::int64_t numbers = WholePowerOfTen(int(places));
    for (std::size_t item = 0; item < ItemCount(page, *multiplierBand); ++item) {
        const int shift =
            std::get<Multiplier>(MeaningOf(page, *multiplierBand, int(item))).exponent + 2;
        if (shift < 0)
            continue;
        const std::int64_t power = WholePowerOfTen(shift);
        for (std::int64_t number = 0; number < numbers; ++number)
            values.push_back(number * power);
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// The value of the first selection with that value that shows the rest of
// the query, as its line writes it.
std::optional<std::string> ValueText(const PageInfo &page, Query query, std::int64_t value) {
    query.value = Normalized(Decimal{value, 2});
    query.finer = false;
    for (const Selection &selection : Candidates(page, query)) {
        const Reading reading = Read(page, selection);
        if (Shows(reading, query))
            return std::string(Trim(FormatWithUnit(reading.number, reading.units)));
    }
    return std::nullopt;
}

} // namespace

bool Shows(const Reading &reading, const Query &query) {
    if (reading.style == LineStyle::TypeNumber)
        return reading.typeNumber == query.typeNumber;
    const std::optional<std::int64_t> hundredths = ShownHundredths(query);
    if (!hundredths || UnitsAt(reading.value, 2) != hundredths)
        return false;
    if (query.tolerance && reading.tolerance != *query.tolerance)
        return false;
    if (query.coefficient && reading.coefficient != query.coefficient)
        return false;
    if (query.voltage && (!reading.voltage || Normalized(*reading.voltage) != *query.voltage))
        return false;
    return true;
}

std::vector<Selection> Find(const PageInfo &page, const Query &query) {
    std::vector<Selection> found;
    std::vector<std::pair<MarkingOrder, std::size_t>> order;
    for (Selection &selection : Candidates(page, query))
        if (const Reading reading = Read(page, selection); Shows(reading, query)) {
            order.emplace_back(OrderOf(page, selection, reading), found.size());
            found.push_back(std::move(selection));
        }
    std::sort(order.begin(), order.end());
    std::vector<Selection> sorted;
    sorted.reserve(order.size());
    for (const auto &[key, at] : order)
        sorted.push_back(std::move(found[at]));
    return sorted;
}

std::vector<std::string> NearestValues(const PageInfo &page, const Query &query) {
    std::vector<std::string> nearest;
    if (page.family == Family::Diode)
        return nearest;
    const std::vector<std::int64_t> values = Values(page);
    // Below the value and above it; a value with finer digits lies above
    // its floor, so the floor is below it.
    const std::optional<std::int64_t> exact = ShownHundredths(query);
    const std::int64_t floor = exact ? *exact : FloorHundredths(query.value);
    const auto above = std::upper_bound(values.begin(), values.end(), floor);
    const auto below = exact ? std::lower_bound(values.begin(), values.end(), floor) : above;
    for (auto at = std::make_reverse_iterator(below); at != values.rend(); ++at)
        if (auto text = ValueText(page, query, *at)) {
            nearest.push_back(std::move(*text));
            break;
        }
    for (auto at = above; at != values.end(); ++at)
        if (auto text = ValueText(page, query, *at)) {
            nearest.push_back(std::move(*text));
            break;
        }
    return nearest;
}

} // namespace tavrix::codes
