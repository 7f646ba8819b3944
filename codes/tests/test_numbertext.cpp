/*
 * Checks how numbers become text and how multiplier items scale them. The cases compare exact
 * strings or exact long double values, so padding, rounding and the last bit count. The unit tests
 * share one small step table, which the locale test reuses after switching the C locale, and
 * outside Windows the C++ one, to a decimal comma. That fixture changes process-wide state and has
 * to put it back before other tests run.
 */
#include "codes/bandlists.h"
#include "codes/capacitors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <limits>
#include <locale>
#include <variant>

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
// Six characters is a minimum: shorter numbers are padded with blanks on the left, longer ones
// grow. 4.7 gets two blanks, while 1000 takes seven characters and is not cut.
TEST_P(Number, TwoDecimalsInSixCharacters) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Values, Number,
                         testing::Values(NumberCase{0, "  0.00"}, NumberCase{0.01L, "  0.01"},
                                         NumberCase{4.7L, "  4.70"}, NumberCase{0.47L, "  0.47"},
                                         NumberCase{47, " 47.00"}, NumberCase{999, "999.00"},
                                         NumberCase{1000, "1000.00"},
                                         NumberCase{99e9L, "99000000000.00"}));

// The largest long double has 4933 integer digits: written whole, not cut.
TEST(Number, LargestValueIsWrittenWhole) {
    // 4933 integer digits, the point and two decimals make 4936. The figures presuppose a long
    // double with a 15-bit exponent, whose maximum is about 1.1897e4932.
    const std::string text = FormatNumber(std::numeric_limits<long double>::max());
    EXPECT_EQ(text.size(), 4936U);
    EXPECT_EQ(text.substr(0, 5), "11897");
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

// Factors run from large to small and end with 1. The suffix brings its own blank between number
// and unit.
constexpr std::array<UnitStep, 3> Steps{{{1000000, " M"}, {1000, " k"}, {1, " u"}}};

// A step is taken once the value reaches its factor, so 1000 is 1.00 k and not 1000.00 u. 1001 /
// 1000 = 1.001 is then rounded to 1.00.
TEST(FormatWithUnit, AValueOnAFactorTakesTheLargerStep) {
    EXPECT_EQ(FormatWithUnit(1000, Steps), "  1.00 k");
    EXPECT_EQ(FormatWithUnit(1000000, Steps), "  1.00 M");
    EXPECT_EQ(FormatWithUnit(999, Steps), "999.00 u");
    EXPECT_EQ(FormatWithUnit(999000, Steps), "999.00 k");
    EXPECT_EQ(FormatWithUnit(1001, Steps), "  1.00 k");
}

TEST(FormatWithUnit, TheLastStepTakesZeroAndFractions) {
    // Both values lie below the smallest factor, so the last step has to serve as the fallback.
    EXPECT_EQ(FormatWithUnit(0, Steps), "  0.00 u");
    EXPECT_EQ(FormatWithUnit(0.1L, Steps), "  0.10 u");
}

struct PowerCase {
    int exponent;
    long double power;
};
std::ostream &operator<<(std::ostream &out, const PowerCase &c) {
    return out << "10^" << c.exponent;
}

class Power : public testing::TestWithParam<PowerCase> {};
// The comparison allows no rounding error. 10^19 is still exact in a long double, and it lies
// above the signed 64-bit maximum, so a power worked out in such an integer would fail.
TEST_P(Power, IsExact) {
    EXPECT_EQ(PowerOfTen(GetParam().exponent), GetParam().power);
}
INSTANTIATE_TEST_SUITE_P(Exponents, Power,
                         testing::Values(PowerCase{0, 1.0L}, PowerCase{1, 10.0L},
                                         PowerCase{2, 100.0L}, PowerCase{3, 1000.0L},
                                         PowerCase{6, 1000000.0L}, PowerCase{9, 1000000000.0L},
                                         PowerCase{12, 1000000000000.0L},
                                         PowerCase{19, 10000000000000000000.0L}));

struct MultiplierCase {
    const char *name;
    const BandItem *item;
    long double value;
    long double result;
};
std::ostream &operator<<(std::ostream &out, const MultiplierCase &c) {
    return out << c.name;
}

// Each family's multiplier table, read as the decoders read it.
class Multiplier : public testing::TestWithParam<MultiplierCase> {};
// std::get throws if the item holds another kind of meaning, which fails the case. The type is
// written codes::Multiplier because the fixture class of the same name hides it here.
TEST_P(Multiplier, ScalesByItsPowerOfTen) {
    EXPECT_EQ(
        ApplyMultiplier(GetParam().value, std::get<codes::Multiplier>(GetParam().item->meaning)),
        GetParam().result);
}
// In SilverGoldMultipliers the exponent is the index minus 2, so yellow at 6 gives 10 x 10^4 =
// 100000. In the two other tables gray and white stand last, as 10^-2 and 10^-1. Expected
// fractions are written as quotients: 0.01 has no exact binary form, so a product could miss the
// last bit.
INSTANTIATE_TEST_SUITE_P(
    Tables, Multiplier,
    testing::Values(MultiplierCase{"silver", &SilverGoldMultipliers[0], 47, 47 / 100.0L},
                    MultiplierCase{"gold", &SilverGoldMultipliers[1], 47, 47 / 10.0L},
                    MultiplierCase{"black", &SilverGoldMultipliers[2], 47, 47},
                    MultiplierCase{"yellow", &SilverGoldMultipliers[6], 10, 100000},
                    MultiplierCase{"white", &SilverGoldMultipliers[11], 10, 1e10L},
                    MultiplierCase{"C1 yellow", &PowerMultipliers[4], 10, 100000},
                    MultiplierCase{"C1 gray", &PowerMultipliers[5], 47, 47 / 100.0L},
                    MultiplierCase{"C1 white", &PowerMultipliers[6], 47, 47 / 10.0L},
                    MultiplierCase{"C4 red", &C4Multipliers[2], 47, 4700},
                    MultiplierCase{"C4 gray", &C4Multipliers[3], 47, 47 / 100.0L},
                    MultiplierCase{"C4 white", &C4Multipliers[4], 47, 47 / 10.0L}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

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
        // With a null pointer setlocale only queries. The result is copied because a later
        // setlocale call may overwrite the string it points to.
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
        // The C++ locale goes first: making a named std::locale global also sets the C locale, so
        // the saved C name has to be restored last.
        std::locale::global(previousCpp);
        std::setlocale(LC_ALL, previousC.c_str());
    }

private:
    std::string previousC;
    // Default construction copies the current global C++ locale, so TearDown has a valid one to
    // restore even when SetUp did not assign it, as on Windows or after a failed ASSERT.
    std::locale previousCpp;
};

TEST_F(DecimalCommaLocale, NumbersUseAFullStop) {
    // Without a comma actually in force the two checks below would pass without proving anything.
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(FormatNumber(4.7L), "  4.70");
    EXPECT_EQ(FormatWithUnit(4700, Steps), "  4.70 k");
}

} // namespace
} // namespace tavrix::codes::test
