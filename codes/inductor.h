// The four-band inductor code.
#pragma once

#include "bandlists.h"

#include <array>

namespace tavrix::codes {

// The fourth band, in per cent: no band and black both read 20.
inline constexpr std::array<BandItem, 8> InductorTolerances{{
    {NoBand, Percent("20")},
    {Silver, Percent("10")},
    {Gold, Percent("5")},
    {Black, Percent("20")},
    {Brown, Percent("1")},
    {Red, Percent("2")},
    {Orange, Percent("3")},
    {Yellow, Percent("4")},
}};

// Silver to yellow: the first seven multipliers.
inline constexpr auto InductorMultipliers = std::span(SilverGoldMultipliers).first<7>();

inline constexpr std::array<BandList, 4> LBands{
    FirstDigitBand,
    DigitBand,
    BandList{InductorMultipliers, 0},
    BandList{InductorTolerances, 0},
};

void DecodeL(DecodeRun &run, BandSelection bands);

inline constexpr PageCode LPage{LBands, DecodeL};

} // namespace tavrix::codes
