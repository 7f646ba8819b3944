// What the items of a band list mean, the band lists themselves and the
// role a band has from its items' meanings.
#pragma once

#include "colour.h"
#include "decimal.h"
#include "tolerance.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tavrix::codes {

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

// How many items the band's box holds.
std::size_t ItemCount(const BandList &band);

// What item of the band's box means.
const Meaning &ItemMeaning(const BandList &band, std::size_t item);

// The meaning as a short display text in UTF-8: "2" for a digit, "\u00d7100"
// for a multiplier, "\u00b12%" for a tolerance.
std::string MeaningText(const Meaning &meaning);
std::string MeaningText(const BandList &band, std::size_t item);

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

} // namespace tavrix::codes
