#include "staleline.h"

#include "darkdesktop.h"
#include "resourcetext.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace tavrix::frmmain {
namespace {

// Half-way from the text colour to the ground, or nearer the text where
// that is too faint: visibly fainter than a current line, still readable.
QColor Faded(const QColor &text, const QColor &ground) {
    constexpr double Readable = 3.5; // above the 3:1 that large or bold text needs
    QColor faded = text;
    for (double share = 0.5; share > 0; share -= 0.05) {
        faded = QColor::fromRgbF(float(text.redF() + (ground.redF() - text.redF()) * share),
                                 float(text.greenF() + (ground.greenF() - text.greenF()) * share),
                                 float(text.blueF() + (ground.blueF() - text.blueF()) * share));
        if (ContrastRatio(faded, ground) >= Readable)
            break;
    }
    return faded;
}

} // namespace

StaleLines::StaleLines(QTabWidget *pageControl, const std::vector<PageWidgets> &widgets)
    : QObject(pageControl) {
    for (const PageWidgets &page : widgets)
        pages.push_back({page, {}, false, {}});
    // The list of pages is complete: each page keeps its place.
    for (Watched &page : pages)
        for (QComboBox *box : page.widgets.boxes)
            connect(box, &QComboBox::currentIndexChanged, this, [this, &page] { Check(page); });
}

void StaleLines::Decoded(int pageIndex, const answers::Answer &answer) {
    if (pageIndex < 0 || std::size_t(pageIndex) >= pages.size())
        return;
    Watched &page = pages[std::size_t(pageIndex)];
    page.decodedFrom = answer.selection;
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
    // Italic as well as fainter: the difference does not rest on colour alone.
    QFont font = label->font();
    font.setItalic(stale);
    label->setFont(font);
    if (stale) {
        QPalette palette = label->palette();
        const QColor faded = Faded(palette.color(QPalette::Active, QPalette::WindowText),
                                   palette.color(QPalette::Active, QPalette::Window));
        palette.setColor(QPalette::Active, QPalette::WindowText, faded);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, faded);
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
