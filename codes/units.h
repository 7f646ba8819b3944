// The units a page's lines show their values in, largest first: the page
// catalogue gives each page its steps, the decoders and the printed codes
// read them there.
#pragma once

#include "codes.h"

#include <array>

namespace tavrix::codes {

inline constexpr std::array<UnitStep, 4> ResistanceSteps{{
    {1e9L, " Gohm"},
    {1e6L, " Mohm"},
    {1e3L, " kohm"},
    {1, " ohm"},
}};

// C1 and C2: nanofarads and picofarads.
inline constexpr std::array<UnitStep, 2> NanoSteps{{{1e3L, " nF"}, {1, " pF"}}};

// C3 and C5: picofarads to millifarads.
inline constexpr std::array<UnitStep, 4> PicoToMilliSteps{
    {{1e9L, " mF"}, {1e6L, " uF"}, {1e3L, " nF"}, {1, " pF"}}};

// C4, in microfarads.
inline constexpr std::array<UnitStep, 2> MicroSteps{{{1e3L, " mF"}, {1, " uF"}}};

// L, in microhenries.
inline constexpr std::array<UnitStep, 2> InductanceSteps{{{1e3L, " mH"}, {1, " uH"}}};

} // namespace tavrix::codes
