// What the core's fuzzers share: the page an input names, the English item
// names, and the invariants of a query, each checked against the lines the
// pages write. A broken invariant prints what broke and aborts, so that
// libFuzzer keeps the input.
#pragma once

#include "codes/lookup.h"

#include <array>
#include <string>
#include <string_view>

namespace tavrix::codes::fuzz {

// Aborts with the message and the input unless the invariant holds.
void Require(bool holds, std::string_view what, std::string_view input);

// "R2 4k7 5%": the page of the first word (nullptr when it names none) and
// what follows its blank.
struct PageInput {
    const PageInfo *page = nullptr;
    std::string_view text;
};
PageInput SplitPage(std::string_view input);

// The English ColourNames, as the command line reads item names.
const std::array<std::string, ColourCount> &EnglishNames();

// A parsed query or its error, never both and never neither; then what
// every query must keep: the selections it finds show it on their lines,
// their lines find them again, it reads back from its own spelling, and the
// nearest values are values of the page.
void CheckQuery(const PageInfo &page, const ParsedQuery &parsed, std::string_view input);

// A value read from that text has the text's digits and no others, but for
// leading and trailing zeros; a type number is the text itself, upper case,
// with its 1N.
void CheckValueText(const PageInfo &page, std::string_view value, const ParsedQuery &parsed,
                    std::string_view input);

} // namespace tavrix::codes::fuzz
