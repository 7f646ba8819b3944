// A decoding page as a front end lays it out, in the current language:
// what it decodes, its groups of boxes, each band's name, meaning and
// items, and its find field's hint.
#pragma once

#include "codes/pages.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tavrix::answers {

struct ItemView {
    std::string text;    // as the list shows it
    std::string meaning; // "2", "×100", "±2%"
    int colour = -1;     // its codes::Colour; -1 for a printed digit or letter
};

struct BandView {
    std::string name;    // "Band 2: second digit", or the meaning alone on C5
    std::string meaning; // "second digit"
    int initial = 0;     // the item selected at first
    std::vector<ItemView> items;
};

struct GroupView {
    std::string caption;
    std::vector<std::size_t> bands;
};

struct PageView {
    std::string caption;
    std::string decodes;
    std::string drawing; // what its picture shows
    std::string findHint;
    bool numberedBands = true;
    std::vector<GroupView> groups;
    std::vector<BandView> bands;
};

PageView ViewOf(codes::PageId id, codes::ColourNameTable names);

// "Band 2: second digit"; on a page without band numbers the meaning.
std::string BandName(const codes::PageInfo &page, std::size_t band);

} // namespace tavrix::answers
