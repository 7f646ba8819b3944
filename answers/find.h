// Find by value as every front end runs it: the text parsed for the page,
// the selections that show it in order, or what is wrong with it and the
// nearest values; and the words the find field says.
#pragma once

#include "codes/pages.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::answers {

struct FindOutcome {
    std::vector<codes::Selection> matches; // best first
    std::string error;                     // why the text is no value; empty when it is one
    std::vector<std::string> nearest;      // without matches: the values below and above
};

FindOutcome FindValue(const codes::PageInfo &page, std::string_view text);

// What the find field says for an outcome without a match to show: the
// error, or that nothing matches and the nearest values; a line each,
// each value kept on one line.
std::vector<std::string> FindStatus(const FindOutcome &outcome);

// "Match 2 of 5", match counted from 0.
std::string MatchText(std::size_t match, std::size_t count);

// The find field's hint: "Value, e.g. 4k7 5%", with the page's example.
std::string FindHint(codes::PageId page);

} // namespace tavrix::answers
