// Diode type numbers: "1N", a digit per band and an optional suffix letter.
#pragma once

#include "bandlists.h"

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

inline constexpr BandList SuffixBand{SuffixLetters, 9};

inline constexpr std::array<BandList, 3> D1Bands{FirstDigitBand, DigitBand, SuffixBand};
inline constexpr std::array<BandList, 4> D2Bands{FirstDigitBand, DigitBand, DigitBand, SuffixBand};
inline constexpr std::array<BandList, 5> D3Bands{FirstDigitBand, DigitBand, DigitBand, DigitBand,
                                                 SuffixBand};

// "1N", a digit per band but the last, then the last band's letter if any;
// the run's number stays unused.
void DecodeTypeNumber(DecodeRun &run, BandSelection bands);

// The three pages differ only in their number of digit bands.
inline constexpr PageDecoder DecodeD1 = DecodeTypeNumber;
inline constexpr PageDecoder DecodeD2 = DecodeTypeNumber;
inline constexpr PageDecoder DecodeD3 = DecodeTypeNumber;

inline constexpr PageCode D1Page{D1Bands, DecodeD1};
inline constexpr PageCode D2Page{D2Bands, DecodeD2};
inline constexpr PageCode D3Page{D3Bands, DecodeD3};

} // namespace tavrix::codes
