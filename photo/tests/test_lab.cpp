// CIELAB from linear sRGB against published values (D65 white), inside
// the tabulated curve, in its linear toe and beyond its top.
#include "photo/lab.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tavrix::photo::test {
namespace {

struct Known {
    const char *name;
    Linear linear;
    Lab lab;
};

std::ostream &operator<<(std::ostream &out, const Known &known) {
    return out << known.name;
}

class Cielab : public testing::TestWithParam<Known> {};

TEST_P(Cielab, AsPublished) {
    const Known &known = GetParam();
    const Lab lab = ToLab(known.linear);
    EXPECT_NEAR(lab.L, known.lab.L, 0.05);
    EXPECT_NEAR(lab.a, known.lab.a, 0.05);
    EXPECT_NEAR(lab.b, known.lab.b, 0.05);
}

// A gain may lift a grey to 2.5 times white, beyond the table.
INSTANTIATE_TEST_SUITE_P(
    Colours, Cielab,
    testing::Values(Known{"black", {0, 0, 0}, {0, 0, 0}}, Known{"white", {1, 1, 1}, {100, 0, 0}},
                    Known{"red", {1, 0, 0}, {53.24, 80.09, 67.20}},
                    Known{"grey_18", {0.18, 0.18, 0.18}, {49.50, 0, 0}},
                    Known{"grey_in_the_toe", {0.005, 0.005, 0.005}, {4.52, 0, 0}},
                    Known{"grey_beyond_the_table", {2.5, 2.5, 2.5}, {141.44, 0, 0}}),
    [](const testing::TestParamInfo<Known> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrix::photo::test
