/*
 * Turns the selected items of a capacitor page into a reading and its result line. Capacitance
 * builds the reading from the digit and multiplier bands, the decoder adds whatever tolerance,
 * voltage or coefficient its page has, and WriteLine formats the result. The order matters:
 * Capacitance replaces the whole reading, so a field set before it is lost, and WriteLine sees
 * just what is set by then.
 */
#include "capacitors.h"

#include "pages.h"

#include <array>
#include <variant>

namespace tavrix::codes {
namespace {

static_assert(IndexIsDigit(C5Digits), "DigitNumber reads the index as the digit");

// A printed code's third digit is the item index of its box.
constexpr bool IndexIsPower() {
    // Both the exponent and the printed character must equal the index, so reordering
    // C5Multipliers stops the build.
    for (std::size_t i = 0; i < C5Multipliers.size(); ++i)
        if (std::get<Multiplier>(C5Multipliers[i].meaning).exponent != int(i) ||
            C5Multipliers[i].text[0] != char('0' + i))
            return false;
    return true;
}
static_assert(IndexIsPower());

// The digits' number times the multiplier: the reading's value.
void Capacitance(DecodeRun &run, PageId page, BandSelection digits, Multiplier multiplier) {
    run.reading = ValueReading(digits, multiplier, PageOf(page).units);
    run.reading.style = PageOf(page).style;
}

} // namespace

void DecodeC1(DecodeRun &run, BandSelection bands) {
    // Items 1, 4, 7 read 47 x 10^1 = 470.
    Capacitance(run, PageId::C1, bands.subspan(1, 2),
                std::get<Multiplier>(PowerMultipliers[bands[0]].meaning));
    WriteLine(run);
}

void DecodeC2(DecodeRun &run, BandSelection bands) {
    Capacitance(run, PageId::C2, bands.subspan(1, 2),
                std::get<Multiplier>(PowerMultipliers[bands[3]].meaning));
    const auto &tolerance = std::get<SplitTolerance>(C2Tolerances[bands[4]].meaning);
    // Needs the number from Capacitance. Exactly 10 takes the lower side, so brown gives 0.1 there
    // and 1 above it.
    run.reading.tolerance =
        run.reading.number > 10 ? tolerance.above10pF.tolerance : tolerance.upTo10pF.tolerance;
    run.reading.coefficient = std::get<Coefficient>(C2TempCoefficients[bands[0]].meaning).ppm;
    WriteLine(run);
}

void DecodeC3(DecodeRun &run, BandSelection bands) {
    Capacitance(run, PageId::C3, bands.first(2),
                std::get<Multiplier>(SilverGoldMultipliers[bands[2]].meaning));
    run.reading.tolerance = std::get<PercentTolerance>(C3Tolerances[bands[3]].meaning).tolerance;
    run.reading.voltage = std::get<Voltage>(C3Voltages[bands[4]].meaning).volts;
    WriteLine(run);
}

void DecodeC4(DecodeRun &run, BandSelection bands) { // microfarads
    Capacitance(run, PageId::C4, bands.first(2),
                std::get<Multiplier>(C4Multipliers[bands[2]].meaning));
    run.reading.voltage = std::get<Voltage>(C4Voltages[bands[3]].meaning).volts;
    WriteLine(run);
}

void DecodeC5(DecodeRun &run, BandSelection bands) {
    Capacitance(run, PageId::C5, bands.first(2),
                std::get<Multiplier>(C5Multipliers[bands[2]].meaning));
    // The whole tolerance is copied, kind included, so C and D stay in picofarads.
    run.reading.tolerance = std::get<LetterTolerance>(C5Tolerances[bands[3]].meaning).tolerance;
    WriteLine(run);
}

} // namespace tavrix::codes
