// Resistor colour codes: three to six bands.
#pragma once

#include "codes.h"

namespace tavrix::codes {

std::string FormatResistance(long double ohms);

std::string DecodeR1(DecodeRun &run, BandSelection bands);
std::string DecodeR2(DecodeRun &run, BandSelection bands);
std::string DecodeR3(DecodeRun &run, BandSelection bands);
std::string DecodeR4(DecodeRun &run, BandSelection bands);

extern const PageCode R1Page;
extern const PageCode R2Page;
extern const PageCode R3Page;
extern const PageCode R4Page;

} // namespace tavrix::codes
