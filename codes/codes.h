// What every component family shares: the colour indices its lists are made
// of, the shape of a page's band lists and decoder, and the number text of a
// result line. Plain standard C++, so it builds and tests without the window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// What one item of a band list stands for.
struct Meaning {
    enum Kind : std::uint8_t {
        Digit,         // number is the digit
        Multiplier,    // times 10 to the power number
        Percent,       // a tolerance of text per cent (textUpTo10pF: at 10 pF or less)
        Ppm,           // a temperature coefficient of text ppm
        Volts,         // a working voltage of text volts
        Letter,        // a suffix letter; empty for none
        ToleranceText, // a whole tolerance, as in the result line
    };
    Kind kind;
    int number = 0;
    const char *text = "";
    const char *textUpTo10pF = nullptr;
};

inline constexpr Meaning Digit(int digit) {
    return {Meaning::Digit, digit};
}
inline constexpr Meaning TimesTenTo(int exponent) {
    return {Meaning::Multiplier, exponent};
}
inline constexpr Meaning Percent(const char *text, const char *textUpTo10pF = nullptr) {
    return {Meaning::Percent, 0, text, textUpTo10pF};
}
inline constexpr Meaning Ppm(const char *text) {
    return {Meaning::Ppm, 0, text};
}
inline constexpr Meaning Volts(const char *text) {
    return {Meaning::Volts, 0, text};
}
inline constexpr Meaning Letter(const char *text) {
    return {Meaning::Letter, 0, text};
}
inline constexpr Meaning ToleranceText(const char *text) {
    return {Meaning::ToleranceText, 0, text};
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

// The working number and result line of one run of Decode: the one place
// a decoder puts them.
struct DecodeRun {
    long double Value = 0;
    std::string ResultText;
};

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

// 10^exponent, exact for 0 <= exponent <= 19.
long double PowerOfTen(int exponent);

// A unit a value can be shown in: its size in the base unit and its literal.
struct UnitStep {
    long double factor;
    const char *literal;
};

// Two decimals after a full stop, right-aligned in at least six characters,
// never cut; independent of the C and C++ locales. For every finite value.
std::string FormatNumber(long double value);

// The value in the first step (largest first) it reaches, so that an exact
// decade shows in the larger unit ("1.00 kohm", not "1000.00 ohm"); the
// last step takes everything below. Number text plus literal.
std::string FormatWithUnit(long double value, std::span<const UnitStep> steps);

} // namespace tavrix::codes
