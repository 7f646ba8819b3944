#include "inductor.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr std::array<UnitStep, 2> InductanceSteps{{{1e3L, " mH"}, {1, " uH"}}};

} // namespace

void DecodeL(DecodeRun &run, BandSelection bands) {
    run.Value = ApplyMultiplier(DigitNumber(bands.first(2)),
                                InductorMultipliers[bands[2]].meaning); // microhenries
    run.ResultText = FormatWithUnit(run.Value, InductanceSteps);
    run.ResultText.append(" +/- ").append(InductorTolerances[bands[3]].meaning.text).append("%");
}

} // namespace tavrix::codes
