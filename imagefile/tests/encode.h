// Image files made in memory for the tests: the project's own photos as
// JPEG and PNG, in the layouts cameras, scanners and editors write, and
// files broken on purpose.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tavrix::imagefile::test {

enum class JpegColours : std::uint8_t {
    Rgb,  // as YCbCr, the usual
    Grey, // one channel
    Cmyk, // Adobe's inverted CMYK, as Photoshop saves it
    Ycck, // the same, its CMY as YCbCr
};

struct JpegOptions {
    int quality = 90;
    JpegColours colours = JpegColours::Rgb;
    bool progressive = false;
    bool arithmetic = false;
    int restartRows = 0; // a restart marker after every so many rows of blocks
    int orientation = 0; // the Exif tag, 1 to 8; 0 writes no Exif segment
};

std::vector<std::uint8_t> Jpeg(std::span<const std::uint8_t> rgb, int width, int height,
                               int quality);
std::vector<std::uint8_t> Jpeg(std::span<const std::uint8_t> rgb, int width, int height,
                               const JpegOptions &options);
std::vector<std::uint8_t> Png(std::span<const std::uint8_t> rgb, int width, int height,
                              bool interlaced = false);

// A PNG of any colour type and depth as its rows hold it.
struct PngPicture {
    int width = 0;
    int height = 0;
    int colourType = 2; // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGB and alpha
    int depth = 8;      // bits a sample
    std::vector<std::uint16_t> samples; // each pixel's channels (a palette's index), row by row
    std::vector<std::uint8_t> palette;  // RGB triples
    std::vector<std::uint16_t>
        transparent; // tRNS: alpha by palette index, or the clear grey or RGB
    bool interlaced = false;
    int orientation = 0; // the eXIf chunk's, 1 to 8; 0 writes none
};
std::vector<std::uint8_t> Png(const PngPicture &picture);

} // namespace tavrix::imagefile::test
