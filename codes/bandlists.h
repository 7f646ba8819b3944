// Colour lists that several families share.
#pragma once

#include "codes.h"

#include <array>

namespace tavrix::codes {

// Black to white: the item index is the digit.
inline constexpr std::array<Colour, 10> DigitColours{Black, Brown, Red,   Orange, Yellow,
                                                     Green, Blue,  Viola, Gray,   White};

// A value's digit bands: the first starts at brown, the others at black.
inline constexpr BandList FirstDigit{DigitColours, 1};
inline constexpr BandList Digit{DigitColours, 0};

// Silver, gold, then black to white: the multiplier lists of
// ApplySilverGoldMultiplier.
inline constexpr std::array<Colour, 12> SilverGoldDigitColours{
    Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Viola, Gray, White};

} // namespace tavrix::codes
