// How an Exif orientation turns a picture, for the command line and the
// window alike.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tavrix::imagefile {

// The turn an Exif directory gives, 1 to 8 (5 to 8 turn the picture a
// quarter), from its TIFF data, as a PNG's eXIf chunk holds it; 1 where it
// gives none.
inline int TiffOrientation(std::span<const std::uint8_t> tiff) {
    if (tiff.size() < 8 || tiff[0] != tiff[1] || (tiff[0] != 'I' && tiff[0] != 'M'))
        return 1;
    const bool little = tiff[0] == 'I';
    const auto number = [&](std::uint64_t at, int bytes) -> std::optional<std::uint32_t> {
        if (at + std::uint64_t(bytes) > tiff.size())
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint32_t(tiff[at + std::uint64_t(little ? i : bytes - 1 - i)]) << (8 * i);
        return value;
    };
    const std::optional<std::uint32_t> directory = number(4, 4);
    const std::optional<std::uint32_t> entries = directory ? number(*directory, 2) : std::nullopt;
    for (std::uint32_t entry = 0; entries && entry < *entries; ++entry) {
        const std::uint64_t at = *directory + 2 + 12 * std::uint64_t(entry);
        const std::optional<std::uint32_t> tag = number(at, 2);
        if (!tag)
            return 1;
        if (*tag == 0x0112) {
            const std::uint32_t orientation = number(at + 8, 2).value_or(1);
            return orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
        }
    }
    return 1;
}

// The chunks looked at before a PNG's pixels for its eXIf (photos have a
// few), and the most of that chunk read: a file of millions of tiny chunks
// is not searched to its end. The page reads as far.
inline constexpr int MostPngChunks = 1000;
inline constexpr std::int64_t MostExifBytes = 1 << 20;

// An orientation, 1 to 8, as what shows the stored picture: mirrored left
// to right (mirrorX) and top to bottom (mirrorY), then its rows made its
// columns (across).
struct Turn {
    bool across, mirrorX, mirrorY;
};

constexpr Turn TurnFor(int orientation) {
    constexpr Turn Turns[] = {{false, false, false}, {false, true, false}, {false, true, true},
                              {false, false, true},  {true, false, false}, {true, false, true},
                              {true, true, true},    {true, true, false}};
    return orientation >= 1 && orientation <= 8 ? Turns[orientation - 1] : Turns[0];
}

} // namespace tavrix::imagefile
