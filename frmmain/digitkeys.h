// The digit keys in a closed band list: in a digit band 0 to 9 pick the
// colour of that digit (4: yellow), in a multiplier band the colour of that
// power of ten (2: red, x100). Other keys keep the list's own type-ahead.
#pragma once

#include "pagewidgets.h"

namespace tavrix::frmmain {

// On every band box of the pages; owned by the boxes.
void PickByDigitKeys(const std::vector<PageWidgets> &pages);

} // namespace tavrix::frmmain
