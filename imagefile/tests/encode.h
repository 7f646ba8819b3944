// Image files made in memory for the tests: the project's own photos as
// JPEG and PNG, and files broken on purpose.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tavrix::imagefile::test {

std::vector<std::uint8_t> Jpeg(std::span<const std::uint8_t> rgb, int width, int height,
                               int quality);
std::vector<std::uint8_t> Png(std::span<const std::uint8_t> rgb, int width, int height,
                              bool interlaced = false);

} // namespace tavrix::imagefile::test
