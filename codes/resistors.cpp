/*
 * Turns the selected bands of a resistor into its result line. The digit bands and the multiplier
 * first give a new reading, then the tolerance and, with six bands, the coefficient are added, and
 * WriteLine comes last. Resistance has to run first, because it replaces the whole reading and
 * would wipe out a tolerance set before it.
 */
#include "resistors.h"

#include "pages.h"

namespace tavrix::codes {
namespace {

// The digits' number times the multiplier band that follows them, in the
// page's units and style: the reading's value; the tolerance and the rest
// follow it.
void Resistance(DecodeRun &run, PageId page, BandSelection digits, int multiplier) {
    run.reading =
        ValueReading(digits, std::get<Multiplier>(SilverGoldMultipliers[multiplier].meaning),
                     PageOf(page).units);
    // The style decides what LineText writes after the value, so it follows the page and not the
    // bands.
    run.reading.style = PageOf(page).style;
}

} // namespace

std::string FormatResistance(long double ohms) {
    return FormatWithUnit(ohms, ResistanceSteps);
}

void DecodeR1(DecodeRun &run, BandSelection bands) {
    Resistance(run, PageId::R1, bands.first(2), bands[2]);
    // Three bands leave none for a tolerance, so 20 % goes with each R1 reading.
    run.reading.tolerance = PercentOf("20");
    WriteLine(run);
}

void DecodeR2(DecodeRun &run, BandSelection bands) {
    Resistance(run, PageId::R2, bands.first(2), bands[2]);
    run.reading.tolerance =
        std::get<PercentTolerance>(ResistorTolerances[bands[3]].meaning).tolerance;
    WriteLine(run);
}

void DecodeR3(DecodeRun &run, BandSelection bands) {
    Resistance(run, PageId::R3, bands.first(3), bands[3]);
    run.reading.tolerance =
        std::get<PercentTolerance>(ResistorTolerances[bands[4]].meaning).tolerance;
    WriteLine(run);
}

void DecodeR4(DecodeRun &run, BandSelection bands) {
    Resistance(run, PageId::R4, bands.first(3), bands[3]);
    run.reading.tolerance =
        std::get<PercentTolerance>(ResistorTolerances[bands[4]].meaning).tolerance;
    run.reading.coefficient = std::get<Coefficient>(ResistorTempCoefficients[bands[5]].meaning).ppm;
    WriteLine(run);
}

} // namespace tavrix::codes
