// The four-band inductor code.
#pragma once

#include "codes.h"

namespace tavrix::codes {

std::string DecodeL(DecodeRun &run, BandSelection bands);

extern const PageCode LPage;

} // namespace tavrix::codes
