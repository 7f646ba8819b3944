#include "codes/capacitors.h"
#include "pagecase.h"

namespace tavrix::codes::test {
namespace {

class C1 : public testing::TestWithParam<PageCase> {};
TEST_P(C1, Line) {
    EXPECT_EQ(Decode(DecodeC1, GetParam().bands), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(
    Bands, C1,
    testing::Values(PageCase{"initial black brown black", {0, 1, 0}, " 10.00 pF"},
                    PageCase{"gray yellow viola", {5, 4, 7}, "  0.47 pF"},
                    PageCase{"white yellow viola", {6, 4, 7}, "  4.70 pF"},
                    PageCase{"red red red", {2, 2, 2}, "  2.20 nF"},
                    PageCase{"orange yellow viola", {3, 4, 7}, " 47.00 nF"},
                    PageCase{"largest yellow white white", {4, 9, 9}, "990.00 nF"},
                    PageCase{"all black", {0, 0, 0}, "  0.00 pF"},
                    PageCase{"gray divides by 100", {5, 0, 1}, "  0.01 pF"},
                    PageCase{"white divides by 10", {6, 0, 1}, "  0.10 pF"},
                    PageCase{"just above 1000 pF", {2, 1, 1}, "  1.10 nF"},
                    PageCase{"exactly 1000 pF", {2, 1, 0}, "1000.00 pF"}),
    CaseName);

class C2 : public testing::TestWithParam<PageCase> {};
TEST_P(C2, Line) {
    EXPECT_EQ(Decode(DecodeC2, GetParam().bands), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(
    Bands, C2,
    testing::Values(
        PageCase{
            "initial: exactly 10 pF takes the small table", {0, 1, 0, 0, 0}, " 10.00 pF 2% TC: 0"},
        PageCase{"11 pF takes the large table", {0, 1, 1, 0, 0}, " 11.00 pF 20% TC: 0"},
        PageCase{"viola yellow viola red green", {7, 4, 7, 2, 4}, "  4.70 nF 5% TC: -750"},
        PageCase{"black yellow viola white gray", {0, 4, 7, 6, 5}, "  4.70 pF 0.25% TC: 0"},
        PageCase{"no band red red black gray", {10, 2, 2, 0, 5}, " 22.00 pF -% TC: +500"},
        PageCase{"silver white white yellow white", {11, 9, 9, 4, 6}, "990.00 nF 10% TC: +100"},
        PageCase{"red tolerance at 10 pF", {0, 1, 0, 0, 2}, " 10.00 pF -% TC: 0"},
        PageCase{"orange tolerance at 10 pF", {0, 1, 0, 0, 3}, " 10.00 pF -% TC: 0"},
        PageCase{"all black", {0, 0, 0, 0, 0}, "  0.00 pF 2% TC: 0"},
        PageCase{"exactly 1000 pF", {0, 1, 0, 2, 1}, "1000.00 pF 1% TC: 0"},
        PageCase{"white coefficient", {9, 1, 0, 0, 6}, " 10.00 pF 1% TC: +120"}),
    CaseName);

class C3 : public testing::TestWithParam<PageCase> {};
TEST_P(C3, Line) {
    EXPECT_EQ(Decode(DecodeC3, GetParam().bands), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(
    Bands, C3,
    testing::Values(
        PageCase{"initial brown black silver silver gold", {1, 0, 0, 0, 0}, "  0.10 pF 20% 2000V"},
        PageCase{"brown black black black black", {1, 0, 2, 2, 1}, " 10.00 pF 1% 100V"},
        PageCase{"yellow viola red gold white", {4, 7, 4, 1, 10}, "  4.70 nF 10% 1000V"},
        PageCase{"red black green gray green", {2, 0, 7, 10, 6}, "  2.00 uF 9% 600V"},
        PageCase{"largest white white white", {9, 9, 11, 6, 9}, " 99.00 mF 5% 900V"},
        PageCase{"gold divides by 10", {1, 0, 1, 0, 0}, "  1.00 pF 20% 2000V"},
        PageCase{"brown multiplier 100 pF", {1, 0, 3, 0, 0}, "100.00 pF 20% 2000V"},
        PageCase{"exactly 1000 pF", {1, 0, 4, 0, 0}, "1000.00 pF 20% 2000V"},
        PageCase{"exactly 10^6 pF", {1, 0, 7, 0, 0}, "1000.00 nF 20% 2000V"},
        PageCase{"exactly 10^9 pF", {1, 0, 10, 0, 0}, "1000.00 uF 20% 2000V"},
        PageCase{"all digits black", {0, 0, 11, 0, 0}, "  0.00 pF 20% 2000V"}),
    CaseName);

class C4 : public testing::TestWithParam<PageCase> {};
TEST_P(C4, Line) {
    EXPECT_EQ(Decode(DecodeC4, GetParam().bands), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(
    Bands, C4,
    testing::Values(PageCase{"initial brown black black black", {1, 0, 0, 0}, " 10.00 uF 10V"},
                    PageCase{"green red black blue", {5, 2, 0, 3}, " 52.00 uF 20V"},
                    PageCase{"yellow viola white yellow", {4, 7, 4, 1}, "  4.70 uF 6.3V"},
                    PageCase{"gray divides by 100", {1, 0, 3, 6}, "  0.10 uF 35V"},
                    PageCase{"exactly 1000 uF takes mF", {1, 0, 2, 0}, "  1.00 mF 10V"},
                    PageCase{"largest white white red white", {9, 9, 2, 5}, "  9.90 mF 3V"},
                    PageCase{"brown multiplies by 10", {1, 0, 1, 2}, "100.00 uF 16V"},
                    PageCase{"gray voltage", {1, 0, 0, 4}, " 10.00 uF 25V"},
                    PageCase{"all black", {0, 0, 0, 0}, "  0.00 uF 10V"}),
    CaseName);

class C5 : public testing::TestWithParam<PageCase> {};
TEST_P(C5, Line) {
    EXPECT_EQ(Decode(DecodeC5, GetParam().bands), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(
    Digits, C5,
    testing::Values(PageCase{"000 C", {0, 0, 0, 0}, "  0.00 pF +/- 0.25 pF"},
                    PageCase{"010 D", {0, 1, 0, 1}, "  1.00 pF +/- 0.5 pF"},
                    PageCase{"101 J", {1, 0, 1, 4}, "100.00 pF +/- 5%"},
                    PageCase{"102 J", {1, 0, 2, 4}, "  1.00 nF +/- 5%"},
                    PageCase{"473 M", {4, 7, 3, 6}, " 47.00 nF +/- 20%"},
                    PageCase{"104 K", {1, 0, 4, 5}, "100.00 nF +/- 10%"},
                    PageCase{"105 Z", {1, 0, 5, 7}, "  1.00 uF -20% +80%"},
                    PageCase{"108 F", {1, 0, 8, 2}, "  1.00 mF +/- 1%"},
                    PageCase{"999 G", {9, 9, 9, 3}, " 99.00 mF +/- 2%"},
                    PageCase{"999 pF stays pF", {9, 9, 1, 0}, "990.00 pF +/- 0.25 pF"}),
    CaseName);

} // namespace
} // namespace tavrix::codes::test
