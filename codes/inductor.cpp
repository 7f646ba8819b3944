/*
 * Fills the run's reading from two digits, a multiplier and a tolerance looked up by band index,
 * all of it before WriteLine is called.
 */
#include "inductor.h"

#include "pages.h"

namespace tavrix::codes {

void DecodeL(DecodeRun &run, BandSelection bands) { // microhenries
    const PageInfo &page = PageOf(PageId::L);
    run.reading = ValueReading(
        bands.first(2), std::get<Multiplier>(InductorMultipliers[bands[2]].meaning), page.units);
    run.reading.style = page.style;
    run.reading.tolerance =
        std::get<PercentTolerance>(InductorTolerances[bands[3]].meaning).tolerance;
    WriteLine(run);
}

} // namespace tavrix::codes
