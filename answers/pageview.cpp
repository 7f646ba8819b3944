/*
 * Builds everything a front end needs to lay out a page, so that it needs no page tables itself.
 * ViewOf fills the page texts, then the groups, then the bands; a group holds indices into the
 * view's bands, which therefore stay in page order.
 */
#include "pageview.h"

#include "find.h"
#include "strings/explain.h"
#include "strings/pagetexts.h"

namespace tavrix::answers {

std::string BandName(const codes::PageInfo &page, std::size_t band) {
    std::string meaning = strings::ResourceText(strings::BandMeaning(page, band));
    if (!strings::NumberedBands(page))
        return meaning;
    return strings::Substitute(strings::ResourceText(strings::Rs::NumberedBandName),
                               {std::to_string(band + 1), meaning});
}

PageView ViewOf(codes::PageId id, codes::ColourNameTable names) {
    const codes::PageInfo &page = codes::PageOf(id);
    const strings::PageTexts &texts = strings::TextsOf(id);
    PageView view;
    view.caption = page.caption;
    view.decodes = strings::ResourceText(texts.decodes);
    view.drawing = strings::ResourceText(texts.drawing);
    view.findHint = FindHint(id);
    view.numberedBands = strings::NumberedBands(page);
    for (const strings::GroupBands &group : strings::GroupsOf(id)) {
        GroupView &shown = view.groups.emplace_back();
        shown.caption = strings::ResourceText(group.caption);
        // end is one past the last band: C5's groups give 0, 1, 2 and then 3.
        for (std::size_t band = group.first; band < group.end; ++band)
            shown.bands.push_back(band);
    }
    for (std::size_t band = 0; band < codes::BandCount(page); ++band) {
        const codes::BandList &list = page.code->bands[band];
        BandView &shown = view.bands.emplace_back();
        shown.name = BandName(page, band);
        shown.meaning = strings::ResourceText(strings::BandMeaning(page, band));
        shown.initial = list.initialSelection;
        // The count comes from ItemCount because list.items can be empty, as for C5's letters.
        // Such items get colour -1, and the empty list is not indexed.
        for (std::size_t item = 0; item < codes::ItemCount(page, band); ++item)
            shown.items.push_back({codes::ItemText(page, band, int(item), names),
                                   codes::MeaningText(list, item),
                                   list.items.empty() ? -1 : int(list.items[item].colour)});
    }
    return view;
}

} // namespace tavrix::answers
