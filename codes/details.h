// What a line means beyond its text: its tolerance range, E-series, the
// reading from the other end and where a rule differs from usual charts.
// The words for them are the strings' (strings/explain.h).
#pragma once

#include "pages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::codes {

// Why a selection cannot be read from the other end.
struct Unreadable {
    Colour colour;    // the band that would land where its colour is not offered
    std::size_t band; // 0-based place it would land in
    bool digit;       // that place is a digit band
};

// Where this program reads a band otherwise than most marking charts.
enum class ChartNote : std::uint8_t {
    ThirdDigit8,        // C5's third digit 8, read as x10^8
    ThirdDigit9,        // and 9, read as x10^9
    C5ReadsThirdDigit8, // a printed code's 8 (x0.01), which C5 reads otherwise
    C5ReadsThirdDigit9,
    C2TolerancePicofarads, // at 10 pF or less, where the charts give picofarads
    C2NoTolerance,         // "-%": the charts give the colour no tolerance there
    C3DotsOneColourOn,     // tolerance and voltage dots, one colour on from the charts
};

// The standard values of a series next to a value that is not one of them,
// in the line's unit.
struct NearestInSeries {
    std::string_view series; // "E24"
    Decimal below, above;
};

struct Details {
    std::string line;
    Reading reading;
    bool numeric = false;  // false for diodes; the value is the reading's, in the base unit
    std::string_view unit; // the line's unit, "kohm"
    std::string_view baseUnit;
    std::optional<Decimal> min, max;         // in the base unit, with a tolerance
    std::optional<Decimal> lineMin, lineMax; // the same in the line's unit
    std::vector<std::string_view> series;    // "E6"... the value belongs to
    bool seriesApply = false;                // resistors, capacitors, inductor
    std::vector<NearestInSeries> nearest;    // E24 and E96, when in no series
    std::optional<Selection> reversed;       // R1 to R4 read from the other end
    std::string reversedLine;
    std::optional<Unreadable> unreadable; // why not, otherwise
    std::vector<ChartNote> chartNotes;
};

Details Describe(const PageInfo &page, BandSelection selection);
// The same for a reading of a value in the base unit, without a page.
Details Describe(const Reading &reading, std::string_view baseUnit);

// The entries of E24 and E96 just below and above the value, in its unit.
std::vector<NearestInSeries> NearestStandardValues(Decimal value);

// The E-series whose published tables hold the value's significant digits:
// "E6" to "E192", smallest first; none for zero.
std::vector<std::string_view> SeriesOf(Decimal value);

} // namespace tavrix::codes
