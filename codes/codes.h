// What every component family shares: the colour indices its lists are made
// of, the shape of a page's band lists and decoder, and the number text of a
// result line. Plain standard C++, so it builds and tests without the window.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tavrix::codes {

// Positions in ColourNames; every band list is a run of these.
enum Colour : std::uint8_t {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Viola,
    Gray,
    White,
    Silver,
    Gold,
    NoColour,
    NoBand,
    Pink,
};
inline constexpr int ColourCount = 15;

// The working number and result line of one run of Decode.
struct DecodeRun {
    long double Value = 0;
    std::string ResultText;
};

// The selected item index of each band box of a page, in band order.
using BandSelection = std::span<const int>;

// Builds a page's result line from its band selections.
using PageDecoder = std::string (*)(DecodeRun &run, BandSelection bands);

// One band box's list and initial selection. An empty list means the box
// keeps the items and selection of the form description.
struct BandList {
    std::span<const Colour> items;
    int initialSelection = 0;
};

// Everything the window needs to fill a page and decode it.
struct PageCode {
    std::span<const BandList> bands;
    PageDecoder decode = nullptr;
};

// The number the digit bands spell, first band first.
long double DigitNumber(BandSelection digits);

// 10^exponent, exact for 0 <= exponent <= 19.
long double PowerOfTen(int exponent);

// A unit a value can be shown in: its size in the base unit and its literal.
struct UnitStep {
    long double factor;
    const char *literal;
};

// Whether a value equal to a step's factor takes that step (Inclusive) or
// the next smaller one (Strict).
enum class StepBoundary { Strict, Inclusive };

// Two decimals after a full stop, right-aligned in at least six characters,
// never cut; independent of the C and C++ locales. For values below 10^40.
std::string FormatNumber(long double value);

// The value in the first step (largest first) it exceeds, or reaches when
// Inclusive; the last step takes everything below. Number text plus literal.
std::string FormatWithUnit(long double value, std::span<const UnitStep> steps,
                           StepBoundary boundary);

// The multiplier lists that begin silver, gold, black...: index 0 divides by
// 100, 1 by 10, and m >= 2 multiplies by 10^(m - 2).
long double ApplySilverGoldMultiplier(long double value, int index);

} // namespace tavrix::codes
