/*
 * Looks up each page's controls by the names in the dispatch table and reads the selected items
 * back from its boxes.
 */
#include "pagewidgets.h"

#include "findcontrol.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace tavrix::frmmain {
std::vector<PageWidgets> FindPageWidgets(const QTabWidget *pageControl) {
    if (pageControl->count() != int(AboutIndex) + 1)
        qFatal("TForm1 has %d pages, not one per decoding page and About", pageControl->count());
    std::vector<PageWidgets> pages;
    for (const PageRow &row : DecodingPages) {
        // The page id doubles as the tab index, so the tabs must stand in PageId order.
        const QWidget *sheet = pageControl->widget(int(row.page));
        PageWidgets page{
            &row, &codes::PageOf(row.page), {}, FindControl<QLabel>(sheet, row.resultLabel)};
        for (std::size_t band = 0; band < codes::BandCount(*page.info); ++band)
            page.boxes.push_back(FindControl<QComboBox>(sheet, row.boxes[band]));
        pages.push_back(std::move(page));
    }
    // The empty entry keeps the vector as long as the tab row, so one index serves both.
    pages.emplace_back(); // About
    return pages;
}

std::vector<int> Selections(const PageWidgets &page) {
    std::vector<int> selections;
    for (const QComboBox *box : page.boxes)
        selections.push_back(box->currentIndex());
    return selections;
}

} // namespace tavrix::frmmain
