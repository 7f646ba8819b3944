#include "pagewidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace tavrix::frmmain {
namespace {

template <typename Widget> Widget *FindLoudly(const QWidget *page, std::string_view name) {
    auto *widget =
        page->findChild<Widget *>(QLatin1StringView(name.data(), qsizetype(name.size())));
    if (!widget)
        qFatal("the form has no %.*s", int(name.size()), name.data());
    return widget;
}

} // namespace

std::vector<PageWidgets> FindPageWidgets(const QTabWidget *pageControl) {
    std::vector<PageWidgets> pages;
    for (std::size_t index = 0; index < DispatchTable.size(); ++index) {
        const PageRow &row = DispatchTable[index];
        PageWidgets page{&row, {}, nullptr};
        if (row.code) {
            const QWidget *sheet = pageControl->widget(int(index));
            page.resultLabel = FindLoudly<QLabel>(sheet, row.resultLabel);
            for (std::size_t band = 0; band < row.code->bands.size(); ++band)
                page.boxes.push_back(FindLoudly<QComboBox>(sheet, row.bands[band].box));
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
