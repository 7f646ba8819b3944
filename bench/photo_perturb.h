// The labelled photos read again after changes a real photo of the same
// part might show: turned, mirrored, smaller, under other light, darker or
// brighter, compressed harder, noisier. A change to the reader that only
// fits the photos as they are shows here as a drop.
#pragma once

#include "photo_labels.h"

#include <filesystem>
#include <span>

namespace tavrix::bench {

// Prints the accuracy per source and per change, then a line of summary;
// with details, for each photo which changes it survives.
void PrintPerturbed(const std::filesystem::path &folder, std::span<const Label> labels,
                    bool details);

} // namespace tavrix::bench
