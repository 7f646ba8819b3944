// Diode type numbers: "1N", a digit per band and an optional suffix letter.
#pragma once

#include "codes.h"

#include <array>

namespace tavrix::codes {

// No "I": white gives "J"; no band adds no letter.
inline constexpr std::array<BandItem, 10> SuffixLetters{{
    {Brown, Letter("A")},
    {Red, Letter("B")},
    {Orange, Letter("C")},
    {Yellow, Letter("D")},
    {Green, Letter("E")},
    {Blue, Letter("F")},
    {Viola, Letter("G")},
    {Gray, Letter("H")},
    {White, Letter("J")},
    {NoBand, Letter("")},
}};

std::string DecodeD1(DecodeRun &run, BandSelection bands);
std::string DecodeD2(DecodeRun &run, BandSelection bands);
std::string DecodeD3(DecodeRun &run, BandSelection bands);

extern const PageCode D1Page;
extern const PageCode D2Page;
extern const PageCode D3Page;

} // namespace tavrix::codes
