// The labelled photos beside the source tree and how a reading of one is
// judged: shared by the plain and the perturbed passes of bench-photo.
#pragma once

#include "codes/codes.h"
#include "imagefile/imagefile.h"
#include "photo/photo.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrix::bench {

struct Label {
    std::string file;
    std::string source;
    std::vector<std::string> bands; // English colour names, in reading order
    codes::Decimal ohms;
};

// labels.csv: file, source, commit, path, bands joined by '-', value in ohm.
std::vector<Label> ReadLabels(const std::filesystem::path &file);

std::vector<std::string> Split(const std::string &text, char by);

// The English colour name the labels use.
const char *Name(codes::Colour colour);

// A resistor's reading with the label's value.
bool Right(const photo::Candidate &candidate, const Label &label);

// Where the label's value first comes among the candidates: 0 for the best,
// NotRight when nowhere (also when there are none).
inline constexpr std::size_t NotRight = std::size_t(-1);
std::size_t PlaceOfRight(const std::vector<photo::Candidate> &candidates, const Label &label);

// The picture as the front ends read it.
photo::PhotoReading ReadImage(const imagefile::Image &image);

} // namespace tavrix::bench
