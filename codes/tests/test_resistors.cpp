/*
 * Feeds the four resistor decoders item positions and compares the whole line they give, blanks
 * included, then checks the formatter alone at its unit limits. A selection holds list positions,
 * not digit values: the digit lists start at black, so there the two agree, while the multiplier
 * list starts at silver, so position i means 10^(i-2). Reordering a list in the core therefore
 * breaks these cases even when the arithmetic is unchanged.
 */
#include "codes/resistors.h"
#include "pagecase.h"

namespace tavrix::codes::test {
namespace {

// Two digits and a multiplier: {4, 7, 4} is 47 x 10^2 = 4700 ohm. With no tolerance position to
// pass, the line ends in a fixed 20 %, here with a blank before the sign, unlike R2 to R4.
INSTANTIATE_TEST_SUITE_P(
    R1, Lines,
    testing::Values(
        PageCase{DecodeR1, "yellow viola red", {4, 7, 4}, "  4.70 kohm +/- 20 %"},
        PageCase{DecodeR1, "initial brown black silver", {1, 0, 0}, "  0.10 ohm +/- 20 %"},
        PageCase{DecodeR1, "black black white", {0, 0, 11}, "  0.00 ohm +/- 20 %"},
        PageCase{DecodeR1, "smallest black brown silver", {0, 1, 0}, "  0.01 ohm +/- 20 %"},
        PageCase{DecodeR1, "largest white white white", {9, 9, 11}, " 99.00 Gohm +/- 20 %"},
        PageCase{DecodeR1, "exactly 1000 ohm", {1, 0, 4}, "  1.00 kohm +/- 20 %"},
        PageCase{DecodeR1, "exactly 1 Mohm", {1, 0, 7}, "  1.00 Mohm +/- 20 %"},
        PageCase{DecodeR1, "exactly 1 Gohm", {1, 0, 10}, "  1.00 Gohm +/- 20 %"},
        PageCase{DecodeR1, "just above 1000 ohm", {1, 1, 4}, "  1.10 kohm +/- 20 %"}),
    CaseName);

// The fourth position picks the tolerance, and its list isn't sorted by size: 2 is 1% but 3 is 2%.
// Together the cases cover positions 0 to 7.
INSTANTIATE_TEST_SUITE_P(
    R2, Lines,
    testing::Values(
        PageCase{DecodeR2, "yellow viola red gold", {4, 7, 4, 1}, "  4.70 kohm +/- 5%"},
        PageCase{DecodeR2, "green blue gold silver", {5, 6, 1, 0}, "  5.60 ohm +/- 10%"},
        PageCase{DecodeR2, "red red orange brown", {2, 2, 5, 2}, " 22.00 kohm +/- 1%"},
        PageCase{DecodeR2, "orange orange green gray", {3, 3, 7, 7}, "  3.30 Mohm +/- 0.05%"},
        PageCase{DecodeR2, "initial", {1, 0, 0, 0}, "  0.10 ohm +/- 10%"},
        PageCase{DecodeR2, "first items", {0, 0, 0, 0}, "  0.00 ohm +/- 10%"},
        PageCase{DecodeR2, "last items", {9, 9, 11, 7}, " 99.00 Gohm +/- 0.05%"},
        PageCase{DecodeR2, "every tolerance red", {1, 0, 2, 3}, " 10.00 ohm +/- 2%"},
        PageCase{DecodeR2, "green tolerance", {1, 0, 2, 4}, " 10.00 ohm +/- 0.5%"},
        PageCase{DecodeR2, "blue tolerance", {1, 0, 2, 5}, " 10.00 ohm +/- 0.25%"},
        PageCase{DecodeR2, "viola tolerance", {1, 0, 2, 6}, " 10.00 ohm +/- 0.1%"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    R3, Lines,
    testing::Values(
        PageCase{DecodeR3, "red red black black brown", {2, 2, 0, 2, 2}, "220.00 ohm +/- 1%"},
        PageCase{DecodeR3, "yellow viola black brown red", {4, 7, 0, 3, 3}, "  4.70 kohm +/- 2%"},
        PageCase{DecodeR3, "brown black black red brown", {1, 0, 0, 4, 2}, " 10.00 kohm +/- 1%"},
        PageCase{DecodeR3, "initial", {1, 0, 0, 0, 0}, "  1.00 ohm +/- 10%"},
        PageCase{DecodeR3, "first digit black", {0, 4, 7, 2, 2}, " 47.00 ohm +/- 1%"},
        PageCase{DecodeR3, "three black digits", {0, 0, 0, 11, 0}, "  0.00 ohm +/- 10%"},
        PageCase{DecodeR3, "largest", {9, 9, 9, 11, 7}, "999.00 Gohm +/- 0.05%"},
        PageCase{DecodeR3, "exactly 1000 ohm", {0, 0, 1, 5, 0}, "  1.00 kohm +/- 10%"}),
    CaseName);

// The sixth position adds the coefficient; 2 gives 15ppm and 3 gives 25ppm, so this list isn't in
// falling order.
INSTANTIATE_TEST_SUITE_P(
    R4, Lines,
    testing::Values(
        PageCase{DecodeR4,
                 "brown black black red brown brown",
                 {1, 0, 0, 4, 2, 0},
                 " 10.00 kohm +/- 1% 100ppm"},
        PageCase{DecodeR4,
                 "orange orange black orange green red",
                 {3, 3, 0, 5, 4, 1},
                 "330.00 kohm +/- 0.5% 50ppm"},
        PageCase{DecodeR4, "initial", {1, 0, 0, 0, 0, 0}, "  1.00 ohm +/- 10% 100ppm"},
        PageCase{DecodeR4, "first items", {0, 0, 0, 0, 0, 0}, "  0.00 ohm +/- 10% 100ppm"},
        PageCase{DecodeR4, "last items", {9, 9, 9, 11, 7, 3}, "999.00 Gohm +/- 0.05% 25ppm"},
        PageCase{DecodeR4, "orange coefficient", {1, 0, 0, 2, 0, 2}, "100.00 ohm +/- 10% 15ppm"}),
    CaseName);

TEST(FormatResistance, ExactDecadesTakeTheLargerUnit) {
    EXPECT_EQ(FormatResistance(999), "999.00 ohm");
    EXPECT_EQ(FormatResistance(1000), "  1.00 kohm");
    EXPECT_EQ(FormatResistance(1000.5L), "  1.00 kohm");
    EXPECT_EQ(FormatResistance(1e6L), "  1.00 Mohm");
    EXPECT_EQ(FormatResistance(1e9L), "  1.00 Gohm");
    EXPECT_EQ(FormatResistance(99e9L), " 99.00 Gohm");
}

} // namespace
} // namespace tavrix::codes::test
