// Each decoding page's drawing with the colours now chosen: our own SVGs,
// each band an element with an id, recoloured by plain string work so that
// the window and the command line draw the same without Qt.
#pragma once

#include "codes/codes.h"
#include "codes/lookup.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::drawing {

// The elements that show one band: a second one where a page draws the
// code twice (C2's tube and bead). No id: the band is not drawn (C5's
// printed digits).
struct BandPlace {
    std::string_view id;
    std::string_view alsoId = {};
};

struct PageDrawing {
    codes::PageId page;
    std::string_view svg; // its file in resources/pictures
    std::span<const BandPlace> bands;
};

namespace places {
inline constexpr std::array<BandPlace, codes::MaxBands> Bands{
    {{"band1"}, {"band2"}, {"band3"}, {"band4"}, {"band5"}, {"band6"}}};
inline constexpr std::array<BandPlace, 5> TubeAndBead{{{"band1", "dot1"},
                                                       {"band2", "dot2"},
                                                       {"band3", "dot3"},
                                                       {"band4", "dot4"},
                                                       {"band5", "dot5"}}};
inline constexpr std::array<BandPlace, 4> Printed{};
constexpr std::span<const BandPlace> First(std::size_t count) {
    return std::span(Bands).first(count);
}
} // namespace places

inline constexpr std::array<PageDrawing, codes::PageCount> Drawings{{
    {codes::PageId::R1, "r1.svg", places::First(3)},
    {codes::PageId::R2, "r2.svg", places::First(4)},
    {codes::PageId::R3, "r3.svg", places::First(5)},
    {codes::PageId::R4, "r4.svg", places::First(6)},
    {codes::PageId::C1, "c1.svg", places::First(3)},
    {codes::PageId::C2, "c2.svg", places::TubeAndBead},
    {codes::PageId::C3, "c3.svg", places::First(5)},
    {codes::PageId::C4, "c4.svg", places::First(4)},
    {codes::PageId::C5, "c5.svg", places::Printed},
    {codes::PageId::D1, "d1.svg", places::First(3)},
    {codes::PageId::D2, "d2.svg", places::First(4)},
    {codes::PageId::D3, "d3.svg", places::First(5)},
    {codes::PageId::L, "l.svg", places::First(4)},
}};

constexpr bool PlacesAgreeWithPages() {
    for (const PageDrawing &drawing : Drawings)
        if (drawing.bands.size() != codes::PageOf(drawing.page).code->bands.size())
            return false;
    return true;
}
static_assert(codes::OneRowPerPage(Drawings) && PlacesAgreeWithPages(),
              "a drawing per page, in PageId order, and a place per band");

// Whether the page's drawing shows the chosen colours (all but C5).
bool IsLive(std::size_t page);

// The page's SVG as drawn by us, before any recolouring; empty if none.
std::string_view SourceSvg(std::size_t page);

// The colour each band shows for the selection, in band order; NoBand for
// an item index outside the band's list.
std::vector<codes::Colour> ChosenColours(std::size_t page, codes::BandSelection selection);

// The page's drawing in the chosen colours: each band's element filled
// with its colour, metals with a gradient, black and white outlined, "no
// band" and "no colour" not drawn. A page that is not live, as drawn.
std::string Svg(std::size_t page, codes::BandSelection selection);
std::string Svg(const codes::PageInfo &page, codes::BandSelection selection);

} // namespace tavrix::drawing
