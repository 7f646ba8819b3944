#include "pagewidgets.h"

#include "findcontrol.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace tavrix::frmmain {
std::vector<PageWidgets> FindPageWidgets(const QTabWidget *pageControl) {
    std::vector<PageWidgets> pages;
    for (std::size_t index = 0; index < DispatchTable.size(); ++index) {
        const PageRow &row = DispatchTable[index];
        PageWidgets page{&row, {}, nullptr};
        if (row.page) {
            const QWidget *sheet = pageControl->widget(int(index));
            page.resultLabel = FindControl<QLabel>(sheet, row.resultLabel);
            for (std::size_t band = 0; band < codes::BandCount(*row.page); ++band)
                page.boxes.push_back(FindControl<QComboBox>(sheet, row.boxes[band]));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<int> Selections(const PageWidgets &page) {
    std::vector<int> selections;
    for (const QComboBox *box : page.boxes)
        selections.push_back(box->currentIndex());
    return selections;
}

} // namespace tavrix::frmmain
