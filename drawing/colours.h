// How each colour of the band lists looks: in the drawings and in the lists'
// swatches alike. Plain standard C++, like codes/.
#pragma once

#include "codes/codes.h"

#include <array>
#include <cstdint>

namespace tavrix::drawing {

// One colour's look, as 0xRRGGBB. A flat colour has top == bottom; a metal
// shades from top to bottom, as light falls on a real band.
struct ColourLook {
    codes::Colour colour;
    std::uint32_t top;
    std::uint32_t bottom;
    bool drawn = true; // false: "no colour", "no band": nothing is there
};

inline constexpr auto Looks = std::to_array<ColourLook>({
    {codes::Black, 0x000000, 0x000000},
    {codes::Brown, 0x7a3b0c, 0x7a3b0c},
    {codes::Red, 0xe0201b, 0xe0201b},
    {codes::Orange, 0xff8c00, 0xff8c00},
    {codes::Yellow, 0xffe600, 0xffe600},
    {codes::Green, 0x1fa33a, 0x1fa33a},
    {codes::Blue, 0x1e5bd8, 0x1e5bd8},
    {codes::Viola, 0x8b3fd9, 0x8b3fd9},
    {codes::Gray, 0x8c8c8c, 0x8c8c8c},
    {codes::White, 0xffffff, 0xffffff},
    // Grayer than white even at its bright top, so the two never look alike.
    {codes::Silver, 0xdcdcdc, 0x8a8a8a},
    {codes::Gold, 0xf6d87a, 0xa87a10},
    {codes::NoColour, 0, 0, false},
    {codes::NoBand, 0, 0, false},
    {codes::Pink, 0xff8fc0, 0xff8fc0},
});
static_assert(codes::OneRowPerColour(Looks));

// The swatches' outline. Mid-gray: shows against black and white, and on
// light and dark grounds.
inline constexpr std::uint32_t Outline = 0x787878;

// What the pictures are drawn on: white, or near it.
inline constexpr std::uint32_t Plate = 0xf4f4f4;

// A colour in CIELAB (D65 white), where distance follows what the eye sees.
struct Lab {
    double lightness;
    double a;
    double b;
};

Lab ToLab(std::uint32_t rgb);

// CIE76 colour difference, the distance in CIELAB.
double DeltaE(std::uint32_t one, std::uint32_t other);

// Below this difference a thin band is lost on its ground at real size and
// needs an outline.
inline constexpr double Distinguishable = 25;

constexpr bool IsMetal(const ColourLook &look) {
    return look.top != look.bottom;
}

} // namespace tavrix::drawing
