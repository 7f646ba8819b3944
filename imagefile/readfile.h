// A photo's file read whole, with a bound: a regular file, or a pipe or
// device as it comes (never waited on where nothing writes to it).
#pragma once

#include "imagefile.h"

#include <cstdint>
#include <string>

namespace tavrix::imagefile {

// Longer than any 50-megapixel photo's file.
inline constexpr std::uintmax_t MaxFileBytes = 256u << 20;

struct FileBytes {
    Bytes bytes;
    std::string error; // empty when read; else why not, in English, after the file's name
};

FileBytes ReadFile(const std::string &path);

} // namespace tavrix::imagefile
