// Each decoding page's picture: the box that shows it, its drawing and what
// the drawing shows, in page-index order.
#pragma once

#include "dispatchtable.h"
#include "strings/resourcestrings.h"

#include <array>
#include <string_view>

namespace tavrix::frmmain {

struct Picture {
    std::string_view box;
    const char *svg;
    Rs name; // for screen readers
};

inline constexpr auto Pictures = std::to_array<Picture>({
    {"Image4", ":/pictures/r1.svg", Rs::DrawingR1},
    {"Image5", ":/pictures/r2.svg", Rs::DrawingR2},
    {"Image6", ":/pictures/r3.svg", Rs::DrawingR3},
    {"Image7", ":/pictures/r4.svg", Rs::DrawingR4},
    {"Image14", ":/pictures/c1.svg", Rs::DrawingC1},
    {"Image8", ":/pictures/c2.svg", Rs::DrawingC2},
    {"Image15", ":/pictures/c3.svg", Rs::DrawingC3},
    {"Image16", ":/pictures/c4.svg", Rs::DrawingC4},
    {"Image9", ":/pictures/c5.svg", Rs::DrawingC5},
    {"Image10", ":/pictures/d1.svg", Rs::DrawingD1},
    {"Image11", ":/pictures/d2.svg", Rs::DrawingD2},
    {"Image12", ":/pictures/d3.svg", Rs::DrawingD3},
    {"Image13", ":/pictures/l.svg", Rs::DrawingL},
});
static_assert(Pictures.size() == DecodingPages.size(), "a picture per decoding page");

// The About page's picture of the program's icon.
inline constexpr Picture Icon{"Image1", nullptr, Rs::ProgramIcon};

} // namespace tavrix::frmmain
