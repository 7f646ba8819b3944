// Resistor colour codes: three to six bands.
#pragma once

#include "codes.h"

#include <array>

namespace tavrix::codes {

// The tolerance band of R2 to R4, in per cent.
inline constexpr std::array<BandItem, 8> ResistorTolerances{{
    {Silver, Percent("10")},
    {Gold, Percent("5")},
    {Brown, Percent("1")},
    {Red, Percent("2")},
    {Green, Percent("0.5")},
    {Blue, Percent("0.25")},
    {Viola, Percent("0.1")},
    {Gray, Percent("0.05")},
}};

// R4's sixth band, in ppm per kelvin.
inline constexpr std::array<BandItem, 4> ResistorTempCoefficients{{
    {Brown, Ppm("100")},
    {Red, Ppm("50")},
    {Orange, Ppm("15")},
    {Yellow, Ppm("25")},
}};

std::string FormatResistance(long double ohms);

std::string DecodeR1(DecodeRun &run, BandSelection bands);
std::string DecodeR2(DecodeRun &run, BandSelection bands);
std::string DecodeR3(DecodeRun &run, BandSelection bands);
std::string DecodeR4(DecodeRun &run, BandSelection bands);

extern const PageCode R1Page;
extern const PageCode R2Page;
extern const PageCode R3Page;
extern const PageCode R4Page;

} // namespace tavrix::codes
