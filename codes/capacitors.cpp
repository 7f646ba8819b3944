#include "capacitors.h"

#include "bandlists.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr std::array<UnitStep, 2> NanoSteps{{{1e3L, " nF"}, {1, " pF"}}};
constexpr std::array<UnitStep, 4> PicoToMilliSteps{
    {{1e9L, " mF"}, {1e6L, " uF"}, {1e3L, " nF"}, {1, " pF"}}};
constexpr std::array<UnitStep, 2> MicroSteps{{{1e3L, " mF"}, {1, " uF"}}};

static_assert(IndexIsDigit(C5Digits), "DigitNumber reads the index as the digit");

constexpr BandList PowerMultiplier{PowerMultipliers, 0};

constexpr std::array C1Bands{PowerMultiplier, FirstDigitBand, DigitBand};
constexpr std::array C2Bands{BandList{C2TempCoefficients, 0}, FirstDigitBand, DigitBand,
                             PowerMultiplier, BandList{C2Tolerances, 0}};
constexpr std::array C3Bands{FirstDigitBand, DigitBand, BandList{SilverGoldMultipliers, 0},
                             BandList{C3Tolerances, 0}, BandList{C3Voltages, 0}};
constexpr std::array C4Bands{FirstDigitBand, DigitBand, BandList{C4Multipliers, 0},
                             BandList{C4Voltages, 0}};
constexpr std::array C5Bands{BandList{{}, 0, C5Digits}, BandList{{}, 0, C5Digits},
                             BandList{{}, 0, C5Multipliers}, BandList{{}, 0, C5Tolerances}};

} // namespace

std::string FormatCapacitance(long double value, std::span<const UnitStep> steps,
                              StepBoundary boundary) {
    return FormatWithUnit(value, steps, boundary);
}

std::string DecodeC1(DecodeRun &, BandSelection bands) {
    const long double picofarads =
        ApplyMultiplier(DigitNumber(bands.subspan(1, 2)), PowerMultipliers[bands[0]].meaning);
    return FormatCapacitance(picofarads, NanoSteps, StepBoundary::Strict);
}

std::string DecodeC2(DecodeRun &, BandSelection bands) {
    const long double picofarads =
        ApplyMultiplier(DigitNumber(bands.subspan(1, 2)), PowerMultipliers[bands[3]].meaning);
    const Meaning &tolerance = C2Tolerances[bands[4]].meaning;
    return FormatCapacitance(picofarads, NanoSteps, StepBoundary::Strict) + " " +
           (picofarads > 10 ? tolerance.text : tolerance.textUpTo10pF) +
           "% TC: " + C2TempCoefficients[bands[0]].meaning.text;
}

std::string DecodeC3(DecodeRun &, BandSelection bands) {
    const long double picofarads =
        ApplyMultiplier(DigitNumber(bands.subspan(0, 2)), SilverGoldMultipliers[bands[2]].meaning);
    return FormatCapacitance(picofarads, PicoToMilliSteps, StepBoundary::Strict) + " " +
           C3Tolerances[bands[3]].meaning.text + "% " + C3Voltages[bands[4]].meaning.text + "V";
}

std::string DecodeC4(DecodeRun &, BandSelection bands) {
    const long double microfarads =
        ApplyMultiplier(DigitNumber(bands.subspan(0, 2)), C4Multipliers[bands[2]].meaning);
    return FormatCapacitance(microfarads, MicroSteps, StepBoundary::Inclusive) + " " +
           C4Voltages[bands[3]].meaning.text + "V";
}

std::string DecodeC5(DecodeRun &, BandSelection bands) {
    const long double picofarads =
        ApplyMultiplier(DigitNumber(bands.subspan(0, 2)), C5Multipliers[bands[2]].meaning);
    return FormatCapacitance(picofarads, PicoToMilliSteps, StepBoundary::Inclusive) + " " +
           C5Tolerances[bands[3]].meaning.text;
}

const PageCode C1Page{C1Bands, DecodeC1};
const PageCode C2Page{C2Bands, DecodeC2};
const PageCode C3Page{C3Bands, DecodeC3};
const PageCode C4Page{C4Bands, DecodeC4};
const PageCode C5Page{C5Bands, DecodeC5};

} // namespace tavrix::codes
