#include "resistors.h"

#include "bandlists.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr std::array<UnitStep, 4> ResistanceSteps{{
    {1e9L, " Gohm"},
    {1e6L, " Mohm"},
    {1e3L, " kohm"},
    {1, " ohm"},
}};

constexpr BandList Multiplier{SilverGoldMultipliers, 0};
constexpr BandList Tolerance{ResistorTolerances, 0};
constexpr BandList Coefficient{ResistorTempCoefficients, 0};

constexpr std::array R1Bands{FirstDigitBand, DigitBand, Multiplier};
constexpr std::array R2Bands{FirstDigitBand, DigitBand, Multiplier, Tolerance};
constexpr std::array R3Bands{FirstDigitBand, DigitBand, DigitBand, Multiplier, Tolerance};
constexpr std::array R4Bands{FirstDigitBand, DigitBand, DigitBand,
                             Multiplier,     Tolerance, Coefficient};

// The digits' number times the multiplier band that follows them, in ohms.
void Resistance(DecodeRun &run, BandSelection digits, int multiplier) {
    run.Value = 0;
    run.ResultText.clear();
    run.Value = ApplyMultiplier(DigitNumber(digits), SilverGoldMultipliers[multiplier].meaning);
}

const char *ToleranceFigure(int item) {
    return ResistorTolerances[item].meaning.text;
}

} // namespace

std::string FormatResistance(long double ohms) {
    return FormatWithUnit(ohms, ResistanceSteps, StepBoundary::Strict);
}

std::string DecodeR1(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(2), bands[2]);
    run.ResultText = FormatResistance(run.Value) + " +/- 20 %";
    return run.ResultText;
}

std::string DecodeR2(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(2), bands[2]);
    run.ResultText = FormatResistance(run.Value) + " +/- " + ToleranceFigure(bands[3]) + "%";
    return run.ResultText;
}

std::string DecodeR3(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(3), bands[3]);
    run.ResultText = FormatResistance(run.Value) + " +/- " + ToleranceFigure(bands[4]) + "%";
    return run.ResultText;
}

std::string DecodeR4(DecodeRun &run, BandSelection bands) {
    Resistance(run, bands.first(3), bands[3]);
    run.ResultText = FormatResistance(run.Value) + " +/- " + ToleranceFigure(bands[4]) + "% " +
                     ResistorTempCoefficients[bands[5]].meaning.text + "ppm";
    return run.ResultText;
}

const PageCode R1Page{R1Bands, DecodeR1};
const PageCode R2Page{R2Bands, DecodeR2};
const PageCode R3Page{R3Bands, DecodeR3};
const PageCode R4Page{R4Bands, DecodeR4};

} // namespace tavrix::codes
