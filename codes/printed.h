// Codes printed on parts instead of bands: SMD resistors (three and four
// digits, EIA-96), capacitors (digits, value notation, tolerance letter,
// voltage code) and inductors. Read as the marking charts read them.
#pragma once

#include "details.h"
#include "pages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::codes {

// The families a printed code is read as, in the order they are tried.
inline constexpr std::array<Family, 3> PrintedFamilies{Family::Resistor, Family::Capacitor,
                                                       Family::Inductor};

// The family's place in PrintedFamilies; -1 for diodes.
constexpr int PrintedPlace(Family family) {
    for (std::size_t place = 0; place < PrintedFamilies.size(); ++place)
        if (PrintedFamilies[place] == family)
            return int(place);
    return -1;
}

// How a code was read.
enum class Scheme : std::uint8_t {
    ThreeDigits,       // 472, 4R7, R47, 000
    FourDigits,        // 4701, 1R00, R100
    Eia96,             // 01C, 68X
    CapacitorDigits,   // 104, 109, 104K, 2A104J
    CapacitorValue,    // 4n7, n47, 2u2, 1p5, 47p, 1R5
    CapacitorMicro,    // 0.1, .1 (microfarads)
    InductorDigits,    // 101, 4R7 (microhenries)
    InductorNanohenry, // 47N, 4N7
    WrittenValue,      // 47nF, 2.2uF, 4.7kohm, 10uH: the value with its unit
    LetterAsPoint,     // 4K7, 1M5, 47K: a multiplier letter as the point
};

struct PrintedReading {
    std::string code; // as typed, without outer blanks
    Family kind = Family::Resistor;
    Scheme scheme = Scheme::ThreeDigits;
    Reading reading;          // the value in ohm, pF or uH, exactly
    Tolerance usualTolerance; // of parts with this code when none is marked
    // The third digit 8 or 9, which page C5 reads otherwise.
    std::optional<ChartNote> c5Differs;
    // B, C or D on a part above 10 pF, where it is no tolerance.
    std::optional<char> notATolerance;
    // How else the same code reads as this kind: "10R" as 10 ohm.
    std::vector<PrintedReading> otherReadings;
};

// What is wrong with a code, and the parts of it concerned; the words for
// it are the strings' (one per kind of problem and part kind).
struct PrintedError {
    enum class Kind : std::uint8_t {
        None,
        NoCode,
        TooLong,        // code: its first characters
        NotEia96Letter, // letter of code; list: the letters
        Eia96Range,
        TwoDecimalMarks,
        NotAResistorCode,
        ResistorLength,
        NotAToleranceLetter, // letter; list
        NotACapacitorCode,
        CapacitorWords,
        TwoVoltages,
        NotAVoltageCode, // letter: the pair; list: the codes
        NotAnInductorCode,
        InductorPoint,
        OneWord,   // of the kind asked
        OtherKind, // not the kind asked; readings: how it reads
        Ambiguous, // readings: each kind's
        NotAPrintedCode,
    };
    Kind kind = Kind::None;
    std::string code;
    std::string letter;
    std::string list;
    Family asked = Family::Resistor;
    std::vector<PrintedReading> readings;
};

struct PrintedResult {
    std::optional<PrintedReading> reading;
    PrintedError error;        // its kind is None when there is a reading
    std::vector<Family> kinds; // when it reads as more than one kind
};

// The reading of a printed code as a part of that kind, or, without a kind,
// as the one kind that reads it.
PrintedResult Read(std::optional<Family> kind, std::string_view text);

// The kind by its letter R, C or L, in any case.
std::optional<Family> KindOf(std::string_view letter);

std::string_view KindName(Family kind); // "resistor", as the JSON names it
std::string_view BaseUnit(Family kind); // "ohm", "pF", "uH"

// The line, in the pages' style but with every figure the code carries:
// "  4.70 kohm", " 0.976 ohm", "100.00 nF +/- 5% 100V".
std::string LineText(const PrintedReading &printed);

// Its value alone: " 0.976 ohm", "  4.70 H".
std::string ValueText(const PrintedReading &printed);

// A colour page's selection that gives the same value; whole when its line
// also shows the tolerance (or the code's usual one) and voltage.
struct ColourMatch {
    const PageInfo *page;
    Selection selection;
    bool whole;
};

// The first selection of each colour page of the kind (R1 to R4, C1 to C4,
// L) that gives the value; whole matches first, then page order.
std::vector<ColourMatch> ColourPages(const PrintedReading &printed);

// The details: range, E-series, nearest standard values and where page C5
// reads the code otherwise; the words for them, with the scheme and the
// colour pages, are the strings' (strings/explain.h).
Details Describe(const PrintedReading &printed);

} // namespace tavrix::codes
