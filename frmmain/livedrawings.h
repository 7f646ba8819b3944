// The pages' pictures: the drawing library's drawings, which on the colour
// pages show the colours chosen in their band boxes, drawn anew at each
// change, and tell screen readers which.
#pragma once

#include "pagewidgets.h"

#include <vector>

class QTabWidget;

namespace tavrix::frmmain {

// Every page's drawing at the window's font scale, those that show their
// bands or digits in the colours or digits chosen; nothing is drawn before
// a page is first shown.
void ShowLiveDrawings(const QTabWidget *pageControl, const std::vector<PageWidgets> &pages,
                      double scale);

} // namespace tavrix::frmmain
