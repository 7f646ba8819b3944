#include "resistors.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr std::array<UnitStep, 4> ResistanceSteps{{
    {1e9L, " Gohm"},
    {1e6L, " Mohm"},
    {1e3L, " kohm"},
    {1, " ohm"},
}};

// The digits' number times the multiplier band that follows them, in ohms:
// the reading's value; the tolerance and the rest follow it.
void Resistance(DecodeRun &run, BandSelection digits, int multiplier, LineStyle style) {
    run.reading = ValueReading(digits, SilverGoldMultipliers[multiplier].meaning, ResistanceSteps);
    run.reading.style = style;
}

} // namespace

std::string FormatResistance(long double ohms) {
    return FormatWithUnit(ohms, ResistanceSteps);
}

void DecodeR1(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(2), bands[2], LineStyle::PlusMinusSpaced);
    run.reading.tolerance = PercentOf("20");
    WriteLine(run);
}

void DecodeR2(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(2), bands[2], LineStyle::PlusMinus);
    run.reading.tolerance = ResistorTolerances[bands[3]].meaning.tolerance;
    WriteLine(run);
}

void DecodeR3(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(3), bands[3], LineStyle::PlusMinus);
    run.reading.tolerance = ResistorTolerances[bands[4]].meaning.tolerance;
    WriteLine(run);
}

void DecodeR4(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(3), bands[3], LineStyle::PlusMinusAndPpm);
    run.reading.tolerance = ResistorTolerances[bands[4]].meaning.tolerance;
    run.reading.coefficient = ResistorTempCoefficients[bands[5]].meaning.number;
    WriteLine(run);
}

} // namespace tavrix::codes
