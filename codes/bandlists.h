// Band tables that several families share.
#pragma once

#include "codes.h"

#include <array>

namespace tavrix::codes {

// Black to white: the item index is the digit.
inline constexpr std::array<BandItem, 10> DigitItems{{
    {Black, Digit{0}},
    {Brown, Digit{1}},
    {Red, Digit{2}},
    {Orange, Digit{3}},
    {Yellow, Digit{4}},
    {Green, Digit{5}},
    {Blue, Digit{6}},
    {Viola, Digit{7}},
    {Gray, Digit{8}},
    {White, Digit{9}},
}};
static_assert(IndexIsDigit(DigitItems), "DigitNumber reads the index as the digit");

// A value's digit bands: the first starts at brown, the others at black.
inline constexpr BandList FirstDigitBand{DigitItems, 1};
inline constexpr BandList DigitBand{DigitItems, 0};

// Silver, gold, then black to white: the multipliers of the resistor, C3
// and inductor codes.
inline constexpr std::array<BandItem, 12> SilverGoldMultipliers{{
    {Silver, TimesTenTo(-2)},
    {Gold, TimesTenTo(-1)},
    {Black, TimesTenTo(0)},
    {Brown, TimesTenTo(1)},
    {Red, TimesTenTo(2)},
    {Orange, TimesTenTo(3)},
    {Yellow, TimesTenTo(4)},
    {Green, TimesTenTo(5)},
    {Blue, TimesTenTo(6)},
    {Viola, TimesTenTo(7)},
    {Gray, TimesTenTo(8)},
    {White, TimesTenTo(9)},
}};

} // namespace tavrix::codes
