/*
 * Turns page and band indices into the words that describe them and sets those words as tooltips
 * on tabs and boxes.
 */
#include "meanings.h"

#include "answers/pageview.h"
#include "pagewidgets.h"
#include "resourcetext.h"
#include "strings/pagetexts.h"

#include <QComboBox>
#include <QTabWidget>

namespace tavrix::frmmain {
QString PageMeaning(int pageIndex) {
    // Negatives are refused before the cast could turn them into huge values; AboutIndex itself
    // passes and is answered by the next test.
    if (pageIndex < 0 || std::size_t(pageIndex) > AboutIndex)
        return {};
    if (std::size_t(pageIndex) == AboutIndex)
        return Text(Rs::ShowsAbout);
    return Text(PageTextTable[std::size_t(pageIndex)].decodes);
}

QString BandName(const PageRow &row, std::size_t band) {
    return QString::fromStdString(answers::BandName(codes::PageOf(row.page), band));
}

void ShowMeanings(QTabWidget *pageControl, const std::vector<PageWidgets> &pages) {
    for (std::size_t index = 0; index < pages.size(); ++index) {
        pageControl->setTabToolTip(int(index), PageMeaning(int(index)));
        // About has a null row but no boxes either, so the row is not dereferenced there.
        for (std::size_t band = 0; band < pages[index].boxes.size(); ++band)
            pages[index].boxes[band]->setToolTip(BandName(*pages[index].row, band));
    }
}

} // namespace tavrix::frmmain
