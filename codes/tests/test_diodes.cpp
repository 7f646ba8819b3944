#include "codes/diodes.h"
#include "pagecase.h"

namespace tavrix::codes::test {
namespace {

struct DiodeCase {
    PageDecoder decoder;
    PageCase c;
};
std::ostream &operator<<(std::ostream &out, const DiodeCase &d) {
    return out << d.c.name;
}

class Diodes : public testing::TestWithParam<DiodeCase> {};
TEST_P(Diodes, TypeNumber) {
    EXPECT_EQ(Decode(GetParam().decoder, GetParam().c.bands), GetParam().c.line);
}
INSTANTIATE_TEST_SUITE_P(
    Bands, Diodes,
    testing::Values(
        DiodeCase{DecodeD1, {"D1 initial", {1, 0, 9}, "1N10"}},
        DiodeCase{DecodeD2, {"D2 initial", {1, 0, 0, 9}, "1N100"}},
        DiodeCase{DecodeD3, {"D3 initial", {1, 0, 0, 0, 9}, "1N1000"}},
        DiodeCase{DecodeD1, {"D1 black black no band", {0, 0, 9}, "1N00"}},
        DiodeCase{DecodeD2, {"D2 black black black no band", {0, 0, 0, 9}, "1N000"}},
        DiodeCase{DecodeD3, {"D3 all black no band", {0, 0, 0, 0, 9}, "1N0000"}},
        DiodeCase{DecodeD3, {"D3 1N4148", {4, 1, 4, 8, 9}, "1N4148"}},
        DiodeCase{DecodeD1, {"D1 1N34A", {3, 4, 0}, "1N34A"}},
        DiodeCase{DecodeD2, {"white suffix gives J", {9, 9, 9, 8}, "1N999J"}},
        DiodeCase{DecodeD2, {"gray suffix gives H", {1, 2, 3, 7}, "1N123H"}},
        DiodeCase{DecodeD3, {"suffix outside the table adds nothing", {1, 2, 3, 4, 10}, "1N1234"}}),
    [](const testing::TestParamInfo<DiodeCase> &info) {
        return CaseName({info.param.c, info.index});
    });

} // namespace
} // namespace tavrix::codes::test
