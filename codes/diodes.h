// Diode type numbers: "1N", a digit per band and an optional suffix letter.
#pragma once

#include "codes.h"

namespace tavrix::codes {

std::string DecodeD1(DecodeRun &run, BandSelection bands);
std::string DecodeD2(DecodeRun &run, BandSelection bands);
std::string DecodeD3(DecodeRun &run, BandSelection bands);

extern const PageCode D1Page;
extern const PageCode D2Page;
extern const PageCode D3Page;

} // namespace tavrix::codes
