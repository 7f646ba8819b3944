/*
 * Works out what stands behind a result line: its tolerance range, standard series, reading from
 * the other end and chart notes. The page form of Describe reads the selection, passes the reading
 * to the form without a page, and then adds the line, the reversal for resistors and the notes.
 * Ranges and series are computed in integers from the exact decimal; the long double number
 * chooses the unit and settles the 10 pF rule.
 */
#include "details.h"

#include "eseries.h"
#include "text.h"

#include <array>

#include <algorithm>

namespace tavrix::codes {
namespace {

// When a note applies to a band's item.
enum class NoteWhen : std::uint8_t {
    Always,
    UpTo10pF, // the value is 10 pF or less and the line has a figure
    NoFigure, // the line shows no figure for the tolerance ("-%")
};

struct NoteRule {
    // Matched by address, so it must name the same object the page points to.
    const PageCode *page;
    std::size_t band;
    int item; // -1: every item
    NoteWhen when;
    ChartNote note;
};
constexpr std::array<NoteRule, 5> NoteRules{{
    {&C5Page, 2, 8, NoteWhen::Always, ChartNote::ThirdDigit8},
    {&C5Page, 2, 9, NoteWhen::Always, ChartNote::ThirdDigit9},
    {&C2Page, 4, -1, NoteWhen::UpTo10pF, ChartNote::C2TolerancePicofarads},
    {&C2Page, 4, -1, NoteWhen::NoFigure, ChartNote::C2NoTolerance},
    {&C3Page, 3, -1, NoteWhen::Always, ChartNote::C3DotsOneColourOn},
}};

bool Applies(const NoteRule &rule, const PageInfo &page, BandSelection selection,
             const Reading &reading) {
    // The bounds test has to come before the selection is indexed.
    if (rule.page != page.code || rule.band >= selection.size() ||
        (rule.item >= 0 && selection[rule.band] != rule.item))
        return false;
    const bool noFigure = reading.tolerance.kind == Tolerance::Kind::Unknown;
    switch (rule.when) {
    case NoteWhen::Always:
        return true;
    case NoteWhen::UpTo10pF:
        // Excludes a missing figure, so C2's last band gets one of its two notes at most. The
        // limit is the one DecodeC2 uses, with 10 itself on the lower side.
        return !noFigure && reading.number <= 10;
    case NoteWhen::NoFigure:
        return noFigure;
    }
    return false;
}

// The range of a tolerance around the value, in the line's unit and the
// base unit: hundredths is the value in hundredths of the line's unit,
// exponent that unit's power of ten over the base unit.
void Range(Details &details, std::int64_t hundredths, int exponent) {
    const Tolerance &tolerance = details.reading.tolerance;
    constexpr std::int64_t Whole = 100'000; // 100 % in thousandths of a per cent
    // A part's value is not negative: a tolerance wider than the value
    // starts the range at zero.
    if (tolerance.kind == Tolerance::Kind::Percent) {
        // The scale adds 2 places for hundredths and 5 for thousandths of a per cent: 4.70 at 5%
        // gives 470 x 95000 = 44650000 at scale 7, which is 4.465.
        details.lineMin =
            Decimal{hundredths * std::max<std::int64_t>(0, Whole - tolerance.minus), 2 + 5};
        details.lineMax = Decimal{hundredths * (Whole + tolerance.plus), 2 + 5};
    } else if (tolerance.kind == Tolerance::Kind::Picofarad) {
        // Thousandths of a picofarad, in the line's unit.
        const int scale = 3 + exponent;
        // Brings the value to the tolerance's scale before subtracting. With exponent 0, 4.70
        // becomes 4700 thousandths, and 0.25 pF takes it to 4450, or 4.45.
        const std::int64_t value = hundredths * WholePowerOfTen(scale - 2);
        details.lineMin = Decimal{std::max<std::int64_t>(0, value - tolerance.minus), scale};
        details.lineMax = Decimal{value + tolerance.plus, scale};
    } else {
        // Without a known tolerance the four limits stay empty; going on would dereference them.
        return;
    }
    // Lowering the scale by the exponent returns to the base unit: 4.465 with exponent 3 becomes
    // 4465.
    details.min = Decimal{details.lineMin->units, details.lineMin->scale - exponent};
    details.max = Decimal{details.lineMax->units, details.lineMax->scale - exponent};
}

void Reverse(Details &details, const PageInfo &page, BandSelection selection) {
    const std::span<const BandList> bands = page.code->bands;
    Selection reversed(bands.size());
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const std::size_t from = bands.size() - 1 - band;
        // Bands swap colours, not indexes, because the same colour can sit at another index in the
        // other list. This needs colour items, so it does not suit bands made of form items.
        const Colour colour = bands[from].items[std::size_t(selection[from])].colour;
        const std::span<const BandItem> items = bands[band].items;
        int found = -1;
        for (std::size_t item = 0; item < items.size() && found < 0; ++item)
            if (items[item].colour == colour)
                found = int(item);
        if (found < 0) {
            // Stops at the first place that does not offer the colour, leaving the reversed
            // selection and line unset.
            details.unreadable = Unreadable{colour, band, RoleOf(page, band) == BandRole::Digit};
            return;
        }
        reversed[band] = found;
    }
    // Must come before the move below, which empties the selection.
    details.reversedLine = DecodeLine(page, reversed);
    details.reversed = std::move(reversed);
}

} // namespace

std::vector<std::string_view> SeriesOf(Decimal value) {
    std::vector<std::string_view> series;
    std::int64_t units = value.units < 0 ? -value.units : value.units;
    // Zero has to leave here, or stripping its trailing zeros would never end.
    if (units == 0)
        return series;
    while (units % 10 == 0)
        units /= 10;
    // Three significant digits, 100 to 999.
    if (units >= 1000)
        return series;
    // Scales to three digits, so 4700, 47 and 0.47 are all looked up as 470.
    while (units < 100)
        units *= 10;
    const auto has = [](std::span<const std::int16_t> table, std::int64_t number) {
        return std::find(table.begin(), table.end(), number) != table.end();
    };
    for (const ESeries &row : ESeriesTables)
        if (row.values.front() < 100 ? units % 10 == 0 && has(row.values, units / 10)
                                     : has(row.values, units))
            series.push_back(row.name);
    return series;
}

std::vector<NearestInSeries> NearestStandardValues(Decimal value) {
    std::vector<NearestInSeries> nearest;
    value = Normalized(value);
    if (value.units <= 0)
        return nearest;
    // value = mantissa x 10^(exponent) with three digits in mantissa's
    // whole part; finer digits only decide which side an entry is on.
    int digits = 0;
    for (std::int64_t rest = value.units; rest > 0; rest /= 10)
        ++digits;
    // For 4.725 there are four digits, so the mantissa is 472 at scale 2 and finer is true. E24
    // then gives 4.7 below and 5.1 above.
    const int scale = value.scale - (digits - 3); // entries are units at this scale
    const std::int64_t mantissa = digits >= 3 ? value.units / WholePowerOfTen(digits - 3)
                                              : value.units * WholePowerOfTen(3 - digits);
    const bool finer = digits > 3 && value.units % WholePowerOfTen(digits - 3) != 0;
    for (const ESeries &row : ESeriesTables) {
        if (row.name != "E24" && row.name != "E96")
            continue;
        const int widen = row.values.front() < 100 ? 10 : 1;
        // Above starts as 1000 at this scale, the first entry of the next decade, for values past
        // the last entry: 9.5 in E24 lies between 9.1 and 10.
        NearestInSeries found{row.name, {}, {100, scale - 1}};
        for (const std::int16_t entry : row.values) {
            const std::int64_t three = std::int64_t(entry) * widen;
            // With finer digits left over, an entry equal to the mantissa is still below the
            // value. An exact match goes to neither side.
            if (three < mantissa || (three == mantissa && finer))
                found.below = Normalized(Decimal{three, scale});
            else if (three > mantissa) {
                found.above = Normalized(Decimal{three, scale});
                break;
            }
        }
        found.above = Normalized(found.above);
        nearest.push_back(found);
    }
    return nearest;
}

Details Describe(const Reading &reading, std::string_view baseUnit) {
    Details details;
    details.reading = reading;
    details.baseUnit = baseUnit;
    // A type number has no value, so numeric stays false and the units are not touched.
    if (reading.style == LineStyle::TypeNumber)
        return details;
    const UnitStep &step = StepFor(reading.number, reading.units);
    const int exponent = ExponentOf(step);
    details.numeric = true;
    details.unit = Trim(step.literal);
    const auto hundredths =
        UnitsAt(Decimal{reading.value.units, reading.value.scale + exponent}, 2);
    if (hundredths)
        Range(details, *hundredths, exponent);
    details.seriesApply = true;
    // The base-unit value will do here, because SeriesOf ignores powers of ten; the nearest values
    // below are shown in the line's unit and need the shift.
    details.series = SeriesOf(reading.value);
    if (details.series.empty())
        details.nearest =
            NearestStandardValues(Decimal{reading.value.units, reading.value.scale + exponent});
    return details;
}

Details Describe(const PageInfo &page, BandSelection selection) {
    Details details = Describe(Read(page, selection), page.baseUnit);
    details.line = LineText(details.reading);
    if (page.family == Family::Resistor)
        Reverse(details, page, selection);
    // Runs after the reading is in place, since the C2 rules test its number and tolerance. Notes
    // keep the table's order.
    for (const NoteRule &rule : NoteRules)
        if (Applies(rule, page, selection, details.reading))
            details.chartNotes.push_back(rule.note);
    return details;
}

} // namespace tavrix::codes
