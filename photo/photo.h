// Reading a resistor's or band-coded inductor's bands from a photo: where
// the body lies, each band's place and colour, and the readings the pages
// give for them, most likely first. Pixels in, values out: decoding image
// files is the caller's business.
#pragma once

#include "codes/codes.h"
#include "photo/lab.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrix::photo {

enum class PixelFormat : std::uint8_t { Rgb, Rgba };

// The reader finds the body on a coarse grid of 256 cells on the longer
// side and reads it in columns: a photo with this many pixels on its
// longer side loses it nothing, so a large one may be decoded at reduced
// size, down to this. (A close-up read at full size reads worse: its glare
// and noise are sharper, its bands no better.)
inline constexpr int EnoughSide = 320;

// The smallest picture read, on either side.
inline constexpr int MinSide = 2;

// Eight bits a channel, rows stride bytes apart, top row first.
struct Pixels {
    std::span<const std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    PixelFormat format = PixelFormat::Rgb;
};

// In pixels of the picture given, x to the right, y down.
struct Point {
    double x = 0;
    double y = 0;
};

// Two points the user puts at the two ends of the body.
struct Hint {
    Point from;
    Point to;
};

// The body's axis from one end to the other, and its width across.
struct Body {
    Point from;
    Point to;
    double width = 0;
    Lab colour; // its paint, after white balance
};

// The band colours a reading is made of: the colours of the pages' lists.
inline constexpr std::array<codes::Colour, 12> BandColours{
    codes::Black, codes::Brown, codes::Red,  codes::Orange, codes::Yellow, codes::Green,
    codes::Blue,  codes::Viola, codes::Gray, codes::White,  codes::Silver, codes::Gold};

struct ColourChance {
    codes::Colour colour;
    double chance; // 0 to 1; a band's chances add up to 1
};

struct Band {
    double place = 0; // along the body, 0 at Body::from, 1 at Body::to
    Point at;         // its middle in the picture
    double width = 0; // along the body, in pixels
    codes::Colour colour = codes::Black;
    double confidence = 0;
    std::vector<ColourChance> chances; // most likely first
    Lab measured;                      // its colour after white balance
    double glint = 0;                  // how much more its lightness spreads across than the body's
};

// One way of reading the bands: a page, an item of each of its bands, and
// what the page says for them.
struct Candidate {
    std::size_t page = 0;   // index in codes::Pages
    std::vector<int> items; // item index of each band, in the page's band order
    bool reversed = false;  // read from Body::to towards Body::from
    std::string line;       // the page's own line
    codes::Decimal value;   // in the page's base unit
    double confidence = 0;  // 0 to 1, over all candidates weighed
};

struct PhotoReading {
    std::optional<Body> body;          // none: no part found
    std::vector<Band> bands;           // from Body::from to Body::to
    std::vector<Candidate> candidates; // most likely first
};

// Why pixels cannot be read at all; empty when they can.
std::string CheckPixels(const Pixels &pixels);

PhotoReading Read(const Pixels &pixels, std::optional<Hint> hint = std::nullopt);

// The candidates the bands allow, most likely first, both directions
// weighed: the part of Read after the bands are found.
std::vector<Candidate> Rank(std::span<const Band> bands, const Body &body, std::size_t most = 10);

} // namespace tavrix::photo
