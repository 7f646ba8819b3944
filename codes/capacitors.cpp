#include "capacitors.h"

#include "bandlists.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr std::array<UnitStep, 2> NanoSteps{{{1e3L, " nF"}, {1, " pF"}}};
constexpr std::array<UnitStep, 4> PicoToMilliSteps{
    {{1e9L, " mF"}, {1e6L, " uF"}, {1e3L, " nF"}, {1, " pF"}}};
constexpr std::array<UnitStep, 2> MicroSteps{{{1e3L, " mF"}, {1, " uF"}}};

// C1 and C2: black to yellow multiply by 10^position, gray and white divide.
constexpr std::array<Colour, 7> PowerMultiplierColours{Black,  Brown, Red,  Orange,
                                                       Yellow, Gray,  White};

long double ApplyPowerMultiplier(long double value, int position) {
    switch (position) {
    case 5:
        return value / 100;
    case 6:
        return value / 10;
    default:
        return value * PowerOfTen(position);
    }
}

constexpr std::array<const char *, 12> C2TempCoefficients{
    "0", "-30", "-75", "-150", "-220", "-330", "-470", "-750", "+30", "+120", "+500", "+100"};
constexpr std::array<Colour, 12> C2CoefficientColours{Black, Brown, Red,  Orange, Yellow, Green,
                                                      Blue,  Viola, Gray, White,  NoBand, Silver};

constexpr std::array<const char *, 7> C2TolerancesAbove10pF{"20", "1", "2", "2.5", "5", "-", "10"};
constexpr std::array<const char *, 7> C2TolerancesUpTo10pF{"2",   "0.1",  "-", "-",
                                                           "0.5", "0.25", "1"};
constexpr std::array<Colour, 7> C2ToleranceColours{Black, Brown, Red, Orange, Green, Gray, White};

constexpr std::array<const char *, 11> C3Tolerances{"20", "10", "1", "2", "3", "4",
                                                    "5",  "6",  "7", "8", "9"};
constexpr std::array<const char *, 11> C3Voltages{"2000", "100", "200", "300", "400", "500",
                                                  "600",  "700", "800", "900", "1000"};
constexpr std::array<Colour, 11> C3VoltageColours{Gold,  Black, Brown, Red,  Orange, Yellow,
                                                  Green, Blue,  Viola, Gray, White};

constexpr std::array<std::uint8_t, 5> C4Multipliers{1, 10, 100, 100, 10};
constexpr std::array<Colour, 5> C4MultiplierColours{Black, Brown, Red, Gray, White};
constexpr std::array<const char *, 7> C4Voltages{"10", "6.3", "16", "20", "25", "3", "35"};
constexpr std::array<Colour, 7> C4VoltageColours{Black, Yellow, Green, Blue, Gray, White, Pink};

constexpr std::array<const char *, 8> C5Tolerances{
    "+/- 0.25 pF", "+/- 0.5 pF", "+/- 1%", "+/- 2%", "+/- 5%", "+/- 10%", "+/- 20%", "-20% +80%"};

constexpr BandList PowerMultiplier{PowerMultiplierColours, 0};
// C5's digits and letters are the form's own items.
constexpr BandList FormItems{{}, 0};

constexpr std::array C1Bands{PowerMultiplier, FirstDigit, Digit};
constexpr std::array C2Bands{BandList{C2CoefficientColours, 0}, FirstDigit, Digit, PowerMultiplier,
                             BandList{C2ToleranceColours, 0}};
constexpr std::array C3Bands{FirstDigit, Digit, BandList{SilverGoldDigitColours, 0},
                             BandList{std::span(SilverGoldDigitColours).first(11), 0},
                             BandList{C3VoltageColours, 0}};
constexpr std::array C4Bands{FirstDigit, Digit, BandList{C4MultiplierColours, 0},
                             BandList{C4VoltageColours, 0}};
constexpr std::array C5Bands{FormItems, FormItems, FormItems, FormItems};

} // namespace

std::string FormatCapacitance(long double value, std::span<const UnitStep> steps,
                              StepBoundary boundary) {
    return FormatWithUnit(value, steps, boundary);
}

std::string DecodeC1(DecodeRun &, BandSelection bands) {
    const long double picofarads = ApplyPowerMultiplier(DigitNumber(bands.subspan(1, 2)), bands[0]);
    return FormatCapacitance(picofarads, NanoSteps, StepBoundary::Strict);
}

std::string DecodeC2(DecodeRun &, BandSelection bands) {
    const long double picofarads = ApplyPowerMultiplier(DigitNumber(bands.subspan(1, 2)), bands[3]);
    const auto &tolerances = picofarads > 10 ? C2TolerancesAbove10pF : C2TolerancesUpTo10pF;
    return FormatCapacitance(picofarads, NanoSteps, StepBoundary::Strict) + " " +
           tolerances[bands[4]] + "% TC: " + C2TempCoefficients[bands[0]];
}

std::string DecodeC3(DecodeRun &, BandSelection bands) {
    const long double picofarads =
        ApplySilverGoldMultiplier(DigitNumber(bands.subspan(0, 2)), bands[2]);
    return FormatCapacitance(picofarads, PicoToMilliSteps, StepBoundary::Strict) + " " +
           C3Tolerances[bands[3]] + "% " + C3Voltages[bands[4]] + "V";
}

std::string DecodeC4(DecodeRun &, BandSelection bands) {
    long double microfarads = DigitNumber(bands.subspan(0, 2));
    const int position = bands[2];
    const std::uint8_t number = C4Multipliers[position];
    microfarads = position > 2 ? microfarads / number : microfarads * number;
    return FormatCapacitance(microfarads, MicroSteps, StepBoundary::Inclusive) + " " +
           C4Voltages[bands[3]] + "V";
}

std::string DecodeC5(DecodeRun &, BandSelection bands) {
    const long double picofarads = DigitNumber(bands.subspan(0, 2)) * PowerOfTen(bands[2]);
    return FormatCapacitance(picofarads, PicoToMilliSteps, StepBoundary::Inclusive) + " " +
           C5Tolerances[bands[3]];
}

const PageCode C1Page{C1Bands, DecodeC1};
const PageCode C2Page{C2Bands, DecodeC2};
const PageCode C3Page{C3Bands, DecodeC3};
const PageCode C4Page{C4Bands, DecodeC4};
const PageCode C5Page{C5Bands, DecodeC5};

} // namespace tavrix::codes
