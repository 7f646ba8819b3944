/*
 * Pins the type numbers of the three diode pages, which differ in having two, three or four digits
 * before the suffix band.
 */
#include "codes/diodes.h"
#include "pagecase.h"

namespace tavrix::codes::test {
namespace {

// Digits are joined as text, so leading zeros stay: two blacks give 1N00. The suffix letters skip
// I, item 7 being H and item 8 J; item 9 is no band.
INSTANTIATE_TEST_SUITE_P(
    Diodes, Lines,
    testing::Values(
        PageCase{DecodeD1, "D1 initial", {1, 0, 9}, "1N10"},
        PageCase{DecodeD2, "D2 initial", {1, 0, 0, 9}, "1N100"},
        PageCase{DecodeD3, "D3 initial", {1, 0, 0, 0, 9}, "1N1000"},
        PageCase{DecodeD1, "D1 black black no band", {0, 0, 9}, "1N00"},
        PageCase{DecodeD2, "D2 black black black no band", {0, 0, 0, 9}, "1N000"},
        PageCase{DecodeD3, "D3 all black no band", {0, 0, 0, 0, 9}, "1N0000"},
        PageCase{DecodeD3, "D3 1N4148", {4, 1, 4, 8, 9}, "1N4148"},
        PageCase{DecodeD1, "D1 1N34A", {3, 4, 0}, "1N34A"},
        PageCase{DecodeD2, "white suffix gives J", {9, 9, 9, 8}, "1N999J"},
        PageCase{DecodeD2, "gray suffix gives H", {1, 2, 3, 7}, "1N123H"},
        PageCase{DecodeD3, "suffix outside the table adds nothing", {1, 2, 3, 4, 10}, "1N1234"}),
    CaseName);

} // namespace
} // namespace tavrix::codes::test
