/*
 * Pins the lines of the five capacitor pages to the character, with the blanks that pad the
 * number. A selection holds positions in each band's list, and the order of the bands differs from
 * page to page, so the same numbers mean different parts for different decoders. The rows gather
 * at the limits: the largest and smallest multipliers, zero, and the values where a larger unit
 * takes over.
 */
#include "codes/capacitors.h"
#include "pagecase.h"

namespace tavrix::codes::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    C1, Lines,
    testing::Values(PageCase{DecodeC1, "initial black brown black", {0, 1, 0}, " 10.00 pF"},
                    PageCase{DecodeC1, "gray yellow viola", {5, 4, 7}, "  0.47 pF"},
                    PageCase{DecodeC1, "white yellow viola", {6, 4, 7}, "  4.70 pF"},
                    PageCase{DecodeC1, "red red red", {2, 2, 2}, "  2.20 nF"},
                    PageCase{DecodeC1, "orange yellow viola", {3, 4, 7}, " 47.00 nF"},
                    PageCase{DecodeC1, "largest yellow white white", {4, 9, 9}, "990.00 nF"},
                    PageCase{DecodeC1, "all black", {0, 0, 0}, "  0.00 pF"},
                    PageCase{DecodeC1, "gray divides by 100", {5, 0, 1}, "  0.01 pF"},
                    PageCase{DecodeC1, "white divides by 10", {6, 0, 1}, "  0.10 pF"},
                    PageCase{DecodeC1, "just above 1000 pF", {2, 1, 1}, "  1.10 nF"},
                    PageCase{DecodeC1, "exactly 1000 pF takes nF", {2, 1, 0}, "  1.00 nF"}),
    CaseName);

// The order is coefficient, two digits, multiplier, tolerance. The same tolerance item means
// different things up to 10 pF and above it: item 0 is 2% at 10 pF but 20% at 11 pF, and item 5 is
// 0.25% at 4.7 pF but has no figure at 22 pF, which the line writes as "-%".
INSTANTIATE_TEST_SUITE_P(
    C2, Lines,
    testing::Values(
        PageCase{DecodeC2,
                 "initial: exactly 10 pF takes the small table",
                 {0, 1, 0, 0, 0},
                 " 10.00 pF 2% TC: 0"},
        PageCase{DecodeC2, "11 pF takes the large table", {0, 1, 1, 0, 0}, " 11.00 pF 20% TC: 0"},
        PageCase{
            DecodeC2, "viola yellow viola red green", {7, 4, 7, 2, 4}, "  4.70 nF 5% TC: -750"},
        PageCase{
            DecodeC2, "black yellow viola white gray", {0, 4, 7, 6, 5}, "  4.70 pF 0.25% TC: 0"},
        PageCase{DecodeC2, "no band red red black gray", {10, 2, 2, 0, 5}, " 22.00 pF -% TC: +500"},
        PageCase{DecodeC2,
                 "silver white white yellow white",
                 {11, 9, 9, 4, 6},
                 "990.00 nF 10% TC: +100"},
        PageCase{DecodeC2, "red tolerance at 10 pF", {0, 1, 0, 0, 2}, " 10.00 pF -% TC: 0"},
        PageCase{DecodeC2, "orange tolerance at 10 pF", {0, 1, 0, 0, 3}, " 10.00 pF -% TC: 0"},
        PageCase{DecodeC2, "all black", {0, 0, 0, 0, 0}, "  0.00 pF 2% TC: 0"},
        PageCase{DecodeC2, "exactly 1000 pF", {0, 1, 0, 2, 1}, "  1.00 nF 1% TC: 0"},
        PageCase{DecodeC2, "white coefficient", {9, 1, 0, 0, 6}, " 10.00 pF 1% TC: +120"}),
    CaseName);

// The multiplier's exponent is its item less 2: item 0 divides by 100, item 2 leaves the digits as
// they are, and item 11 gives 99 times 10^9 pF, 99.00 mF. Zero stays in pF under the largest
// multiplier too, since the unit follows the product.
INSTANTIATE_TEST_SUITE_P(
    C3, Lines,
    testing::Values(
        PageCase{DecodeC3,
                 "initial brown black silver silver gold",
                 {1, 0, 0, 0, 0},
                 "  0.10 pF 20% 2000V"},
        PageCase{DecodeC3, "brown black black black black", {1, 0, 2, 2, 1}, " 10.00 pF 1% 100V"},
        PageCase{DecodeC3, "yellow viola red gold white", {4, 7, 4, 1, 10}, "  4.70 nF 10% 1000V"},
        PageCase{DecodeC3, "red black green gray green", {2, 0, 7, 10, 6}, "  2.00 uF 9% 600V"},
        PageCase{DecodeC3, "largest white white white", {9, 9, 11, 6, 9}, " 99.00 mF 5% 900V"},
        PageCase{DecodeC3, "gold divides by 10", {1, 0, 1, 0, 0}, "  1.00 pF 20% 2000V"},
        PageCase{DecodeC3, "brown multiplier 100 pF", {1, 0, 3, 0, 0}, "100.00 pF 20% 2000V"},
        PageCase{DecodeC3, "exactly 1000 pF", {1, 0, 4, 0, 0}, "  1.00 nF 20% 2000V"},
        PageCase{DecodeC3, "exactly 10^6 pF", {1, 0, 7, 0, 0}, "  1.00 uF 20% 2000V"},
        PageCase{DecodeC3, "exactly 10^9 pF", {1, 0, 10, 0, 0}, "  1.00 mF 20% 2000V"},
        PageCase{DecodeC3, "all digits black", {0, 0, 11, 0, 0}, "  0.00 pF 20% 2000V"}),
    CaseName);

// Values are in uF. The multiplier list does not rise: items 0 to 2 are 1, 10 and 100, item 3
// divides by 100 and item 4 by 10, so {4, 7, 4, 1} is 4.70 uF. The voltage shows only the decimals
// it has, 6.3V beside 10V.
INSTANTIATE_TEST_SUITE_P(
    C4, Lines,
    testing::Values(
        PageCase{DecodeC4, "initial brown black black black", {1, 0, 0, 0}, " 10.00 uF 10V"},
        PageCase{DecodeC4, "green red black blue", {5, 2, 0, 3}, " 52.00 uF 20V"},
        PageCase{DecodeC4, "yellow viola white yellow", {4, 7, 4, 1}, "  4.70 uF 6.3V"},
        PageCase{DecodeC4, "gray divides by 100", {1, 0, 3, 6}, "  0.10 uF 35V"},
        PageCase{DecodeC4, "exactly 1000 uF takes mF", {1, 0, 2, 0}, "  1.00 mF 10V"},
        PageCase{DecodeC4, "largest white white red white", {9, 9, 2, 5}, "  9.90 mF 3V"},
        PageCase{DecodeC4, "brown multiplies by 10", {1, 0, 1, 2}, "100.00 uF 16V"},
        PageCase{DecodeC4, "gray voltage", {1, 0, 0, 4}, " 10.00 uF 25V"},
        PageCase{DecodeC4, "all black", {0, 0, 0, 0}, "  0.00 uF 10V"}),
    CaseName);

// Two digits, a power of ten and the letter's item: 105 is 10 times 10^5 pF, 1.00 uF. The last row
// is 99 times 10, 990 pF, just under the step to nF, and keeps its tolerance in pF.
INSTANTIATE_TEST_SUITE_P(
    C5, Lines,
    testing::Values(PageCase{DecodeC5, "000 C", {0, 0, 0, 0}, "  0.00 pF +/- 0.25 pF"},
                    PageCase{DecodeC5, "010 D", {0, 1, 0, 1}, "  1.00 pF +/- 0.5 pF"},
                    PageCase{DecodeC5, "101 J", {1, 0, 1, 4}, "100.00 pF +/- 5%"},
                    PageCase{DecodeC5, "102 J", {1, 0, 2, 4}, "  1.00 nF +/- 5%"},
                    PageCase{DecodeC5, "473 M", {4, 7, 3, 6}, " 47.00 nF +/- 20%"},
                    PageCase{DecodeC5, "104 K", {1, 0, 4, 5}, "100.00 nF +/- 10%"},
                    PageCase{DecodeC5, "105 Z", {1, 0, 5, 7}, "  1.00 uF -20% +80%"},
                    PageCase{DecodeC5, "108 F", {1, 0, 8, 2}, "  1.00 mF +/- 1%"},
                    PageCase{DecodeC5, "999 G", {9, 9, 9, 3}, " 99.00 mF +/- 2%"},
                    PageCase{DecodeC5, "999 pF stays pF", {9, 9, 1, 0}, "990.00 pF +/- 0.25 pF"}),
    CaseName);

} // namespace
} // namespace tavrix::codes::test
