#include "capacitors.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr std::array<UnitStep, 2> NanoSteps{{{1e3L, " nF"}, {1, " pF"}}};
constexpr std::array<UnitStep, 4> PicoToMilliSteps{
    {{1e9L, " mF"}, {1e6L, " uF"}, {1e3L, " nF"}, {1, " pF"}}};
constexpr std::array<UnitStep, 2> MicroSteps{{{1e3L, " mF"}, {1, " uF"}}};

static_assert(IndexIsDigit(C5Digits), "DigitNumber reads the index as the digit");

// A printed code's third digit is the item index of its box.
constexpr bool IndexIsPower() {
    for (std::size_t i = 0; i < C5Multipliers.size(); ++i)
        if (C5Multipliers[i].meaning.number != int(i) || C5Multipliers[i].text[0] != char('0' + i))
            return false;
    return true;
}
static_assert(IndexIsPower());

// The digits' number times the multiplier: the reading's value.
void Capacitance(DecodeRun &run, BandSelection digits, const Meaning &multiplier,
                 std::span<const UnitStep> steps, LineStyle style) {
    run.reading = ValueReading(digits, multiplier, steps);
    run.reading.style = style;
}

} // namespace

std::string FormatCapacitance(long double value, std::span<const UnitStep> steps) {
    return FormatWithUnit(value, steps);
}

void DecodeC1(DecodeRun &run, BandSelection bands) {
    Capacitance(run, bands.subspan(1, 2), PowerMultipliers[bands[0]].meaning, NanoSteps,
                LineStyle::ValueOnly);
    WriteLine(run);
}

void DecodeC2(DecodeRun &run, BandSelection bands) {
    Capacitance(run, bands.subspan(1, 2), PowerMultipliers[bands[3]].meaning, NanoSteps,
                LineStyle::PercentAndTC);
    const Meaning &tolerance = C2Tolerances[bands[4]].meaning;
    run.reading.tolerance =
        run.reading.number > 10 ? tolerance.tolerance : tolerance.toleranceUpTo10pF;
    run.reading.coefficient = C2TempCoefficients[bands[0]].meaning.number;
    WriteLine(run);
}

void DecodeC3(DecodeRun &run, BandSelection bands) {
    Capacitance(run, bands.first(2), SilverGoldMultipliers[bands[2]].meaning, PicoToMilliSteps,
                LineStyle::PercentAndVolts);
    run.reading.tolerance = C3Tolerances[bands[3]].meaning.tolerance;
    run.reading.voltage = C3Voltages[bands[4]].meaning.volts;
    WriteLine(run);
}

void DecodeC4(DecodeRun &run, BandSelection bands) { // microfarads
    Capacitance(run, bands.first(2), C4Multipliers[bands[2]].meaning, MicroSteps,
                LineStyle::VoltsOnly);
    run.reading.voltage = C4Voltages[bands[3]].meaning.volts;
    WriteLine(run);
}

void DecodeC5(DecodeRun &run, BandSelection bands) {
    Capacitance(run, bands.first(2), C5Multipliers[bands[2]].meaning, PicoToMilliSteps,
                LineStyle::WrittenTolerance);
    run.reading.tolerance = C5Tolerances[bands[3]].meaning.tolerance;
    WriteLine(run);
}

} // namespace tavrix::codes
