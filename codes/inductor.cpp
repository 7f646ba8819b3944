#include "inductor.h"

#include "bandlists.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr std::array<const char *, 8> InductorTolerances{"20", "10", "5", "20", "1", "2", "3", "4"};
constexpr std::array<Colour, 8> ToleranceColours{NoBand, Silver, Gold,   Black,
                                                 Brown,  Red,    Orange, Yellow};

constexpr std::array<UnitStep, 2> InductanceSteps{{{1e3L, " mH"}, {1, " uH"}}};

constexpr std::array LBands{
    FirstDigit,
    Digit,
    BandList{std::span(SilverGoldDigitColours).first(7), 0},
    BandList{ToleranceColours, 0},
};

} // namespace

std::string DecodeL(DecodeRun &run, BandSelection bands) {
    run.Value = 0;
    run.ResultText.clear();
    run.Value = ApplySilverGoldMultiplier(DigitNumber(bands.first(2)), bands[2]); // microhenries
    run.ResultText = FormatWithUnit(run.Value, InductanceSteps, StepBoundary::Strict) + " +/- " +
                     InductorTolerances[bands[3]] + "%";
    return run.ResultText;
}

const PageCode LPage{LBands, DecodeL};

} // namespace tavrix::codes
