// Pages nobody has turned to cost no style work: the style polishes a
// page's controls when the page is first shown, not when the window is.
#pragma once

class QTabWidget;

namespace tavrix::frmmain {

// Watches the window of the page control from its first polish to its
// first show; owned by the page control.
void PolishPagesWhenFirstShown(QTabWidget *pageControl);

} // namespace tavrix::frmmain
