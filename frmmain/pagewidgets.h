// The widgets of each page, found by the names of the dispatch table, for
// the features that work on every page alike.
#pragma once

#include "dispatchtable.h"

#include <vector>

class QComboBox;
class QLabel;
class QTabWidget;

namespace tavrix::frmmain {

struct PageWidgets {
    const PageRow *row = nullptr;          // none on About
    const codes::PageInfo *info = nullptr; // the core's page; none on About
    std::vector<QComboBox *> boxes;        // in band order; none on About
    QLabel *resultLabel = nullptr;         // none on About
};

// One entry per page, in page-index order (the decoding pages in PageId
// order, then About); stops the program if the form lacks a widget the
// table names.
std::vector<PageWidgets> FindPageWidgets(const QTabWidget *pageControl);

// The selected item index of each box, in band order.
std::vector<int> Selections(const PageWidgets &page);

} // namespace tavrix::frmmain
