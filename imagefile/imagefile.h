// JPEG and PNG files as pixels for the photo reader, decoded by libjpeg-turbo
// and libpng at reduced size where the file allows it, with every size and
// memory bound checked before the pixels are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tavrix::imagefile {

// Leaves the elements a vector grows by as they are: what a decoder writes
// whole need not be zeroed first.
template <class T> struct Uninitialised : std::allocator<T> {
    template <class U> struct rebind { using other = Uninitialised<U>; };
    template <class U> void construct(U *at) noexcept { ::new (static_cast<void *>(at)) U; }
    template <class U, class... Args> void construct(U *at, Args &&...args) {
        ::new (static_cast<void *>(at)) U(std::forward<Args>(args)...);
    }
};

// Bytes that are read or decoded into.
using Bytes = std::vector<std::uint8_t, Uninitialised<std::uint8_t>>;

// Eight-bit RGB, rows without padding.
struct Image {
    int width = 0;
    int height = 0;
    Bytes rgb;
};

struct Decoded {
    Image image;
    double scale = 1;  // the file's pixels per pixel of the image, along a row
    std::string error; // empty when the image is there; else what was wrong, in English
};

// What a transparent area of a picture is read as, in every front end: a
// plain ground, 0xRRGGBB, as the page a picture is usually seen on.
inline constexpr std::uint32_t TransparentGround = 0xffffff;

// The largest picture read, in pixels of the file (50 megapixels).
inline constexpr std::int64_t MaxPixels = 50'000'000;

// Whether the bytes begin as a JPEG or PNG file does.
bool IsImageStart(std::span<const std::uint8_t> start);

// Decodes a JPEG or PNG file. The result is at least minLongSide pixels on
// its longer side where the file has them: a JPEG is decoded at 1/2, 1/4 or
// 1/8 of its size, a PNG shrunk row by row, so that memory stays bounded by
// the result.
Decoded Decode(std::span<const std::uint8_t> file, int minLongSide);

} // namespace tavrix::imagefile
