// The digit keys in a closed band list, one rule for every list: 0 to 9
// pick the colour of that digit (2 red, 8 gray, as the digit bands read
// them), in a multiplier list with that colour's factor (8 gray: x10^8 on
// R1, x0.01 on C1), in tolerance, coefficient and voltage lists too; C5's
// printed digits pick that digit. Other keys keep the list's own type-ahead.
#pragma once

#include "pagewidgets.h"

namespace tavrix::frmmain {

// On every band box of the pages; owned by the boxes.
void PickByDigitKeys(const std::vector<PageWidgets> &pages);

} // namespace tavrix::frmmain
