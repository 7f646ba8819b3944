#include "codes/resistors.h"
#include "pagecase.h"

namespace tavrix::codes::test {
namespace {

class R1 : public testing::TestWithParam<PageCase> {};
TEST_P(R1, Line) {
    EXPECT_EQ(Decode(DecodeR1, GetParam().bands), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(
    Bands, R1,
    testing::Values(PageCase{"yellow viola red", {4, 7, 4}, "  4.70 kohm +/- 20 %"},
                    PageCase{"initial brown black silver", {1, 0, 0}, "  0.10 ohm +/- 20 %"},
                    PageCase{"black black white", {0, 0, 11}, "  0.00 ohm +/- 20 %"},
                    PageCase{"smallest black brown silver", {0, 1, 0}, "  0.01 ohm +/- 20 %"},
                    PageCase{"largest white white white", {9, 9, 11}, " 99.00 Gohm +/- 20 %"},
                    PageCase{"exactly 1000 ohm", {1, 0, 4}, "1000.00 ohm +/- 20 %"},
                    PageCase{"exactly 1 Mohm", {1, 0, 7}, "1000.00 kohm +/- 20 %"},
                    PageCase{"exactly 1 Gohm", {1, 0, 10}, "1000.00 Mohm +/- 20 %"},
                    PageCase{"just above 1000 ohm", {1, 1, 4}, "  1.10 kohm +/- 20 %"}),
    CaseName);

class R2 : public testing::TestWithParam<PageCase> {};
TEST_P(R2, Line) {
    EXPECT_EQ(Decode(DecodeR2, GetParam().bands), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(
    Bands, R2,
    testing::Values(PageCase{"yellow viola red gold", {4, 7, 4, 1}, "  4.70 kohm +/- 5%"},
                    PageCase{"green blue gold silver", {5, 6, 1, 0}, "  5.60 ohm +/- 10%"},
                    PageCase{"red red orange brown", {2, 2, 5, 2}, " 22.00 kohm +/- 1%"},
                    PageCase{"orange orange green gray", {3, 3, 7, 7}, "  3.30 Mohm +/- 0.05%"},
                    PageCase{"initial", {1, 0, 0, 0}, "  0.10 ohm +/- 10%"},
                    PageCase{"first items", {0, 0, 0, 0}, "  0.00 ohm +/- 10%"},
                    PageCase{"last items", {9, 9, 11, 7}, " 99.00 Gohm +/- 0.05%"},
                    PageCase{"every tolerance red", {1, 0, 2, 3}, " 10.00 ohm +/- 2%"},
                    PageCase{"green tolerance", {1, 0, 2, 4}, " 10.00 ohm +/- 0.5%"},
                    PageCase{"blue tolerance", {1, 0, 2, 5}, " 10.00 ohm +/- 0.25%"},
                    PageCase{"viola tolerance", {1, 0, 2, 6}, " 10.00 ohm +/- 0.1%"}),
    CaseName);

class R3 : public testing::TestWithParam<PageCase> {};
TEST_P(R3, Line) {
    EXPECT_EQ(Decode(DecodeR3, GetParam().bands), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(
    Bands, R3,
    testing::Values(PageCase{"red red black black brown", {2, 2, 0, 2, 2}, "220.00 ohm +/- 1%"},
                    PageCase{"yellow viola black brown red", {4, 7, 0, 3, 3}, "  4.70 kohm +/- 2%"},
                    PageCase{"brown black black red brown", {1, 0, 0, 4, 2}, " 10.00 kohm +/- 1%"},
                    PageCase{"initial", {1, 0, 0, 0, 0}, "  1.00 ohm +/- 10%"},
                    PageCase{"first digit black", {0, 4, 7, 2, 2}, " 47.00 ohm +/- 1%"},
                    PageCase{"three black digits", {0, 0, 0, 11, 0}, "  0.00 ohm +/- 10%"},
                    PageCase{"largest", {9, 9, 9, 11, 7}, "999.00 Gohm +/- 0.05%"},
                    PageCase{"exactly 1000 ohm", {0, 0, 1, 5, 0}, "1000.00 ohm +/- 10%"}),
    CaseName);

class R4 : public testing::TestWithParam<PageCase> {};
TEST_P(R4, Line) {
    EXPECT_EQ(Decode(DecodeR4, GetParam().bands), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(
    Bands, R4,
    testing::Values(PageCase{"brown black black red brown brown",
                             {1, 0, 0, 4, 2, 0},
                             " 10.00 kohm +/- 1% 100ppm"},
                    PageCase{"orange orange black orange green red",
                             {3, 3, 0, 5, 4, 1},
                             "330.00 kohm +/- 0.5% 50ppm"},
                    PageCase{"initial", {1, 0, 0, 0, 0, 0}, "  1.00 ohm +/- 10% 100ppm"},
                    PageCase{"first items", {0, 0, 0, 0, 0, 0}, "  0.00 ohm +/- 10% 100ppm"},
                    PageCase{"last items", {9, 9, 9, 11, 7, 3}, "999.00 Gohm +/- 0.05% 25ppm"},
                    PageCase{"orange coefficient", {1, 0, 0, 2, 0, 2}, "100.00 ohm +/- 10% 15ppm"}),
    CaseName);

TEST(FormatResistance, UnitBoundariesAreStrict) {
    EXPECT_EQ(FormatResistance(1000), "1000.00 ohm");
    EXPECT_EQ(FormatResistance(1000.5L), "  1.00 kohm");
    EXPECT_EQ(FormatResistance(1e6L), "1000.00 kohm");
    EXPECT_EQ(FormatResistance(1e9L), "1000.00 Mohm");
    EXPECT_EQ(FormatResistance(99e9L), " 99.00 Gohm");
}

} // namespace
} // namespace tavrix::codes::test
