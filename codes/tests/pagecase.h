// A page's decoder, band selections and the line they must give, as a
// table row: each family's file instantiates Lines with its rows.
#pragma once

#include "codes/codes.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace tavrix::codes::test {

// The English ColourNames, as the window's resource strings give them.
inline const std::array<std::string, ColourCount> English{
    "black", "brown", "red",    "orange", "yellow",    "green",   "blue", "viola",
    "gray",  "white", "silver", "gold",   "no colour", "no band", "pink"};

struct PageCase {
    PageDecoder decoder;
    const char *name;
    std::vector<int> bands;
    std::string line;
};

inline std::ostream &operator<<(std::ostream &out, const PageCase &c) {
    return out << c.name;
}

inline std::string CaseName(const testing::TestParamInfo<PageCase> &info) {
    std::string name;
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Runs the decoder on a run that holds leftovers, which must not leak in.
inline std::string Decode(PageDecoder decoder, const std::vector<int> &bands) {
    DecodeRun run{123.0L, "stale", {}};
    run.reading.typeNumber = "stale";
    run.reading.coefficient = 123;
    decoder(run, bands);
    return run.ResultText;
}

class Lines : public testing::TestWithParam<PageCase> {};

} // namespace tavrix::codes::test
