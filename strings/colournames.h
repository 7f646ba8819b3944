// ColourNames from the resource strings: the window's lists and the command
// line's item names are both made of them. Plain data without Qt.
#pragma once

#include "codes/codes.h"
#include "resourcestrings.h"

#include <array>
#include <string>

namespace tavrix::strings {

// The resource string of each ColourNames entry.
struct ColourName {
    codes::Colour colour;
    Rs text;
};
inline constexpr auto ColourNameStrings = std::to_array<ColourName>({
    {codes::Black, Rs::Black},
    {codes::Brown, Rs::Brown},
    {codes::Red, Rs::Red},
    {codes::Orange, Rs::Orange},
    {codes::Yellow, Rs::Yellow},
    {codes::Green, Rs::Green},
    {codes::Blue, Rs::Blue},
    {codes::Viola, Rs::Viola},
    {codes::Gray, Rs::Gray},
    {codes::White, Rs::White},
    {codes::Silver, Rs::Silver},
    {codes::Gold, Rs::Gold},
    {codes::NoColour, Rs::NoColour},
    {codes::NoBand, Rs::NoBand},
    {codes::Pink, Rs::Pink},
});
static_assert(codes::OneRowPerColour(ColourNameStrings));

// The current texts, by Colour.
inline std::array<std::string, codes::ColourCount> ColourNameTexts() {
    std::array<std::string, codes::ColourCount> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = ResourceText(ColourNameStrings[i].text);
    return names;
}

} // namespace tavrix::strings
