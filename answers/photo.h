// A photo's reading as every front end shows it: each reading with its
// page, colours, line, value and how sure it is, the bands and the body's
// axis, in the pixels of the picture the user gave.
#pragma once

#include "codes/decimal.h"
#include "codes/pages.h"
#include "photo/photo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::answers {

struct PhotoCandidate {
    std::size_t page = 0;           // index in codes::Pages
    std::string_view caption;       // the page's, "R1" to "L"
    std::vector<int> selection;     // item index of each band, to set on the page
    std::vector<std::string> items; // the selection in words, in the page's band order
    std::string line;               // the page's own line
    codes::Decimal value;           // in unit
    std::string_view unit;          // the page's base unit
    double confidence = 0;          // 0 to 1
    // All of it in one sentence:
    // "R2: yellow, viola, red, gold = 4.70 kohm +/- 5%; likely, 83%"
    std::string text;
};

struct PhotoBand {
    photo::Point at;
    std::string colour;
    double confidence = 0;
};

struct PhotoAnswer {
    std::optional<photo::Body> body;        // none: no part found
    std::vector<PhotoBand> bands;           // from Body::from to Body::to
    std::vector<PhotoCandidate> candidates; // most likely first
};

// The reading of a picture that was scale times smaller than the user's
// (decoded at reduced size), with places and widths in the user's pixels.
PhotoAnswer PhotoAnswerFor(const photo::PhotoReading &reading, codes::ColourNameTable names,
                           double scale = 1);

// How sure a reading is, in a word and a whole percentage.
std::string SurenessText(double confidence);

} // namespace tavrix::answers
