// What every component family shares: the colour indices its lists are made
// of, the shape of a page's band lists and decoder, and the number text of a
// result line. Plain standard C++, so it builds and tests without the window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tavrix::codes {

// Positions in ColourNames; every band list is a run of these.
enum Colour : std::uint8_t {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Viola,
    Gray,
    White,
    Silver,
    Gold,
    NoColour,
    NoBand,
    Pink,
    ColourCount // not a colour: the number of them
};

// What a part is: the pages' families, and the kinds of part a printed
// code is read as (all but diodes).
enum class Family : std::uint8_t { Resistor, Capacitor, Diode, Inductor };

// An exact decimal number: units x 10^-scale.
struct Decimal {
    std::int64_t units = 0;
    int scale = 0;
    friend bool operator==(const Decimal &, const Decimal &) = default;
};

// The same number with no trailing zero in its units, so that equal
// values compare equal.
constexpr Decimal Normalized(Decimal number) {
    while (number.units != 0 && number.units % 10 == 0) {
        number.units /= 10;
        --number.scale;
    }
    if (number.units == 0)
        number.scale = 0;
    return number;
}

// A decimal text of the tables ("6.3", "-30", "+500", "0.25") as a number,
// at compile time; anything else is not a constant, so a typing slip in a
// table fails the build.
constexpr Decimal DecimalOf(const char *text) {
    Decimal number;
    bool negative = false, point = false, digits = false;
    const char *at = text;
    if (*at == '+' || *at == '-')
        negative = *at++ == '-';
    for (; *at; ++at) {
        if (*at == '.' && !point) {
            point = true;
            continue;
        }
        if (*at < '0' || *at > '9')
            throw "not a decimal number";
        number.units = number.units * 10 + (*at - '0');
        number.scale += point ? 1 : 0;
        digits = true;
    }
    if (!digits)
        throw "not a decimal number";
    if (negative)
        number.units = -number.units;
    return number;
}

// The number in units of 10^-scale; nothing when it has finer digits.
constexpr std::optional<std::int64_t> UnitsAt(Decimal number, int scale) {
    for (; number.scale < scale; ++number.scale)
        number.units *= 10;
    for (; number.scale > scale; --number.scale) {
        if (number.units % 10 != 0)
            return std::nullopt;
        number.units /= 10;
    }
    return number.units;
}

// A tolerance as lines show it: symmetric or not, in per cent or picofarads.
// Amounts in thousandths of the unit. Unknown is C2's "-%".
struct Tolerance {
    enum class Kind : std::uint8_t { None, Unknown, Percent, Picofarad };
    Kind kind = Kind::None;
    std::int64_t minus = 0;
    std::int64_t plus = 0;
    friend bool operator==(const Tolerance &, const Tolerance &) = default;
};

// A tolerance figure of the tables: "5" per cent, or "-" for unknown.
constexpr Tolerance PercentOf(const char *figure) {
    if (figure[0] == '-' && figure[1] == '\0')
        return {Tolerance::Kind::Unknown};
    const std::int64_t amount = *UnitsAt(DecimalOf(figure), 3);
    return {Tolerance::Kind::Percent, amount, amount};
}

// What one item of a band list stands for.
struct Meaning {
    enum Kind : std::uint8_t {
        Digit,         // number is the digit
        Multiplier,    // times 10 to the power number
        Percent,       // a tolerance of text per cent (textUpTo10pF: at 10 pF or less)
        Ppm,           // a temperature coefficient of number ppm, written text
        Volts,         // a working voltage of text volts
        Letter,        // a suffix letter; empty for none
        ToleranceText, // a whole tolerance (C5's letters)
    };
    Kind kind;
    int number = 0;
    const char *text = "";
    const char *textUpTo10pF = nullptr;
    Tolerance tolerance = {};         // Percent and ToleranceText
    Tolerance toleranceUpTo10pF = {}; // Percent with textUpTo10pF
    Decimal volts = {};               // Volts
};

inline constexpr Meaning Digit(int digit) {
    return {Meaning::Digit, digit};
}
inline constexpr Meaning TimesTenTo(int exponent) {
    return {Meaning::Multiplier, exponent};
}
inline constexpr Meaning Percent(const char *text, const char *textUpTo10pF = nullptr) {
    return {Meaning::Percent,
            0,
            text,
            textUpTo10pF,
            PercentOf(text),
            textUpTo10pF ? PercentOf(textUpTo10pF) : Tolerance{}};
}
inline constexpr Meaning Ppm(const char *text) {
    return {Meaning::Ppm, int(DecimalOf(text).units), text};
}
inline constexpr Meaning Volts(const char *text) {
    return {Meaning::Volts, 0, text, nullptr, {}, {}, DecimalOf(text)};
}
inline constexpr Meaning Letter(const char *text) {
    return {Meaning::Letter, 0, text};
}
// A whole tolerance: plus or minus figure per cent or picofarads, or an
// asymmetric one in per cent.
inline constexpr Meaning PlusMinusPercent(const char *figure) {
    return {Meaning::ToleranceText, 0, "", nullptr, PercentOf(figure)};
}
inline constexpr Meaning PlusMinusPicofarads(const char *figure) {
    const std::int64_t amount = *UnitsAt(DecimalOf(figure), 3);
    return {Meaning::ToleranceText, 0, "", nullptr, {Tolerance::Kind::Picofarad, amount, amount}};
}
inline constexpr Meaning MinusPlusPercent(const char *minus, const char *plus) {
    return {
        Meaning::ToleranceText,
        0,
        "",
        nullptr,
        {Tolerance::Kind::Percent, *UnitsAt(DecimalOf(minus), 3), *UnitsAt(DecimalOf(plus), 3)}};
}

// A row of a band's table: the colour the list shows and what it means.
struct BandItem {
    Colour colour;
    Meaning meaning;
};

// An item that the form description gives (C5's printed digits and
// letters): its text there and what it means.
struct FormItem {
    const char *text;
    Meaning meaning;
};

// A unit a value can be shown in: its size in the base unit and its literal.
struct UnitStep {
    long double factor;
    const char *literal;
};

// How a page writes what follows the value on its line.
enum class LineStyle : std::uint8_t {
    TypeNumber,       // D1 to D3: the type number alone, "1N4148B"
    PlusMinusSpaced,  // R1: " +/- 20 %"
    PlusMinus,        // R2, R3, L: " +/- 5%"
    PlusMinusAndPpm,  // R4: " +/- 1% 100ppm"
    ValueOnly,        // C1
    PercentAndTC,     // C2: " 5% TC: -30", " -% TC: +500"
    PercentAndVolts,  // C3: " 5% 500V"
    VoltsOnly,        // C4: " 10V"
    WrittenTolerance, // C5: " +/- 0.25 pF", " +/- 5%", " -20% +80%"
    PrintedCode,      // a printed code: C5's tolerance and " 100V", each when marked
};

// What a line says, as the decoder worked it out: the line is written from
// this and nothing else.
struct Reading {
    LineStyle style = LineStyle::ValueOnly;
    long double number = 0;          // the value in the base unit, in the decoders' 80 bits
    Decimal value;                   // the same value, exactly
    std::span<const UnitStep> units; // largest first
    Tolerance tolerance;
    std::optional<int> coefficient; // ppm per kelvin
    std::optional<Decimal> voltage; // volts
    std::string typeNumber;         // diodes: "1N4148B"
};

// The working number, reading and result line of one run of Decode: the
// one place a decoder puts them.
struct DecodeRun {
    long double Value = 0;
    std::string ResultText;
    Reading reading;
};

// The line of a reading, byte for byte as the pages show it.
std::string LineText(const Reading &reading);

// Sets the run's number and line from its reading: how each decoder ends.
void WriteLine(DecodeRun &run);

// The selected item index of each band box of a page, in band order.
using BandSelection = std::span<const int>;

// Sets the run's number and result line from a page's band selections.
using PageDecoder = void (*)(DecodeRun &run, BandSelection bands);

// The most bands a page has (R4's six); the window sizes its rows by it.
inline constexpr std::size_t MaxBands = 6;

// One band box's table and initial selection. Without items the box keeps
// the items and selection of the form description, and formItems says what
// they mean.
struct BandList {
    std::span<const BandItem> items;
    int initialSelection = 0;
    std::span<const FormItem> formItems = {};
};

// What a band is for, as the meanings of its items say.
enum class BandRole : std::uint8_t {
    Digit,
    Multiplier,
    Tolerance,
    Coefficient,
    Voltage,
    Suffix,
    PrintedDigit,      // C5's printed digits
    PrintedMultiplier, // C5's third printed digit, a power of ten
    ToleranceLetter,   // C5's letter
};

constexpr BandRole RoleOf(const BandList &band) {
    const bool printed = band.items.empty();
    switch (printed ? band.formItems[0].meaning.kind : band.items[0].meaning.kind) {
    case Meaning::Digit:
        return printed ? BandRole::PrintedDigit : BandRole::Digit;
    case Meaning::Multiplier:
        return printed ? BandRole::PrintedMultiplier : BandRole::Multiplier;
    case Meaning::Percent:
        return BandRole::Tolerance;
    case Meaning::Ppm:
        return BandRole::Coefficient;
    case Meaning::Volts:
        return BandRole::Voltage;
    case Meaning::Letter:
        return BandRole::Suffix;
    case Meaning::ToleranceText:
        return BandRole::ToleranceLetter;
    }
    return BandRole::Digit;
}

// Whether every item of the band means the same kind of thing, so that the
// band has one role.
constexpr bool OneKindOfItem(const BandList &band) {
    const auto kind =
        band.items.empty() ? band.formItems[0].meaning.kind : band.items[0].meaning.kind;
    for (const BandItem &item : band.items)
        if (item.meaning.kind != kind)
            return false;
    for (const FormItem &item : band.formItems)
        if (item.meaning.kind != kind)
            return false;
    return true;
}

// Everything the window needs to fill a page and decode it.
struct PageCode {
    std::span<const BandList> bands;
    PageDecoder decode = nullptr;
};

// The line of one run of the page's decoder on a fresh run.
std::string DecodeLine(const PageCode &page, BandSelection bands);

// How many items the band's box holds.
std::size_t ItemCount(const BandList &band);

// What item of the band's box means.
const Meaning &ItemMeaning(const BandList &band, std::size_t item);

// The meaning as a short display text in UTF-8: "2" for a digit, "\u00d7100"
// for a multiplier, "\u00b12%" for a tolerance.
std::string MeaningText(const Meaning &meaning);
std::string MeaningText(const BandList &band, std::size_t item);

// The value times the multiplier's power of ten; a negative power divides,
// so that silver gives value / 100 exactly as the decoders always did.
long double ApplyMultiplier(long double value, const Meaning &multiplier);

// Whether item i of every row means digit i, from the first row on.
template <typename Row, std::size_t N>
constexpr bool IndexIsDigit(const std::array<Row, N> &items) {
    for (std::size_t i = 0; i < N; ++i)
        if (items[i].meaning.kind != Meaning::Digit || items[i].meaning.number != int(i))
            return false;
    return true;
}

// Whether row i of a table with a row per colour is colour i's row.
template <typename Row, std::size_t N>
constexpr bool OneRowPerColour(const std::array<Row, N> &rows) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].colour != Colour(i))
            return false;
    return N == ColourCount;
}

// The number the digit bands spell, first band first.
long double DigitNumber(BandSelection digits);

// The reading of digit bands times a multiplier, in the steps' base unit:
// the number in 80 bits as the decoders always worked it out, and exactly.
Reading ValueReading(BandSelection digits, const Meaning &multiplier,
                     std::span<const UnitStep> units);

// 10^exponent, exact for 0 <= exponent <= 19.
long double PowerOfTen(int exponent);

// The same as a whole number, for exact decimals (0 <= exponent <= 18).
constexpr std::int64_t WholePowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// Two decimals after a full stop, right-aligned in at least six characters,
// never cut; independent of the C and C++ locales. For every finite value.
std::string FormatNumber(long double value);

// The value in the first step (largest first) it reaches, so that an exact
// decade shows in the larger unit ("1.00 kohm", not "1000.00 ohm"); the
// last step takes everything below. Number text plus literal.
std::string FormatWithUnit(long double value, std::span<const UnitStep> steps);

// The step FormatWithUnit writes the value in.
const UnitStep &StepFor(long double value, std::span<const UnitStep> steps);

// The power of ten a step's factor is, also below 1.
int ExponentOf(const UnitStep &step);

// Full stop, no exponent, trailing zeros dropped but at least minDecimals
// digits after the point. Independent of the locale.
std::string ToText(Decimal number, int minDecimals = 0);

// "5%", "0.25pF", "-20% +80%", "-%"; "" for None.
std::string ToText(const Tolerance &tolerance);

} // namespace tavrix::codes
