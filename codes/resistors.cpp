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

// The digits' number times the multiplier band that follows them, in ohms,
// and the line's resistance; the tolerance and the rest follow it.
void Resistance(DecodeRun &run, BandSelection digits, int multiplier) {
    run.Value = ApplyMultiplier(DigitNumber(digits), SilverGoldMultipliers[multiplier].meaning);
    run.ResultText = FormatResistance(run.Value);
}

// " +/- " and the tolerance band's figure, then "%".
void AppendTolerance(DecodeRun &run, int tolerance) {
    run.ResultText.append(" +/- ").append(ResistorTolerances[tolerance].meaning.text).append("%");
}

} // namespace

std::string FormatResistance(long double ohms) {
    return FormatWithUnit(ohms, ResistanceSteps);
}

void DecodeR1(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(2), bands[2]);
    run.ResultText += " +/- 20 %";
}

void DecodeR2(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(2), bands[2]);
    AppendTolerance(run, bands[3]);
}

void DecodeR3(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(3), bands[3]);
    AppendTolerance(run, bands[4]);
}

void DecodeR4(DecodeRun &run, BandSelection bands) {
    DecodeR3(run, bands.first(5));
    run.ResultText.append(" ")
        .append(ResistorTempCoefficients[bands[5]].meaning.text)
        .append("ppm");
}

} // namespace tavrix::codes
