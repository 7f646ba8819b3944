// Colour lists that several families share.
#pragma once

#include "codes.h"

#include <array>

namespace tavrix::codes {

// Black to white: the item index is the digit.
inline constexpr std::array<Colour, 10> DigitColours{Black, Brown, Red,   Orange, Yellow,
                                                     Green, Blue,  Viola, Gray,   White};

// Silver, gold, then black to white: the multiplier lists of
// ApplySilverGoldMultiplier.
inline constexpr std::array<Colour, 12> SilverGoldDigitColours{
    Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Viola, Gray, White};

} // namespace tavrix::codes
