#include "capacitors.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr std::array<UnitStep, 2> NanoSteps{{{1e3L, " nF"}, {1, " pF"}}};
constexpr std::array<UnitStep, 4> PicoToMilliSteps{
    {{1e9L, " mF"}, {1e6L, " uF"}, {1e3L, " nF"}, {1, " pF"}}};
constexpr std::array<UnitStep, 2> MicroSteps{{{1e3L, " mF"}, {1, " uF"}}};

static_assert(IndexIsDigit(C5Digits), "DigitNumber reads the index as the digit");

// The digits' number times the multiplier, as the run's number; the line
// starts with its capacitance.
void Capacitance(DecodeRun &run, BandSelection digits, const Meaning &multiplier,
                 std::span<const UnitStep> steps) {
    run.Value = ApplyMultiplier(DigitNumber(digits), multiplier);
    run.ResultText = FormatCapacitance(run.Value, steps);
}

} // namespace

std::string FormatCapacitance(long double value, std::span<const UnitStep> steps) {
    return FormatWithUnit(value, steps);
}

void DecodeC1(DecodeRun &run, BandSelection bands) {
    Capacitance(run, bands.subspan(1, 2), PowerMultipliers[bands[0]].meaning, NanoSteps);
}

void DecodeC2(DecodeRun &run, BandSelection bands) {
    Capacitance(run, bands.subspan(1, 2), PowerMultipliers[bands[3]].meaning, NanoSteps);
    const Meaning &tolerance = C2Tolerances[bands[4]].meaning;
    run.ResultText.append(" ")
        .append(run.Value > 10 ? tolerance.text : tolerance.textUpTo10pF)
        .append("% TC: ")
        .append(C2TempCoefficients[bands[0]].meaning.text);
}

void DecodeC3(DecodeRun &run, BandSelection bands) {
    Capacitance(run, bands.first(2), SilverGoldMultipliers[bands[2]].meaning, PicoToMilliSteps);
    run.ResultText.append(" ")
        .append(C3Tolerances[bands[3]].meaning.text)
        .append("% ")
        .append(C3Voltages[bands[4]].meaning.text)
        .append("V");
}

void DecodeC4(DecodeRun &run, BandSelection bands) { // microfarads
    Capacitance(run, bands.first(2), C4Multipliers[bands[2]].meaning, MicroSteps);
    run.ResultText.append(" ").append(C4Voltages[bands[3]].meaning.text).append("V");
}

void DecodeC5(DecodeRun &run, BandSelection bands) {
    Capacitance(run, bands.first(2), C5Multipliers[bands[2]].meaning, PicoToMilliSteps);
    run.ResultText.append(" ").append(C5Tolerances[bands[3]].meaning.text);
}

} // namespace tavrix::codes
