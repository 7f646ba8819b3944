#include "codes/codes.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <locale>

namespace tavrix::codes::test {
namespace {

struct NumberCase {
    long double value;
    const char *text;
};
std::ostream &operator<<(std::ostream &out, const NumberCase &c) {
    return out << c.text;
}

class Number : public testing::TestWithParam<NumberCase> {};
TEST_P(Number, TwoDecimalsInSixCharacters) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Values, Number,
                         testing::Values(NumberCase{0, "  0.00"}, NumberCase{0.01L, "  0.01"},
                                         NumberCase{4.7L, "  4.70"}, NumberCase{0.47L, "  0.47"},
                                         NumberCase{47, " 47.00"}, NumberCase{999, "999.00"},
                                         NumberCase{1000, "1000.00"},
                                         NumberCase{99e9L, "99000000000.00"}));

constexpr std::array<UnitStep, 3> Steps{{{1000000, " M"}, {1000, " k"}, {1, " u"}}};

TEST(FormatWithUnit, StrictKeepsAValueOnAFactorInTheSmallerStep) {
    EXPECT_EQ(FormatWithUnit(1000, Steps, StepBoundary::Strict), "1000.00 u");
    EXPECT_EQ(FormatWithUnit(1000000, Steps, StepBoundary::Strict), "1000.00 k");
    EXPECT_EQ(FormatWithUnit(1001, Steps, StepBoundary::Strict), "  1.00 k");
}

TEST(FormatWithUnit, InclusiveMovesAValueOnAFactorToTheLargerStep) {
    EXPECT_EQ(FormatWithUnit(1000, Steps, StepBoundary::Inclusive), "  1.00 k");
    EXPECT_EQ(FormatWithUnit(1000000, Steps, StepBoundary::Inclusive), "  1.00 M");
    EXPECT_EQ(FormatWithUnit(999, Steps, StepBoundary::Inclusive), "999.00 u");
}

TEST(FormatWithUnit, TheLastStepTakesZeroAndFractions) {
    EXPECT_EQ(FormatWithUnit(0, Steps, StepBoundary::Inclusive), "  0.00 u");
    EXPECT_EQ(FormatWithUnit(0.1L, Steps, StepBoundary::Strict), "  0.10 u");
}

TEST(PowerOfTen, IsExact) {
    long double expected = 1;
    for (int exponent = 0; exponent <= 19; ++exponent, expected *= 10)
        EXPECT_EQ(PowerOfTen(exponent), expected) << exponent;
    EXPECT_EQ(PowerOfTen(9) * 99, 99000000000.0L);
}

TEST(SilverGoldMultiplier, DividesThenMultipliesByPowersOfTen) {
    EXPECT_EQ(ApplySilverGoldMultiplier(47, 0), 47 / 100.0L);
    EXPECT_EQ(ApplySilverGoldMultiplier(47, 1), 47 / 10.0L);
    EXPECT_EQ(ApplySilverGoldMultiplier(47, 2), 47);
    EXPECT_EQ(ApplySilverGoldMultiplier(10, 5), 10000);
    EXPECT_EQ(ApplySilverGoldMultiplier(10, 11), 1e10L);
}

// Under a locale with a decimal comma the numbers keep their full stop.
#ifdef _WIN32
// The C run-time names its locales after Windows.
constexpr const char *DecimalCommaLocaleName = "German_Germany.1252";
#else
constexpr const char *DecimalCommaLocaleName = "de_DE.UTF-8";
#endif

class DecimalCommaLocale : public testing::Test {
protected:
    void SetUp() override {
        previousC = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, DecimalCommaLocaleName), nullptr)
            << "the " << DecimalCommaLocaleName
            << " locale is missing (tools/install-deps generates it)";
#ifndef _WIN32
        // libstdc++ for MinGW-w64 knows no named C++ locales, only "C".
        previousCpp = std::locale::global(std::locale(DecimalCommaLocaleName));
#endif
    }
    void TearDown() override {
        std::locale::global(previousCpp);
        std::setlocale(LC_ALL, previousC.c_str());
    }

private:
    std::string previousC;
    std::locale previousCpp;
};

TEST_F(DecimalCommaLocale, NumbersUseAFullStop) {
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(FormatNumber(4.7L), "  4.70");
    EXPECT_EQ(FormatWithUnit(4700, Steps, StepBoundary::Strict), "  4.70 k");
}

} // namespace
} // namespace tavrix::codes::test
