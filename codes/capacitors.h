// Capacitor codes: colour bands and dots, and the printed number code.
#pragma once

#include "codes.h"

namespace tavrix::codes {

std::string FormatCapacitance(long double value, std::span<const UnitStep> steps,
                              StepBoundary boundary);

std::string DecodeC1(DecodeRun &run, BandSelection bands);
std::string DecodeC2(DecodeRun &run, BandSelection bands);
std::string DecodeC3(DecodeRun &run, BandSelection bands);
std::string DecodeC4(DecodeRun &run, BandSelection bands);
std::string DecodeC5(DecodeRun &run, BandSelection bands);

extern const PageCode C1Page;
extern const PageCode C2Page;
extern const PageCode C3Page;
extern const PageCode C4Page;
extern const PageCode C5Page;

} // namespace tavrix::codes
