// Values as users type them, for a find over a page: "4k7 5%", "100n",
// "1N4148", the whole line as the page prints it, and C5's printed code.
#pragma once

#include "pages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrix::codes {

// What a find looks for: a value in the page's base unit (or a diode's
// type number), and whatever else of a line was given.
struct Query {
    Decimal value;          // normalized; at most 18 significant digits
    bool finer = false;     // more digits were typed, not all zero: the value lies just above
    std::string typeNumber; // diodes: "1N4148B"
    std::optional<Tolerance> tolerance;
    std::optional<int> coefficient; // ppm
    std::optional<Decimal> voltage; // volts, normalized
};

// The query's value in hundredths of the base unit, where a line can show
// it: nothing when it has finer digits or is larger than any line.
std::optional<std::int64_t> ShownHundredths(const Query &query);

// The largest number of hundredths at or below the value; the largest
// int64 for a value above all.
std::int64_t FloorHundredths(Decimal value);

// What was wrong with a text that was to be a query, and the parts of it
// concerned; the words for it are the strings' (one per kind).
struct QueryError {
    enum class Kind : std::uint8_t {
        None,
        NoValue,
        UnknownMultiplierLetter, // letter in text
        NotAValue,               // text; page, for an example
        NotATypeNumber,          // text
        NoTolerance,             // the page's lines show none
        NoCoefficient,
        NoVoltage,
        NotATolerance,       // text
        NotACoefficient,     // text
        NothingAfterTC,      // "TC:" ends the text
        TwoCoefficients,     // in text
        TwoVoltages,         // in text
        NotAToleranceLetter, // letter of the code text; letters lists the page's
    };
    Kind kind = Kind::None;
    std::string text;
    std::string letter;
    std::string letters;
    std::string_view page; // the caption
};

// A query or what was wrong with it.
struct ParsedQuery {
    std::optional<Query> query;
    QueryError error; // its kind is None when query is set
};

// VALUE as users type it (4700, 4.7k, 4k7, 4K7, 0R22, 2M2, 100n, 100nF,
// 2u2, 2.2uF, 4p7, 270uH, 1N4148, 4148B...) and the REST of a line as the
// line shows it: a tolerance (5%, +/- 20 %, 0.25pF, -20% +80%, -%), a
// temperature coefficient (100ppm, TC: -30) and a working voltage (500V),
// each at most once; empty for none. A bare number is in the page's base
// unit.
ParsedQuery ParseQuery(const PageInfo &page, std::string_view value, std::string_view rest);
// The same from one text, as in a find field: "4k7 5%", "4.70 kohm +/- 5%";
// on C5 also the printed code, "104K", "104 K" or "104".
ParsedQuery ParseQuery(const PageInfo &page, std::string_view text);

// C5's code as printed: its two digits and power of ten, and its tolerance
// letter's item, when one is given.
struct PrintedCode {
    std::array<int, 3> digits{};
    std::optional<int> letter;
};

// Whether the page takes printed codes (C5).
bool TakesPrintedCode(const PageInfo &page);

// Three digits and at most one letter, blanks allowed between them; nothing
// when the text does not look like a printed code; an error when it does
// but its letter is none of the page's.
std::optional<PrintedCode> ReadPrintedCode(const PageInfo &page, std::string_view text,
                                           QueryError &error);

} // namespace tavrix::codes
