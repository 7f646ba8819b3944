/*
 * Pins the lines of the inductor page, whose values are in uH, for its multipliers, its tolerances
 * and the step to mH.
 */
#include "codes/inductor.h"
#include "pagecase.h"

namespace tavrix::codes::test {
namespace {

// Multiplier items 0 and 1 divide by 100 and 10, item 2 is 1, and item 6 makes 99 into 990 000 uH,
// 990.00 mH. No band and black both mean 20%, so two selections can share one line.
INSTANTIATE_TEST_SUITE_P(
    L, Lines,
    testing::Values(
        PageCase{DecodeL, "initial brown black silver no band", {1, 0, 0, 0}, "  0.10 uH +/- 20%"},
        PageCase{DecodeL, "black black yellow", {0, 0, 6, 0}, "  0.00 uH +/- 20%"},
        PageCase{DecodeL, "yellow viola gold", {4, 7, 1, 0}, "  4.70 uH +/- 20%"},
        PageCase{DecodeL, "yellow viola black", {4, 7, 2, 0}, " 47.00 uH +/- 20%"},
        PageCase{DecodeL, "brown black brown", {1, 0, 3, 0}, "100.00 uH +/- 20%"},
        PageCase{DecodeL, "white white yellow", {9, 9, 6, 0}, "990.00 mH +/- 20%"},
        PageCase{DecodeL, "brown brown red", {1, 1, 4, 0}, "  1.10 mH +/- 20%"},
        PageCase{DecodeL, "exactly 1000 uH", {1, 0, 4, 0}, "  1.00 mH +/- 20%"},
        PageCase{DecodeL, "black tolerance", {1, 0, 0, 3}, "  0.10 uH +/- 20%"},
        PageCase{DecodeL, "silver tolerance", {1, 0, 0, 1}, "  0.10 uH +/- 10%"},
        PageCase{DecodeL, "gold tolerance", {1, 0, 0, 2}, "  0.10 uH +/- 5%"},
        PageCase{DecodeL, "yellow tolerance", {1, 0, 0, 7}, "  0.10 uH +/- 4%"}),
    CaseName);

} // namespace
} // namespace tavrix::codes::test
