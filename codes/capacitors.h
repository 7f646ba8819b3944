// Capacitor codes: colour bands and dots, and the printed number code.
#pragma once

#include "bandlists.h"

#include <array>

namespace tavrix::codes {

// C1 and C2: black to yellow multiply, gray and white divide.
inline constexpr std::array<BandItem, 7> PowerMultipliers{{
    {Black, TimesTenTo(0)},
    {Brown, TimesTenTo(1)},
    {Red, TimesTenTo(2)},
    {Orange, TimesTenTo(3)},
    {Yellow, TimesTenTo(4)},
    {Gray, TimesTenTo(-2)},
    {White, TimesTenTo(-1)},
}};

// C2's first band. "No band" reads +500, not nothing.
inline constexpr std::array<BandItem, 12> C2TempCoefficients{{
    {Black, Ppm("0")},
    {Brown, Ppm("-30")},
    {Red, Ppm("-75")},
    {Orange, Ppm("-150")},
    {Yellow, Ppm("-220")},
    {Green, Ppm("-330")},
    {Blue, Ppm("-470")},
    {Viola, Ppm("-750")},
    {Gray, Ppm("+30")},
    {White, Ppm("+120")},
    {NoBand, Ppm("+500")},
    {Silver, Ppm("+100")},
}};

// C2's last band: one figure above 10 pF, another at 10 pF or less.
inline constexpr std::array<BandItem, 7> C2Tolerances{{
    {Black, Percent("20", "2")},
    {Brown, Percent("1", "0.1")},
    {Red, Percent("2", "-")},
    {Orange, Percent("2.5", "-")},
    {Green, Percent("5", "0.5")},
    {Gray, Percent("-", "0.25")},
    {White, Percent("10", "1")},
}};

// C3's fourth dot: silver to gray, as the first eleven multipliers.
inline constexpr std::array<BandItem, 11> C3Tolerances{{
    {Silver, Percent("20")},
    {Gold, Percent("10")},
    {Black, Percent("1")},
    {Brown, Percent("2")},
    {Red, Percent("3")},
    {Orange, Percent("4")},
    {Yellow, Percent("5")},
    {Green, Percent("6")},
    {Blue, Percent("7")},
    {Viola, Percent("8")},
    {Gray, Percent("9")},
}};

// The decoder looks voltages up by item index, not by the colour's enum value: gold is item 0 and
// black item 1. Inserting or moving a row shifts the meaning of the indexes after it.
inline constexpr std::array<BandItem, 11> C3Voltages{{
    {Gold, Volts("2000")},
    {Black, Volts("100")},
    {Brown, Volts("200")},
    {Red, Volts("300")},
    {Orange, Volts("400")},
    {Yellow, Volts("500")},
    {Green, Volts("600")},
    {Blue, Volts("700")},
    {Viola, Volts("800")},
    {Gray, Volts("900")},
    {White, Volts("1000")},
}};

// C4, in microfarads: gray and white divide.
inline constexpr std::array<BandItem, 5> C4Multipliers{{
    {Black, TimesTenTo(0)},
    {Brown, TimesTenTo(1)},
    {Red, TimesTenTo(2)},
    {Gray, TimesTenTo(-2)},
    {White, TimesTenTo(-1)},
}};

// Rows follow the colours, not the voltages, and skip some colours: blue is item 3 here though its
// enum value is 6.
inline constexpr std::array<BandItem, 7> C4Voltages{{
    {Black, Volts("10")},
    {Yellow, Volts("6.3")},
    {Green, Volts("16")},
    {Blue, Volts("20")},
    {Gray, Volts("25")},
    {White, Volts("3")},
    {Pink, Volts("35")},
}};

// C5's boxes keep the form's items; these say what they mean.
inline constexpr std::array<FormItem, 10> C5Digits{{
    {"0", Digit{0}},
    {"1", Digit{1}},
    {"2", Digit{2}},
    {"3", Digit{3}},
    {"4", Digit{4}},
    {"5", Digit{5}},
    {"6", Digit{6}},
    {"7", Digit{7}},
    {"8", Digit{8}},
    {"9", Digit{9}},
}};

// Text, index and exponent run together, which capacitors.cpp checks at compile time. A printed
// 104 is 10 x 10^4 = 100000.
inline constexpr std::array<FormItem, 10> C5Multipliers{{
    {"0", TimesTenTo(0)},
    {"1", TimesTenTo(1)},
    {"2", TimesTenTo(2)},
    {"3", TimesTenTo(3)},
    {"4", TimesTenTo(4)},
    {"5", TimesTenTo(5)},
    {"6", TimesTenTo(6)},
    {"7", TimesTenTo(7)},
    {"8", TimesTenTo(8)},
    {"9", TimesTenTo(9)},
}};

// C and D are absolute amounts and the rest are percentages. Z has unequal sides, which makes the
// texts write -20% +80% instead of one figure.
inline constexpr std::array<FormItem, 8> C5Tolerances{{
    {"C", PlusMinusPicofarads("0.25")},
    {"D", PlusMinusPicofarads("0.5")},
    {"F", PlusMinusPercent("1")},
    {"G", PlusMinusPercent("2")},
    {"J", PlusMinusPercent("5")},
    {"K", PlusMinusPercent("10")},
    {"M", PlusMinusPercent("20")},
    {"Z", MinusPlusPercent("20", "80")},
}};

// Shared by C1's first band and C2's fourth, so a change to PowerMultipliers changes both pages.
inline constexpr BandList PowerMultiplierBand{PowerMultipliers, 0};

// The band order is a contract with the decoder: DecodeC1 takes the multiplier from position 0 and
// the digits from 1 and 2.
inline constexpr std::array<BandList, 3> C1Bands{PowerMultiplierBand, FirstDigitBand, DigitBand};
// DecodeC2 reads coefficient, two digits, multiplier and tolerance from positions 0 to 4. The
// chart notes in details.cpp also name position 4.
inline constexpr std::array<BandList, 5> C2Bands{BandList{C2TempCoefficients, 0}, FirstDigitBand,
                                                 DigitBand, PowerMultiplierBand,
                                                 BandList{C2Tolerances, 0}};
// Digits at 0 and 1, then multiplier, tolerance and voltage. A chart note is tied to position 3,
// so moving the tolerance means changing that rule too.
inline constexpr std::array<BandList, 5> C3Bands{
    FirstDigitBand, DigitBand, BandList{SilverGoldMultipliers, 0}, BandList{C3Tolerances, 0},
    BandList{C3Voltages, 0}};
// There is no tolerance band, so the reading keeps its default tolerance. Items 4, 7, 4, 4 read 47
// x 10^-1 = 4.7 at 25 V.
inline constexpr std::array<BandList, 4> C4Bands{
    FirstDigitBand, DigitBand, BandList{C4Multipliers, 0}, BandList{C4Voltages, 0}};
// The colour items are left empty on purpose: ItemCount and ItemMeaning fall back to the form
// items just when that list is empty.
inline constexpr std::array<BandList, 4> C5Bands{
    BandList{{}, 0, C5Digits}, BandList{{}, 0, C5Digits}, BandList{{}, 0, C5Multipliers},
    BandList{{}, 0, C5Tolerances}};

// The decoders index bands directly, so the caller must pass one index per band of the page, each
// within that band's list.
void DecodeC1(DecodeRun &run, BandSelection bands);
void DecodeC2(DecodeRun &run, BandSelection bands);
void DecodeC3(DecodeRun &run, BandSelection bands);
void DecodeC4(DecodeRun &run, BandSelection bands);
void DecodeC5(DecodeRun &run, BandSelection bands);

// Pairs a band list with the decoder that reads those positions. PageCode keeps a span, so the
// array must outlive it. The note rules in details.cpp compare the addresses of these objects, so
// a page has to point at the object itself, not at a copy.
inline constexpr PageCode C1Page{C1Bands, DecodeC1};
inline constexpr PageCode C2Page{C2Bands, DecodeC2};
inline constexpr PageCode C3Page{C3Bands, DecodeC3};
inline constexpr PageCode C4Page{C4Bands, DecodeC4};
inline constexpr PageCode C5Page{C5Bands, DecodeC5};

} // namespace tavrix::codes
