// The way back from a value to the bands, and what a line means: pages by
// caption, items by name, values and tolerances as users type them, find
// over a page, and the details of a line (range, E-series, the reading from
// the other end, chart notes). Plain standard C++, like the rest of codes/.
#pragma once

#include "capacitors.h"
#include "codes.h"
#include "diodes.h"
#include "inductor.h"
#include "resistors.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::codes {

enum class Family : std::uint8_t { Resistor, Capacitor, Diode, Inductor };

// A decoding page as the command line and the find field know it.
struct PageInfo {
    std::string_view caption; // the tab caption, "R1" to "L"
    const PageCode *code;
    Family family;
    std::string_view baseUnit; // "ohm", "pF", "uF", "uH"; "" for diodes
};

// The thirteen decoding pages in page-index order.
inline constexpr std::array<PageInfo, 13> Pages{{
    {"R1", &R1Page, Family::Resistor, "ohm"},
    {"R2", &R2Page, Family::Resistor, "ohm"},
    {"R3", &R3Page, Family::Resistor, "ohm"},
    {"R4", &R4Page, Family::Resistor, "ohm"},
    {"C1", &C1Page, Family::Capacitor, "pF"},
    {"C2", &C2Page, Family::Capacitor, "pF"},
    {"C3", &C3Page, Family::Capacitor, "pF"},
    {"C4", &C4Page, Family::Capacitor, "uF"},
    {"C5", &C5Page, Family::Capacitor, "pF"},
    {"D1", &D1Page, Family::Diode, ""},
    {"D2", &D2Page, Family::Diode, ""},
    {"D3", &D3Page, Family::Diode, ""},
    {"L", &LPage, Family::Inductor, "uH"},
}};

// The page with that caption, in any letter case; nullptr when none has it.
const PageInfo *FindPage(std::string_view caption);

// The ColourNames texts the item texts are made of, by Colour: the English
// defaults on the command line, the current (translated) ones in the window.
using ColourNameTable = std::span<const std::string, ColourCount>;

// One selection: the item index of each band, in band order.
using Selection = std::vector<int>;

std::size_t BandCount(const PageInfo &page);
std::size_t ItemCount(const PageInfo &page, std::size_t band);
std::string ItemText(const PageInfo &page, std::size_t band, int item, ColourNameTable names);
std::vector<std::string> ItemTexts(const PageInfo &page, std::size_t band, ColourNameTable names);

// The item index of a text in a band's list: an item text in any letter
// case, or one of the aliases violet, grey, none and "-". -1 when the band
// has no such item.
int ResolveItem(const PageInfo &page, std::size_t band, std::string_view text,
                ColourNameTable names);

// The page's result line for a selection, as the window shows it.
std::string DecodeLine(const PageInfo &page, BandSelection selection);

// An exact decimal number: units x 10^-scale.
struct Decimal {
    std::int64_t units = 0;
    int scale = 0;
    friend bool operator==(const Decimal &, const Decimal &) = default;
};
// Full stop, no exponent, trailing zeros dropped but at least minDecimals
// digits after the point. Independent of the locale.
std::string ToText(Decimal number, int minDecimals = 0);

// A tolerance as lines show it: symmetric or not, in per cent or picofarads.
// Amounts in thousandths of the unit. Unknown is C2's "-%".
struct Tolerance {
    enum class Kind : std::uint8_t { None, Unknown, Percent, Picofarad };
    Kind kind = Kind::None;
    std::int64_t minus = 0;
    std::int64_t plus = 0;
    friend bool operator==(const Tolerance &, const Tolerance &) = default;
};
// "5%", "0.25pF", "-20% +80%", "-%"; "" for None.
std::string ToText(const Tolerance &tolerance);

// What a find looks for: a value in hundredths of the page's base unit (or
// a diode's type number), and a tolerance when one was given.
struct Query {
    std::int64_t value = 0;
    std::string typeNumber; // diodes: "1N4148B"
    bool exact = true;      // false: no line can show this value (finer than 0.01)
    std::optional<Tolerance> tolerance;
};

// A query or what was wrong with it.
struct ParsedQuery {
    std::optional<Query> query;
    std::string error; // set when query is empty
};

// VALUE as users type it (4700, 4.7k, 4k7, 4K7, 0R22, 2M2, 100n, 100nF,
// 2u2, 2.2uF, 4p7, 270uH, 1N4148, 4148B...) and TOLERANCE as the line shows
// it (5%, 0.25pF, -20% +80%; empty for none). A bare number is in the
// page's base unit.
ParsedQuery ParseQuery(const PageInfo &page, std::string_view value, std::string_view tolerance);
// The same from one text, as in a find field: "4k7 5%", "4.70 kohm +/- 5%".
ParsedQuery ParseQuery(const PageInfo &page, std::string_view text);

// Every selection whose line has the query's value (and tolerance), in
// list order (first band slowest), no duplicates. The page is indexed on
// the first find and each later find is a lookup.
std::vector<Selection> Find(const PageInfo &page, const Query &query);

// The nearest values below and above that some selection of the page gives
// (with the query's tolerance, when given), as the lines write them
// ("4.70 kohm"). Empty for diodes.
std::vector<std::string> NearestValues(const PageInfo &page, const Query &query);

// Why a selection cannot be read from the other end.
struct Unreadable {
    Colour colour;    // the band that would land where its colour is not offered
    std::size_t band; // 0-based place it would land in
    bool digit;       // that place is a digit band
};

// What a line means beyond its text.
struct Details {
    std::string line;
    bool numeric = false;  // false for diodes
    Decimal value;         // in the base unit
    std::string_view unit; // the line's unit, "kohm"
    std::string_view baseUnit;
    Tolerance tolerance;
    std::optional<Decimal> min, max;         // in the base unit, with a tolerance
    std::optional<Decimal> lineMin, lineMax; // the same in the line's unit
    std::vector<std::string_view> series;    // "E6"... the value belongs to
    bool seriesApply = false;                // resistors, capacitors, inductor
    std::optional<Selection> reversed;       // R1 to R4 read from the other end
    std::string reversedLine;
    std::optional<Unreadable> unreadable; // why not, otherwise
    std::vector<std::string> notes;       // where the rule differs from usual charts
};

Details Describe(const PageInfo &page, BandSelection selection);

// Why, in words: "gold would become the first digit".
std::string UnreadableText(const Unreadable &why, ColourNameTable names);

// The details as plain text lines, each without its newline: "range: ...",
// "E-series: ...", "reversed: ...", "note: ...". The names give the
// reversed reading's items.
std::vector<std::string> DetailLines(const PageInfo &page, const Details &details,
                                     ColourNameTable names);

// The E-series whose published tables hold the value's significant digits:
// "E6" to "E192", smallest first; none for zero.
std::vector<std::string_view> SeriesOf(Decimal value);

} // namespace tavrix::codes
