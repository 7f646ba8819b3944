#include "codes/inductor.h"
#include "pagecase.h"

namespace tavrix::codes::test {
namespace {

class L : public testing::TestWithParam<PageCase> {};
TEST_P(L, Line) {
    EXPECT_EQ(Decode(DecodeL, GetParam().bands), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(
    Bands, L,
    testing::Values(
        PageCase{"initial brown black silver no band", {1, 0, 0, 0}, "  0.10 uH +/- 20%"},
        PageCase{"black black yellow", {0, 0, 6, 0}, "  0.00 uH +/- 20%"},
        PageCase{"yellow viola gold", {4, 7, 1, 0}, "  4.70 uH +/- 20%"},
        PageCase{"yellow viola black", {4, 7, 2, 0}, " 47.00 uH +/- 20%"},
        PageCase{"brown black brown", {1, 0, 3, 0}, "100.00 uH +/- 20%"},
        PageCase{"white white yellow", {9, 9, 6, 0}, "990.00 mH +/- 20%"},
        PageCase{"brown brown red", {1, 1, 4, 0}, "  1.10 mH +/- 20%"},
        PageCase{"exactly 1000 uH", {1, 0, 4, 0}, "1000.00 uH +/- 20%"},
        PageCase{"black tolerance", {1, 0, 0, 3}, "  0.10 uH +/- 20%"},
        PageCase{"silver tolerance", {1, 0, 0, 1}, "  0.10 uH +/- 10%"},
        PageCase{"gold tolerance", {1, 0, 0, 2}, "  0.10 uH +/- 5%"},
        PageCase{"yellow tolerance", {1, 0, 0, 7}, "  0.10 uH +/- 4%"}),
    CaseName);

} // namespace
} // namespace tavrix::codes::test
