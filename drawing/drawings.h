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

// The elements that show one band, each with the element it lies on, whose
// colour it must stand out from; none: the plate the picture is drawn on.
// A second element where a page draws the code twice (C2's tube and bead).
struct BandPlace {
    std::string_view id;
    std::string_view on = {};
    std::string_view alsoId = {};
    std::string_view alsoOn = {};
};

struct PageDrawing {
    codes::PageId page;
    std::string_view svg; // its file in resources/pictures
    std::span<const BandPlace> bands;
    std::string_view printed = {}; // the text element that shows printed digits
};

namespace places {
inline constexpr std::array<BandPlace, codes::MaxBands> Bands{{{"band1", "bodycolour"},
                                                               {"band2", "bodycolour"},
                                                               {"band3", "bodycolour"},
                                                               {"band4", "bodycolour"},
                                                               {"band5", "bodycolour"},
                                                               {"band6", "bodycolour"}}};
// The multiplier is the drop itself, the digits dots on it.
inline constexpr std::array<BandPlace, 3> Drop{{{"band1"}, {"band2", "band1"}, {"band3", "band1"}}};
inline constexpr std::array<BandPlace, 5> TubeAndBead{
    {{"band1", "tubecolour", "dot1", "beadcolour"},
     {"band2", "tubecolour", "dot2", "beadcolour"},
     {"band3", "tubecolour", "dot3", "beadcolour"},
     {"band4", "tubecolour", "dot4", "beadcolour"},
     {"band5", "tubecolour", "dot5", "beadcolour"}}};
// Three dots on the arrow's label, two on the body.
inline constexpr std::array<BandPlace, 5> Mica{{{"band1", "label"},
                                                {"band2", "label"},
                                                {"band3", "label"},
                                                {"band4", "bodycolour"},
                                                {"band5", "bodycolour"}}};
// Layers that meet, and a dot on the middle one.
inline constexpr std::array<BandPlace, 4> Layers{
    {{"band1", "band2"}, {"band2", "band1"}, {"band3", "band2"}, {"band4", "band2"}}};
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
    {codes::PageId::C1, "c1.svg", places::Drop},
    {codes::PageId::C2, "c2.svg", places::TubeAndBead},
    {codes::PageId::C3, "c3.svg", places::Mica},
    {codes::PageId::C4, "c4.svg", places::Layers},
    {codes::PageId::C5, "c5.svg", places::Printed, "code"},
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

// Whether the page's drawing shows the chosen colours or printed digits.
bool IsLive(std::size_t page);

// The page's SVG as drawn by us, before any recolouring; empty if none.
std::string_view SourceSvg(std::size_t page);

// The colour each band shows for the selection, in band order; NoBand for
// an item index outside the band's list.
std::vector<codes::Colour> ChosenColours(std::size_t page, codes::BandSelection selection);

// What a page with printed digits shows for the selection ("104K"); empty
// for a colour page.
std::string PrintedCode(std::size_t page, codes::BandSelection selection);

// The page's drawing in the chosen colours: each band's element filled
// with its colour, metals with a gradient, outlined where its colour is
// too close to what it lies on, "no band" and "no colour" not drawn; or
// the printed digits chosen. A page that is not live, as drawn.
std::string Svg(std::size_t page, codes::BandSelection selection);
std::string Svg(const codes::PageInfo &page, codes::BandSelection selection);

} // namespace tavrix::drawing
