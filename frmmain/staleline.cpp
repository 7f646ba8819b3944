#include "staleline.h"

#include "resourcetext.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace tavrix::frmmain {

StaleLines::StaleLines(QTabWidget *pageControl, const std::vector<PageWidgets> &widgets)
    : QObject(pageControl) {
    for (const PageWidgets &page : widgets)
        pages.push_back({page, {}, false, {}});
    // The list of pages is complete: each page keeps its place.
    for (Watched &page : pages)
        for (QComboBox *box : page.widgets.boxes)
            connect(box, &QComboBox::currentIndexChanged, this, [this, &page] { Check(page); });
}

void StaleLines::Decoded(int pageIndex) {
    if (pageIndex < 0 || std::size_t(pageIndex) >= pages.size())
        return;
    Watched &page = pages[std::size_t(pageIndex)];
    page.decodedFrom = Selections(page.widgets);
    Mark(page, false);
}

bool StaleLines::IsStale(int pageIndex) const {
    return pageIndex >= 0 && std::size_t(pageIndex) < pages.size() &&
           pages[std::size_t(pageIndex)].stale;
}

void StaleLines::Check(Watched &page) {
    if (!page.decodedFrom.empty())
        Mark(page, Selections(page.widgets) != page.decodedFrom);
}

void StaleLines::Mark(Watched &page, bool stale) {
    if (page.stale == stale)
        return;
    page.stale = stale;
    QLabel *label = page.widgets.resultLabel;
    if (stale) {
        QPalette palette = label->palette();
        const QColor disabled = palette.color(QPalette::Disabled, QPalette::WindowText);
        palette.setColor(QPalette::Active, QPalette::WindowText, disabled);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, disabled);
        label->setPalette(palette);
        page.description = label->accessibleDescription();
        label->setAccessibleDescription(Text(Rs::OutOfDate));
    } else {
        label->setPalette(QPalette()); // the window's own again
        label->setAccessibleDescription(page.description);
    }
    QAccessibleEvent event(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace tavrix::frmmain
