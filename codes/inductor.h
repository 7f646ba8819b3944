// The four-band inductor code.
#pragma once

#include "codes.h"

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

std::string DecodeL(DecodeRun &run, BandSelection bands);

extern const PageCode LPage;

} // namespace tavrix::codes
