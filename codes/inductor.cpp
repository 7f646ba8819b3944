#include "inductor.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr std::array<UnitStep, 2> InductanceSteps{{{1e3L, " mH"}, {1, " uH"}}};

} // namespace

void DecodeL(DecodeRun &run, BandSelection bands) { // microhenries
    run.reading =
        ValueReading(bands.first(2), InductorMultipliers[bands[2]].meaning, InductanceSteps);
    run.reading.style = LineStyle::PlusMinus;
    run.reading.tolerance = InductorTolerances[bands[3]].meaning.tolerance;
    WriteLine(run);
}

} // namespace tavrix::codes
