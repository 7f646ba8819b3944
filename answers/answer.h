// A selection of a page answered as every front end shows it: the line,
// what it says, the details and the notes in words, and the item texts.
// The window, tavrix-decode and the web page show these and build none.
#pragma once

#include "codes/details.h"
#include "codes/pages.h"

#include <string>
#include <vector>

namespace tavrix::answers {

struct Answer {
    const codes::PageInfo *page = nullptr;
    codes::Selection selection;
    std::vector<std::string> items;         // the item texts, in band order
    codes::Details facts;                   // the line, byte for byte, what it says and means
    std::vector<std::string> details;       // the details in words, a line each
    std::vector<std::string> notes;         // the chart notes in words
    std::vector<std::string> reversedItems; // the reading from the other end, if any
    std::string unreadable;                 // why there is none, if that is known
};

// The answer for a selection, its items named from names.
Answer AnswerFor(const codes::PageInfo &page, codes::BandSelection selection,
                 codes::ColourNameTable names);

} // namespace tavrix::answers
