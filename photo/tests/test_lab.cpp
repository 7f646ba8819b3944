// CIELAB four colours at a time, against published values of sRGB colours
// (D65 white), lanes inside and beyond the tabulated curve mixed.
#include "photo/lab.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace tavrix::photo::test {
namespace {

struct Known {
    Linear linear;
    Lab lab;
};

// Black, white, the sRGB red primary, 18 % grey, and a grey lifted to 2.5
// times white (a gain can), beyond the table.
constexpr std::array<Known, 5> Colours{{
    {{0, 0, 0}, {0, 0, 0}},
    {{1, 1, 1}, {100, 0, 0}},
    {{1, 0, 0}, {53.24, 80.09, 67.20}},
    {{0.18, 0.18, 0.18}, {49.50, 0, 0}},
    {{2.5, 2.5, 2.5}, {141.44, 0, 0}},
}};

TEST(FourAtATime, AsPublished) {
    // Each colour in every lane, beside each other.
    for (std::size_t start = 0; start < Colours.size(); ++start) {
        FourLinear four;
        std::array<const Known *, 4> in{};
        for (std::size_t k = 0; k < 4; ++k) {
            in[k] = &Colours[(start + k) % Colours.size()];
            four.r[k] = float(in[k]->linear.r);
            four.g[k] = float(in[k]->linear.g);
            four.b[k] = float(in[k]->linear.b);
        }
        const Lab from{20, -10, 5};
        const std::array<float, 4> squared = SquaredDistances(four, from);
        for (std::size_t k = 0; k < 4; ++k) {
            const Lab &lab = in[k]->lab;
            const double expected = std::hypot(lab.L - from.L, lab.a - from.a, lab.b - from.b);
            EXPECT_NEAR(std::sqrt(squared[k]), expected, 0.1)
                << "lane " << k << ", L " << lab.L << " a " << lab.a << " b " << lab.b;
        }
    }
}

} // namespace
} // namespace tavrix::photo::test
