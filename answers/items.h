// Items as people type them for a page: one per band, by name or alias
// ("violet", "grey", "none", "-"), "no band" as one or two words, on C5
// also the printed code "104K". The selection, or what is wrong and what
// would have been right.
#pragma once

#include "codes/pages.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::answers {

struct ItemsOutcome {
    std::optional<codes::Selection> selection;
    std::string error; // empty when there is a selection
};

ItemsOutcome ReadItems(const codes::PageInfo &page, const std::vector<std::string_view> &words,
                       codes::ColourNameTable names);

// The words of an item list: blanks and commas separate them.
std::vector<std::string_view> ItemWords(std::string_view text);

// "band 4 (tolerance)", as the command line names a band.
std::string BandLabel(const codes::PageInfo &page, std::size_t band);

// "black, brown, red": the items a band takes.
std::string ItemList(const codes::PageInfo &page, std::size_t band, codes::ColourNameTable names);

} // namespace tavrix::answers
