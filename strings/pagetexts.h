// The words for a page and its bands: what each page decodes and draws, and
// what each band means, from the band's role and place. Plain data without
// Qt: the window and the command line name bands alike.
#pragma once

#include "resourcestrings.h"

#include "codes/pages.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tavrix::strings {

// Boxes of a page under a caption of their own, in band order: count
// boxes from the end of the group before; 0 takes the rest.
struct BandGroup {
    Rs caption;
    std::size_t count = 0;
};

inline constexpr std::array<BandGroup, 1> AllBands{{{Rs::Bands}}};
// C5: the printed digits, then the letter.
inline constexpr std::array<BandGroup, 2> CodeAndLetter{{{Rs::NumberCode, 3}, {Rs::Tolerance}}};

struct PageTexts {
    codes::PageId page;
    Rs decodes;               // what the page decodes, for its tab
    Rs drawing;               // what its picture shows, for screen readers
    std::string_view example; // a value that finds something there, typed as users type it
    std::span<const BandGroup> groups = AllBands;
};

inline constexpr std::array<PageTexts, codes::PageCount> PageTextTable{{
    {codes::PageId::R1, Rs::DecodesR1, Rs::DrawingR1, "4k7"},
    {codes::PageId::R2, Rs::DecodesR2, Rs::DrawingR2, "4k7 5%"},
    {codes::PageId::R3, Rs::DecodesR3, Rs::DrawingR3, "10k 1%"},
    {codes::PageId::R4, Rs::DecodesR4, Rs::DrawingR4, "4k7 1%"},
    {codes::PageId::C1, Rs::DecodesC1, Rs::DrawingC1, "100n"},
    {codes::PageId::C2, Rs::DecodesC2, Rs::DrawingC2, "47p"},
    {codes::PageId::C3, Rs::DecodesC3, Rs::DrawingC3, "10n 10%"},
    {codes::PageId::C4, Rs::DecodesC4, Rs::DrawingC4, "4u7"},
    {codes::PageId::C5, Rs::DecodesC5, Rs::DrawingC5, "100n", CodeAndLetter},
    {codes::PageId::D1, Rs::DecodesD1, Rs::DrawingD1, "1N34A"},
    {codes::PageId::D2, Rs::DecodesD2, Rs::DrawingD2, "1N914"},
    {codes::PageId::D3, Rs::DecodesD3, Rs::DrawingD3, "1N4148"},
    {codes::PageId::L, Rs::DecodesL, Rs::DrawingL, "4u7 10%"},
}};
static_assert(codes::OneRowPerPage(PageTextTable), "a row of texts per page, in PageId order");

constexpr const PageTexts &TextsOf(codes::PageId page) {
    return PageTextTable[std::size_t(page)];
}

// Each group takes at least one box, the last the rest, and the page has
// boxes for them all.
constexpr bool GroupsFitTheirPages() {
    for (const PageTexts &texts : PageTextTable) {
        const std::size_t bands = codes::PageOf(texts.page).code->bands.size();
        std::size_t taken = 0;
        for (std::size_t group = 0; group < texts.groups.size(); ++group) {
            const std::size_t count = texts.groups[group].count;
            const bool last = group + 1 == texts.groups.size();
            if ((count == 0) != last)
                return false;
            taken += last ? 0 : count;
        }
        if (texts.groups.empty() || taken >= bands)
            return false;
    }
    return true;
}
static_assert(GroupsFitTheirPages(), "every group of boxes takes some of its page's boxes");

// The first box of each group and the one after its last.
struct GroupBands {
    Rs caption;
    std::size_t first, end;
};
std::vector<GroupBands> GroupsOf(codes::PageId page);

// What a band means: "first digit", "multiplier", "tolerance letter".
Rs BandMeaning(const codes::PageInfo &page, std::size_t band);

// Whether the page's boxes are bands with numbers; C5's are printed
// digits, which its captions label instead.
bool NumberedBands(const codes::PageInfo &page);

} // namespace tavrix::strings
