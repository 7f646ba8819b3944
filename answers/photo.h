// A photo's readings in words, as every front end lists them: each with
// its page, colours and line, and how sure it is.
#pragma once

#include "codes/pages.h"
#include "photo/photo.h"

#include <string>

namespace tavrix::answers {

// How sure a reading is, in a word and a whole percentage.
std::string SurenessText(double confidence);

// "R2: yellow, viola, red, gold = 4.70 kohm +/- 5%; likely, 83%"
std::string CandidateText(const photo::Candidate &candidate, codes::ColourNameTable names);

} // namespace tavrix::answers
