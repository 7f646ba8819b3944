// Colour samples shown beside the colour names in the band lists.
#pragma once

#include "codes/codes.h"

#include <QIcon>

#include <array>

namespace tavrix::frmmain {

// One sample per ColourNames entry; "no colour" and "no band" get an empty
// frame. Drawn for 1x, 1.5x, 2x and 3x screens, so they stay sharp.
std::array<QIcon, codes::ColourCount> MakeSwatches();

} // namespace tavrix::frmmain
