/*
 * Holds the arithmetic and text that the page decoders share. A decoder gets its reading from
 * ValueReading, and WriteLine then copies the number into the run and lets LineText format it with
 * a unit that suits its size. The reading carries its value twice: as a long double, which picks
 * the unit and is printed, and as an exact decimal for work that must not round. Band items have
 * their own display texts, built by visiting their meaning.
 */
#include "codes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <version>

namespace tavrix::codes {

long double DigitNumber(BandSelection digits) {
    // The selected indexes are taken as the digits themselves, so a digit list must start at 0 and
    // run in order. Indexes 4, 7 give 4, then 4 x 10 + 7 = 47; no digits give 0.
    long double number = 0;
    for (int digit : digits)
        number = number * 10 + digit;
    return number;
}

Reading ValueReading(BandSelection digits, Multiplier multiplier, std::span<const UnitStep> units) {
    Reading reading;
    reading.number = ApplyMultiplier(DigitNumber(digits), multiplier);
    std::int64_t exact = 0;
    for (int digit : digits)
        exact = exact * 10 + digit;
    // Scale counts places after the point, hence the flipped sign: digits 4, 7 with exponent -2
    // become 47 at scale 2, which is 0.47.
    reading.value = Decimal{exact, -multiplier.exponent};
    reading.units = units;
    return reading;
}

long double PowerOfTen(int exponent) {
    // Repeated multiplication by ten stays exact where pow() need not.
    long double power = 1;
    // A negative exponent skips the loop and gives 1, so ApplyMultiplier negates it first and
    // divides.
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

std::string FormatNumber(long double value) {
    constexpr std::size_t Field = 6;
    // Room for every finite value: sign, integer digits, point, two decimals.
    std::array<char, std::numeric_limits<long double>::max_exponent10 + 5> digits;
#ifdef __cpp_lib_to_chars
    // to_chars writes no terminating null, so the length has to come from the end pointer.
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed, 2);
    if (error != std::errc())
        return std::string(Field, '#'); // a number that does not fit, never cut
#else
    // No floating-point to_chars (libc++ 13, the WebAssembly build): printf.
    const int written = std::snprintf(digits.data(), digits.size(), "%.2Lf", value);
    // snprintf returns the length it wanted to write. A result equal to the buffer size already
    // means the text was cut, because the null needs a place.
    if (written < 0 || std::size_t(written) >= digits.size())
        return std::string(Field, '#');
    char *const end = digits.data() + written;
#endif
#if defined(_WIN32) || !defined(__cpp_lib_to_chars)
    // MinGW-w64's libstdc++ formats long double through the C run-time's
    // printf, which takes its decimal point from the C locale.
    std::replace(digits.data(), end, *std::localeconv()->decimal_point, '.');
#endif
    const std::size_t length = std::size_t(end - digits.data());
    // Pads on the left to six characters: 4.7 becomes 4.70 behind two spaces, while 1234.50 stays
    // as it is. The comparison keeps the unsigned subtraction from wrapping.
    std::string text(length < Field ? Field - length : 0, ' ');
    text.append(digits.data(), length);
    return text;
}

// Steps must run from the largest factor to the smallest and hold at least one entry. The first
// factor not above the value wins, and the last step takes whatever is smaller, zero included.
const UnitStep &StepFor(long double value, std::span<const UnitStep> steps) {
    for (const UnitStep &step : steps.first(steps.size() - 1))
        if (value >= step.factor)
            return step;
    return steps.back();
}

std::string FormatWithUnit(long double value, std::span<const UnitStep> steps) {
    const UnitStep &chosen = StepFor(value, steps);
    // The literal is joined on directly, so any space before the unit must be part of it.
    return FormatNumber(value / chosen.factor) + chosen.literal;
}

int ExponentOf(const UnitStep &step) {
    int exponent = 0;
    // A factor of 1000 counts up to 3. For 0.001 this loop stops at 0 and the next one steps down
    // to -3; its limit of 0.5 lies between 0.1 and 1, so rounding in the factor cannot add a step.
    while (PowerOfTen(exponent) < step.factor)
        ++exponent;
    // Steps below the base unit (nH under uH).
    for (long double factor = step.factor; factor < 0.5L; factor *= 10)
        --exponent;
    return exponent;
}

std::string ToText(Decimal number, int minDecimals) {
    const bool negative = number.units < 0;
    std::string digits = std::to_string(negative ? -number.units : number.units);
    int scale = number.scale;
    // A negative scale stands for zeros to the left of the point: 47 at scale -2 becomes 4700 at
    // scale 0.
    for (; scale < 0; ++scale)
        digits += '0';
    // Guarantees a digit before the point: 5 at scale 3 is padded to 0005 and splits into 0 and
    // 005.
    if (digits.size() <= std::size_t(scale))
        digits.insert(0, std::size_t(scale) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - std::size_t(scale));
    // Drops leading zeros but keeps the last character, so a whole part of zeros still reads 0.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string fraction = digits.substr(digits.size() - std::size_t(scale));
    while (fraction.size() > std::size_t(std::max(minDecimals, 0)) && fraction.back() == '0')
        fraction.pop_back();
    while (fraction.size() < std::size_t(std::max(minDecimals, 0)))
        fraction += '0';
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

namespace {

std::string Figure(std::int64_t thousandths) {
    // Tolerances are stored in thousandths: 250 reads 0.25 and 5000 reads 5.
    return ToText(Decimal{thousandths, 3});
}

} // namespace

std::string ToText(const Tolerance &tolerance) {
    switch (tolerance.kind) {
    case Tolerance::Kind::None:
        return {};
    case Tolerance::Kind::Unknown:
        return "-%";
    case Tolerance::Kind::Picofarad:
        return Figure(tolerance.minus) + "pF";
    case Tolerance::Kind::Percent:
        if (tolerance.minus != tolerance.plus)
            return "-" + Figure(tolerance.minus) + "% +" + Figure(tolerance.plus) + "%";
        return Figure(tolerance.minus) + "%";
    }
    return {};
}

std::string LineText(const Reading &reading) {
    // Leaves before the units are used, since StepFor needs at least one step.
    if (reading.style == LineStyle::TypeNumber)
        return reading.typeNumber;
    std::string line = FormatWithUnit(reading.number, reading.units);
    const Tolerance &tolerance = reading.tolerance;
    // The figure alone, as the bands' tables write it: "5", "0.25", "-".
    const std::string figure =
        tolerance.kind == Tolerance::Kind::Unknown ? "-" : Figure(tolerance.minus);
    // A style that asks for volts without a voltage set prints 0V; a missing coefficient likewise
    // counts as 0.
    const auto volts = [&] { return ToText(reading.voltage.value_or(Decimal{})) + "V"; };
    const int coefficient = reading.coefficient.value_or(0);
    // C5's way: " +/- 0.25 pF", " +/- 5%", " -20% +80%".
    const auto written = [&] {
        if (tolerance.minus != tolerance.plus)
            return " -" + figure + "% +" + Figure(tolerance.plus) + "%";
        return " +/- " + figure + (tolerance.kind == Tolerance::Kind::Picofarad ? " pF" : "%");
    };
    switch (reading.style) {
    case LineStyle::TypeNumber:
    case LineStyle::ValueOnly:
        break;
    case LineStyle::PlusMinusSpaced:
        line += " +/- " + figure + " %";
        break;
    case LineStyle::PlusMinus:
        line += " +/- " + figure + "%";
        break;
    case LineStyle::PlusMinusAndPpm:
        line += " +/- " + figure + "% " + std::to_string(coefficient) + "ppm";
        break;
    case LineStyle::PercentAndTC:
        // to_string writes a minus but no plus, so the plus is added here; zero stays unsigned.
        line +=
            " " + figure + "% TC: " + (coefficient > 0 ? "+" : "") + std::to_string(coefficient);
        break;
    case LineStyle::PercentAndVolts:
        line += " " + figure + "% " + volts();
        break;
    case LineStyle::VoltsOnly:
        line += " " + volts();
        break;
    case LineStyle::WrittenTolerance:
        line += written();
        break;
    case LineStyle::PrintedCode:
        // This style writes just the parts that are present, unlike the styles above with their
        // fixed layout.
        if (tolerance.kind != Tolerance::Kind::None)
            line += written();
        if (reading.voltage)
            line += " " + volts();
        break;
    }
    return line;
}

void WriteLine(DecodeRun &run) {
    // Number and text are copies, so a later change to the reading needs another call.
    run.Value = run.reading.number;
    run.ResultText = LineText(run.reading);
}

std::string DecodeLine(const PageCode &page, BandSelection bands) {
    DecodeRun run;
    page.decode(run, bands);
    // A member of a local is not moved by a plain return, so the move saves copying the text.
    return std::move(run.ResultText);
}

std::size_t ItemCount(const BandList &band) {
    // Colour items take precedence; form items count when there are none. ItemMeaning makes the
    // same choice, so the two must change together.
    return band.items.empty() ? band.formItems.size() : band.items.size();
}

const Meaning &ItemMeaning(const BandList &band, std::size_t item) {
    // The index is not checked and must be below ItemCount. The result refers into the band's own
    // table.
    return band.items.empty() ? band.formItems[item].meaning : band.items[item].meaning;
}

namespace {

constexpr std::string_view PlusMinus = "\u00b1";

std::string PercentText(const PercentTolerance &tolerance) {
    const std::string_view figure = tolerance.figure;
    // A dash means no figure, so it gets neither sign nor percent.
    return figure == "-" ? std::string(figure) : std::string(PlusMinus) + std::string(figure) + "%";
}

// Each kind's display text.
struct DisplayText {
    std::string operator()(const Digit &digit) const { return std::to_string(digit.value); }
    std::string operator()(const Multiplier &multiplier) const {
        const int exponent = multiplier.exponent;
        // Exponent 3 gives 1000; exponent -2 gives 0. followed by one zero and a 1, so 0.01.
        return "\u00d7" + (exponent < 0 ? "0." + std::string(std::size_t(-exponent - 1), '0') + "1"
                                        : "1" + std::string(std::size_t(exponent), '0'));
    }
    std::string operator()(const PercentTolerance &tolerance) const {
        return PercentText(tolerance);
    }
    std::string operator()(const SplitTolerance &tolerance) const {
        return PercentText(tolerance.above10pF) +
               " (\u226410 pF: " + PercentText(tolerance.upTo10pF) + ")";
    }
    std::string operator()(const Coefficient &coefficient) const {
        return std::string(coefficient.written) + " ppm";
    }
    std::string operator()(const Voltage &voltage) const {
        return std::string(voltage.written) + " V";
    }
    std::string operator()(const Suffix &suffix) const { return suffix.letter; }
    std::string operator()(const LetterTolerance &letter) const {
        const Tolerance &tolerance = letter.tolerance;
        if (tolerance.minus != tolerance.plus)
            return "-" + Figure(tolerance.minus) + "% +" + Figure(tolerance.plus) + "%";
        return std::string(PlusMinus) + Figure(tolerance.minus) +
               (tolerance.kind == Tolerance::Kind::Picofarad ? " pF" : "%");
    }
};

} // namespace

std::string MeaningText(const Meaning &meaning) {
    // visit needs a matching call operator for every kind in the variant, so a new kind without
    // one fails to compile.
    return std::visit(DisplayText{}, meaning);
}

std::string MeaningText(const BandList &band, std::size_t item) {
    return MeaningText(ItemMeaning(band, item));
}

long double ApplyMultiplier(long double value, Multiplier multiplier) {
    const int exponent = multiplier.exponent;
    // Divides for negative exponents because 0.01 has no exact binary form, while 100 does.
    return exponent < 0 ? value / PowerOfTen(-exponent) : value * PowerOfTen(exponent);
}

} // namespace tavrix::codes
