// From the colours along a body to its bands and their colours.
#pragma once

#include "photo/lab.h"
#include "photo/photo.h"

#include <optional>
#include <span>
#include <vector>

namespace tavrix::photo {

// A column of samples across the body: its robust colour away from
// highlights, and how far its lightness spreads (metals glint).
struct Column {
    Lab colour;
    double spread = 0;
};

struct Profile {
    Lab body;                // the body's own paint
    std::vector<Band> bands; // place along the columns 0 to 1; width in columns
    double from = 0;         // where the body's own colour starts and ends along
    double to = 1;           // the columns, 0 to 1
};

// The colour most of the columns share: the body's paint.
Lab BodyColour(std::span<const Column> columns);

// Resistor bodies are painted in light colours: beige, light blue, green.
inline constexpr double BodyLightness = 70;

// The body's colour is the one most of the columns share; a band is a run
// of columns that stand out from it. Without a white ground to set the
// exposure by, the body's lightness sets it: band colours are then as if
// the body were as light as bodyLightness.
Profile FindBands(std::span<const Column> measured, std::optional<double> bodyLightness);

// How likely each band colour is for a band of that colour, glinting that
// much more than the body; most likely first.
std::vector<ColourChance> Classify(const Lab &colour, double glint);

} // namespace tavrix::photo
