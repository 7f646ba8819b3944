// Resistor colour codes: three to six bands.
#pragma once

#include "bandlists.h"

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

// Items are counted in the table's order, not by the colour's digit: silver is 0, gold 1 and black
// 2, so a multiplier of 1 is item 2.
inline constexpr BandList ResistorMultiplierBand{SilverGoldMultipliers, 0};
inline constexpr BandList ResistorToleranceBand{ResistorTolerances, 0};
inline constexpr BandList ResistorCoefficientBand{ResistorTempCoefficients, 0};

// The order here is the order of the selection: DecodeR1 takes the first two items as digits and
// item 2 as the multiplier.
inline constexpr std::array<BandList, 3> R1Bands{FirstDigitBand, DigitBand, ResistorMultiplierBand};
inline constexpr std::array<BandList, 4> R2Bands{FirstDigitBand, DigitBand, ResistorMultiplierBand,
                                                 ResistorToleranceBand};
// The third digit moves the multiplier to index 3 and the tolerance to index 4, where DecodeR3
// reads them.
inline constexpr std::array<BandList, 5> R3Bands{FirstDigitBand, DigitBand, DigitBand,
                                                 ResistorMultiplierBand, ResistorToleranceBand};
inline constexpr std::array<BandList, 6> R4Bands{
    FirstDigitBand,         DigitBand, DigitBand, ResistorMultiplierBand, ResistorToleranceBand,
    ResistorCoefficientBand};

std::string FormatResistance(long double ohms);

void DecodeR1(DecodeRun &run, BandSelection bands);
void DecodeR2(DecodeRun &run, BandSelection bands);
void DecodeR3(DecodeRun &run, BandSelection bands);
void DecodeR4(DecodeRun &run, BandSelection bands);

// Ties a band list to the decoder that reads it by fixed positions; a band added, removed or moved
// in the list needs the same change in the decoder.
inline constexpr PageCode R1Page{R1Bands, DecodeR1};
inline constexpr PageCode R2Page{R2Bands, DecodeR2};
inline constexpr PageCode R3Page{R3Bands, DecodeR3};
inline constexpr PageCode R4Page{R4Bands, DecodeR4};

} // namespace tavrix::codes
