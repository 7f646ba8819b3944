// Colour samples shown beside the colour names in the band lists.
#pragma once

#include "codes/codes.h"

#include <QIcon>

#include <array>

namespace tavrix::frmmain {

// One sample per ColourNames entry, in the drawings' colours; "no colour"
// and "no band" get an empty frame. Each is painted when shown, at the
// screen's scale.
std::array<QIcon, codes::ColourCount> MakeSwatches();

} // namespace tavrix::frmmain
