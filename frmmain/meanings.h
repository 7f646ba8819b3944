// What each tab and band box means, in words: their tooltips, the page menu's
// entries and the pages' accessible descriptions read the same texts.
#pragma once

#include "dispatchtable.h"

#include <QString>

#include <cstddef>
#include <vector>

class QTabWidget;

namespace tavrix::frmmain {

// The current text of a page's meaning; empty outside the page indices.
QString PageMeaning(int pageIndex);

// A band box's name: "Band 2: second digit", or on C5 only the meaning.
QString BandName(const PageRow &row, std::size_t band);

struct PageWidgets;

// Gives every tab and every band box of the window its meaning as tooltip.
void ShowMeanings(QTabWidget *pageControl, const std::vector<PageWidgets> &pages);

} // namespace tavrix::frmmain
