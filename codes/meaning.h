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
#include <variant>

namespace tavrix::codes {

// The kinds of thing an item of a band list can stand for.

// A digit of the value.
struct Digit {
    int value;
};

// Times ten to the power exponent.
struct Multiplier {
    int exponent;
};

// A tolerance in per cent and its figure as the table writes it: "5", or
// "-" for unknown.
struct PercentTolerance {
    const char *figure;
    Tolerance tolerance;
};

// C2's tolerance band: one tolerance above 10 pF, another at 10 pF or less.
struct SplitTolerance {
    PercentTolerance above10pF;
    PercentTolerance upTo10pF;
};

// A temperature coefficient in ppm, written as the table writes it ("+30").
struct Coefficient {
    const char *written;
    int ppm;
};

// A working voltage, written as the table writes it ("6.3").
struct Voltage {
    const char *written;
    Decimal volts;
};

// A type number's suffix letter; empty for none.
struct Suffix {
    const char *letter;
};

// A whole tolerance that a printed letter stands for (C5's letters).
struct LetterTolerance {
    Tolerance tolerance;
};

// What one item of a band list stands for.
using Meaning = std::variant<Digit, Multiplier, PercentTolerance, SplitTolerance, Coefficient,
                             Voltage, Suffix, LetterTolerance>;

inline constexpr Multiplier TimesTenTo(int exponent) {
    return {exponent};
}
inline constexpr PercentTolerance Percent(const char *figure) {
    return {figure, PercentOf(figure)};
}
inline constexpr SplitTolerance Percent(const char *figure, const char *figureUpTo10pF) {
    return {Percent(figure), Percent(figureUpTo10pF)};
}
inline constexpr Coefficient Ppm(const char *written) {
    return {written, int(DecimalOf(written).units)};
}
inline constexpr Voltage Volts(const char *written) {
    return {written, DecimalOf(written)};
}
inline constexpr Suffix Letter(const char *letter) {
    return {letter};
}
// A whole tolerance: plus or minus figure per cent or picofarads, or an
// asymmetric one in per cent.
inline constexpr LetterTolerance PlusMinusPercent(const char *figure) {
    return {PercentOf(figure)};
}
inline constexpr LetterTolerance PlusMinusPicofarads(const char *figure) {
    const std::int64_t amount = *UnitsAt(DecimalOf(figure), 3);
    return {{Tolerance::Kind::Picofarad, amount, amount}};
}
inline constexpr LetterTolerance MinusPlusPercent(const char *minus, const char *plus) {
    return {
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

// The role of a band whose items mean what meaning means; printed when its
// box keeps the form's items.
constexpr BandRole RoleOf(const Meaning &meaning, bool printed) {
    struct Role {
        bool printed;
        constexpr BandRole operator()(const Digit & /*digit*/) const {
            return printed ? BandRole::PrintedDigit : BandRole::Digit;
        }
        constexpr BandRole operator()(const Multiplier & /*multiplier*/) const {
            return printed ? BandRole::PrintedMultiplier : BandRole::Multiplier;
        }
        constexpr BandRole operator()(const PercentTolerance & /*tolerance*/) const {
            return BandRole::Tolerance;
        }
        constexpr BandRole operator()(const SplitTolerance & /*tolerance*/) const {
            return BandRole::Tolerance;
        }
        constexpr BandRole operator()(const Coefficient & /*coefficient*/) const {
            return BandRole::Coefficient;
        }
        constexpr BandRole operator()(const Voltage & /*voltage*/) const {
            return BandRole::Voltage;
        }
        constexpr BandRole operator()(const Suffix & /*suffix*/) const { return BandRole::Suffix; }
        constexpr BandRole operator()(const LetterTolerance & /*tolerance*/) const {
            return BandRole::ToleranceLetter;
        }
    };
    return std::visit(Role{printed}, meaning);
}

constexpr BandRole RoleOf(const BandList &band) {
    const bool printed = band.items.empty();
    return RoleOf(printed ? band.formItems[0].meaning : band.items[0].meaning, printed);
}

// Whether every item of the band means the same kind of thing, so that the
// band has one role.
constexpr bool OneKindOfItem(const BandList &band) {
    const std::size_t kind =
        band.items.empty() ? band.formItems[0].meaning.index() : band.items[0].meaning.index();
    for (const BandItem &item : band.items)
        if (item.meaning.index() != kind)
            return false;
    for (const FormItem &item : band.formItems)
        if (item.meaning.index() != kind)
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
    for (std::size_t i = 0; i < N; ++i) {
        // Not get_if: GCC's undefined-behaviour sanitizer makes its null
        // check on a global's address no constant expression.
        const Meaning &meaning = items[i].meaning;
        if (!std::holds_alternative<Digit>(meaning) || std::get<Digit>(meaning).value != int(i))
            return false;
    }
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
