// What a result line says, and the number text it is written with.
#pragma once

#include "decimal.h"
#include "tolerance.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tavrix::codes {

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

// The line of a reading, byte for byte as the pages show it.
std::string LineText(const Reading &reading);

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

} // namespace tavrix::codes
