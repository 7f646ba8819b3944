// The pictures of the colour pages show the colours chosen in their band
// boxes, drawn anew at each change, and tell screen readers which.
#pragma once

#include "pagewidgets.h"

#include <vector>

class QTabWidget;

namespace tavrix::frmmain {

// For every page whose drawing shows its bands or digits, at the window's
// font scale; nothing is drawn before a page is first shown.
void ShowLiveDrawings(const QTabWidget *pageControl, const std::vector<PageWidgets> &pages,
                      double scale);

} // namespace tavrix::frmmain
