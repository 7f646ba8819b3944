/*
 * Turns the CSV of labelled photos into records and judges a photo's reading against them.
 * ReadLabels cuts each row with Split and puts the value field through ParseDecimal, so a label's
 * ohms are already normalized. Right relies on that and normalizes only the candidate's side, and
 * PlaceOfRight applies Right down the candidate list.
 */
#include "photo_labels.h"

#include "codes/pages.h"

#include <fstream>
#include <sstream>

namespace tavrix::bench {
namespace {

// Digits gather in units while scale counts those after the point; other characters are skipped.
// "4.70" gives units 470 and scale 2 before normalizing.
codes::Decimal ParseDecimal(const std::string &text) {
    codes::Decimal number;
    bool point = false;
    for (char c : text) {
        if (c != '.' && (c < '0' || c > '9'))
            continue;
        if (c == '.') {
            point = true;
            continue;
        }
        number.units = number.units * 10 + (c - '0');
        number.scale += point ? 1 : 0;
    }
    return codes::Normalized(number);
}

} // namespace

// A separator at the very end adds no empty part, and empty text gives no parts at all.
std::vector<std::string> Split(const std::string &text, char by) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, by);)
        parts.push_back(part);
    return parts;
}

std::vector<Label> ReadLabels(const std::filesystem::path &file) {
    std::vector<Label> labels;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        const auto fields = Split(line, ',');
        if (fields.size() < 6)
            continue;
        labels.push_back(
            Label{fields[0], fields[1], Split(fields[4], '-'), ParseDecimal(fields[5])});
    }
    return labels;
}

const char *Name(codes::Colour colour) {
    // Indexed by the enumerator's value, so the order must follow codes::Colour.
    static constexpr const char *Names[] = {"black",  "brown", "red",    "orange",  "yellow",
                                            "green",  "blue",  "violet", "gray",    "white",
                                            "silver", "gold",  "none",   "no band", "pink"};
    return Names[colour];
}

bool Right(const photo::Candidate &candidate, const Label &label) {
    return codes::Pages[candidate.page].family == codes::Family::Resistor &&
           codes::Normalized(candidate.value) == label.ohms;
}

std::size_t PlaceOfRight(const std::vector<photo::Candidate> &candidates, const Label &label) {
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (Right(candidates[i], label))
            return i;
    // The largest std::size_t, so a test such as place < 3 fails for it too.
    return NotRight;
}

photo::PhotoReading ReadImage(const imagefile::Image &image) {
    return photo::Read({image.rgb, image.width, image.height, std::ptrdiff_t(image.width) * 3});
}

} // namespace tavrix::bench
