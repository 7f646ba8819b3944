// A find against one decode, in the same process: the first find on a page
// costs what every later one does, as nothing is indexed. Each figure is
// the median of many runs; the decodes and finds alternate, so drift
// touches both alike.
#include "codes/lookup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using tavrix::codes::Selection;

constexpr int Runs = 2001;

struct Case {
    const char *page;
    const char *what;
    Selection decode; // the decode it is measured against
    const char *query;
    bool nearest; // a miss that names the nearest values
};

double Median(std::vector<double> samples) {
    std::nth_element(samples.begin(), samples.begin() + long(samples.size() / 2), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main() {
    using namespace tavrix::codes;
    const std::vector<Case> cases{
        {"R4", "value and tolerance", {4, 7, 0, 3, 2, 0}, "4k7 1%", false},
        {"R4", "value only", {4, 7, 0, 3, 2, 0}, "4k7", false},
        {"R4", "whole line", {4, 7, 0, 3, 2, 0}, "  4.70 kohm +/- 1% 100ppm", false},
        {"R4", "a miss, with the nearest values", {4, 7, 0, 3, 2, 0}, "4k75 1%", true},
        {"C5", "printed code", {1, 0, 4, 5}, "104K", false},
        {"D3", "type number", {4, 1, 4, 8, 9}, "1N4148", false},
    };
    std::printf("| page | find | one decode (us) | find (us) | **find / decode** |\n");
    std::printf("|---|---|---|---|---|\n");
    std::size_t sink = 0;
    for (const Case &c : cases) {
        const PageInfo &page = *FindPage(c.page);
        std::vector<double> decodes, finds;
        for (int run = 0; run < Runs; ++run) {
            auto start = Clock::now();
            sink += DecodeLine(page, c.decode).size();
            decodes.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            start = Clock::now();
            const ParsedQuery parsed = ParseQuery(page, c.query);
            const std::vector<Selection> found = Find(page, *parsed.query);
            sink += found.size();
            if (c.nearest)
                sink += NearestValues(page, *parsed.query).size();
            finds.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        const double decode = Median(decodes), find = Median(finds);
        std::printf("| %s | %s (`%s`) | %.2f | %.2f | **%.1f x** |\n", c.page, c.what, c.query,
                    decode, find, find / decode);
    }
    return sink == 0 ? 1 : 0;
}
