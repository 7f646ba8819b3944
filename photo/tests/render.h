// Photos the tests make themselves: a part drawn in the drawings' colours
// as a shaded cylinder with leads, then lit, blurred and noised.
#pragma once

#include "codes/codes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tavrix::photo::test {

struct PaintedBand {
    double place; // along the body, 0 at its left end before turning
    codes::Colour colour;
    std::uint32_t paint = 0; // 0xRRGGBB in place of the colour's look; 0 for none
};

struct Part {
    double x = 0, y = 0; // its middle
    double length = 0;   // of the body
    double width = 0;
    double degrees = 0; // turned clockwise from lying left to right
    std::uint32_t body = 0xd8c39a;
    std::vector<PaintedBand> bands;
    double bandWidth = 0.07; // along the body, as a share of its length
    // The lamp's reflection, a stripe along the whole body: its strength (0
    // none, 1 white), where it lies across (-1 one side, 1 the other) and its
    // half width in the same units.
    double glare = 0.35;
    double glareAt = -0.4;
    double glareWidth = 0.12;
    // Metal bands mirror the lamp more than paint: their glare this many times
    // stronger (up to white) and wider.
    double metalShine = 1;
};

struct Scene {
    int width = 640;
    int height = 400;
    std::uint32_t ground = 0xf2f2f2;
    std::vector<Part> parts;
    std::array<double, 3> light{1, 1, 1}; // red, green, blue gains
    int blur = 0;                         // box radius in pixels
    int noise = 0;                        // up to this many levels either way
};

// RGB, rows without padding.
std::vector<std::uint8_t> Render(const Scene &scene);

} // namespace tavrix::photo::test
