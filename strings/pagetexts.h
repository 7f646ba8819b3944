// The words for a page and its bands: what each page decodes and draws, and
// what each band means, from the band's role and place. Plain data without
// Qt: the window and the command line name bands alike.
#pragma once

#include "resourcestrings.h"

#include "codes/pages.h"

#include <array>
#include <cstddef>

namespace tavrix::frmmain {

struct PageTexts {
    Rs decodes; // what the page decodes, for its tab
    Rs drawing; // what its picture shows, for screen readers
};

// In page-index order, a row per page of codes::Pages.
inline constexpr std::array<PageTexts, codes::Pages.size()> PageTextTable{{
    {Rs::DecodesR1, Rs::DrawingR1},
    {Rs::DecodesR2, Rs::DrawingR2},
    {Rs::DecodesR3, Rs::DrawingR3},
    {Rs::DecodesR4, Rs::DrawingR4},
    {Rs::DecodesC1, Rs::DrawingC1},
    {Rs::DecodesC2, Rs::DrawingC2},
    {Rs::DecodesC3, Rs::DrawingC3},
    {Rs::DecodesC4, Rs::DrawingC4},
    {Rs::DecodesC5, Rs::DrawingC5},
    {Rs::DecodesD1, Rs::DrawingD1},
    {Rs::DecodesD2, Rs::DrawingD2},
    {Rs::DecodesD3, Rs::DrawingD3},
    {Rs::DecodesL, Rs::DrawingL},
}};

// What a band means: "first digit", "multiplier", "tolerance letter".
Rs BandMeaning(const codes::PageInfo &page, std::size_t band);

// Whether the page's boxes are bands with numbers; C5's are printed
// digits, which its captions label instead.
bool NumberedBands(const codes::PageInfo &page);

} // namespace tavrix::frmmain
