// The way back from a value to the bands: worked out from the meanings of a
// page's bands, not by decoding every combination.
#pragma once

#include "pages.h"
#include "query.h"

#include <string>
#include <vector>

namespace tavrix::codes {

// Whether a line with this reading shows what the query asks for.
bool Shows(const Reading &reading, const Query &query);

// Every selection whose line shows the query's value (and whatever else it
// gives), no duplicates, ordered as parts are marked: a first digit that is
// not zero before one that is, then the fewest significant digits, then
// the tolerances of the parts people hold most, then list order (first
// band slowest).
std::vector<Selection> Find(const PageInfo &page, const Query &query);

// The nearest values below and above that some selection of the page gives
// (with the rest of the query), as the lines write them ("4.70 kohm").
// Empty for diodes.
std::vector<std::string> NearestValues(const PageInfo &page, const Query &query);

} // namespace tavrix::codes
