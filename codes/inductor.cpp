#include "inductor.h"

#include "bandlists.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr std::array<UnitStep, 2> InductanceSteps{{{1e3L, " mH"}, {1, " uH"}}};

// Silver to yellow: the first seven multipliers.
constexpr auto InductorMultipliers = std::span(SilverGoldMultipliers).first<7>();

constexpr std::array LBands{
    FirstDigitBand,
    DigitBand,
    BandList{InductorMultipliers, 0},
    BandList{InductorTolerances, 0},
};

} // namespace

std::string DecodeL(DecodeRun &run, BandSelection bands) {
    run.Value = 0;
    run.ResultText.clear();
    run.Value = ApplyMultiplier(DigitNumber(bands.first(2)),
                                InductorMultipliers[bands[2]].meaning); // microhenries
    run.ResultText = FormatWithUnit(run.Value, InductanceSteps, StepBoundary::Strict) + " +/- " +
                     InductorTolerances[bands[3]].meaning.text + "%";
    return run.ResultText;
}

const PageCode LPage{LBands, DecodeL};

} // namespace tavrix::codes
