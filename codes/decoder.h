// The shape of a page's decoder: its run, the selection it reads and
// the arithmetic the decoders share.
#pragma once

#include "meaning.h"
#include "reading.h"

#include <cstddef>
#include <span>
#include <string>

namespace tavrix::codes {

// The working number, reading and result line of one run of Decode: the
// one place a decoder puts them.
struct DecodeRun {
    long double Value = 0;
    std::string ResultText;
    Reading reading;
};

// Sets the run's number and line from its reading: how each decoder ends.
void WriteLine(DecodeRun &run);

// The selected item index of each band box of a page, in band order.
using BandSelection = std::span<const int>;

// Sets the run's number and result line from a page's band selections.
using PageDecoder = void (*)(DecodeRun &run, BandSelection bands);

// The most bands a page has (R4's six); the window sizes its rows by it.
inline constexpr std::size_t MaxBands = 6;

// Everything the window needs to fill a page and decode it.
struct PageCode {
    std::span<const BandList> bands;
    PageDecoder decode = nullptr;
};

// The line of one run of the page's decoder on a fresh run.
std::string DecodeLine(const PageCode &page, BandSelection bands);

// The value times the multiplier's power of ten; a negative power divides,
// so that silver gives value / 100 exactly as the decoders always did.
long double ApplyMultiplier(long double value, Multiplier multiplier);

// The number the digit bands spell, first band first.
long double DigitNumber(BandSelection digits);

// The reading of digit bands times a multiplier, in the steps' base unit:
// the number in 80 bits as the decoders always worked it out, and exactly.
Reading ValueReading(BandSelection digits, Multiplier multiplier, std::span<const UnitStep> units);

// 10^exponent, exact for 0 <= exponent <= 19.
long double PowerOfTen(int exponent);

} // namespace tavrix::codes
