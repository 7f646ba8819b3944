// Turning pages from anywhere in the window: Ctrl+Tab, Ctrl+PgDn and their
// reverses, Alt+1 to Alt+9, and a menu of all pages at the tab row's end.
// Each puts the focus in the new page's first band box.
#pragma once

#include "pagewidgets.h"

class QTabWidget;

namespace tavrix::frmmain {

// Adds the keys and the menu to the page control's window; the menu button's
// object name is "PageMenuButton".
void InstallPageNavigation(QTabWidget *pageControl, const std::vector<PageWidgets> &pages);

} // namespace tavrix::frmmain
