// Printed codes read as the marking charts read them: every EIA-96 code,
// each scheme's chart examples worked out by hand, every voltage code and
// tolerance letter, and bad codes with their messages.
#include "codes/lookup.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

namespace tavrix::codes::test {
namespace {

// Any leaves the kind open, so Read has to settle it from the code itself. The other three change
// the result: 4R7 is 4.70 ohm under R and 4.70 uH under L.
constexpr std::optional<Family> Any = std::nullopt;
constexpr auto R = Family::Resistor;
constexpr auto C = Family::Capacitor;
constexpr auto L = Family::Inductor;

// The published E96 values, code 01 first.
constexpr std::array<int, 96> PublishedE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// The multiplier letters and their powers of ten, as the charts give them.
struct Letter {
    char letter;
    int exponent;
};
// Three powers have two letters: Y and R are both 10^-2, X and S 10^-1, B and H 10^1. The test
// runs once per letter, so both spellings are covered.
constexpr std::array<Letter, 12> MultiplierLetters{{{'Z', -3},
                                                    {'Y', -2},
                                                    {'R', -2},
                                                    {'X', -1},
                                                    {'S', -1},
                                                    {'A', 0},
                                                    {'B', 1},
                                                    {'H', 1},
                                                    {'C', 2},
                                                    {'D', 3},
                                                    {'E', 4},
                                                    {'F', 5}}};

class Eia96 : public testing::TestWithParam<Letter> {};

TEST_P(Eia96, EveryCodeIsItsE96ValueTimesTheLetter) {
    const Letter letter = GetParam();
    for (std::size_t i = 0; i < PublishedE96.size(); ++i) {
        // Codes count from 01 while the array counts from 0, hence i + 1, and numbers below 10
        // need the leading zero: i = 8 gives 09, i = 9 gives 10.
        const std::string code =
            std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + letter.letter;
        // With Any, a code ending in R has to be taken as EIA-96 too: 10R is the tenth E96 value,
        // 124 x 10^-2 = 1.24 ohm, whereas under L the same code is 10.00 uH.
        const PrintedResult result = Read(Any, code);
        ASSERT_TRUE(result.reading) << code << ": " << int(result.error.kind);
        EXPECT_EQ(result.reading->kind, R) << code;
        EXPECT_EQ(result.reading->scheme, Scheme::Eia96) << code;
        // The second Decimal field counts places to the right of the point, so the exponent goes
        // in negated: 100 with letter C is {100, -2}, or 10000. One value has several such forms,
        // {1, -4} among them, so both sides are normalized before the comparison.
        EXPECT_EQ(Normalized(result.reading->reading.value),
                  Normalized(Decimal{PublishedE96[i], -letter.exponent}))
            << code;
        // The 1% is kept apart from a tolerance printed in the code: the example line for 01C
        // reads 10.00 kohm without it.
        EXPECT_EQ(ToText(result.reading->usualTolerance), "1%") << code;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLetters, Eia96, testing::ValuesIn(MultiplierLetters),
                         [](const auto &info) { return std::string(1, info.param.letter); });

// The line is compared character by character, including the blanks that pad the number. Any
// states that the code alone is enough. A given kind matters where a code has several readings,
// such as 100K: 100.00 kohm under R, 10.00 uH +/- 10% under L.
struct Example {
    std::optional<Family> kind;
    const char *code;
    const char *line;
    Scheme scheme;
};

std::ostream &operator<<(std::ostream &out, const Example &e) {
    return out << e.code;
}

class Examples : public testing::TestWithParam<Example> {};

TEST_P(Examples, ReadAsTheChartsByHand) {
    const Example &e = GetParam();
    const PrintedResult result = Read(e.kind, e.code);
    ASSERT_TRUE(result.reading) << int(result.error.kind);
    EXPECT_EQ(LineText(*result.reading), e.line);
    // The scheme is checked as well because different routes can end in the same line: 4701 in
    // four digits and 4k7 with the letter as the point both give 4.70 kohm.
    EXPECT_EQ(result.reading->scheme, e.scheme);
}

// The literal for 10 microfarads is split in two because a \x escape takes as many hex digits as
// follow, and F is one. Small values keep more than two decimals when two would lose figures: R102
// is 0.102 ohm and 4m7 is 0.0047 ohm, whereas R100 stays 0.10. With Any, the K of 104K is a
// tolerance of 10%, but 47K has just two digits and is 47 kohm.
INSTANTIATE_TEST_SUITE_P(
    Charts, Examples,
    testing::Values(
        // Resistors: 47 x 10^2, 10 x 10^0, zero ohm, R the point.
        Example{R, "472", "  4.70 kohm", Scheme::ThreeDigits},
        Example{R, "100", " 10.00 ohm", Scheme::ThreeDigits},
        Example{R, "000", "  0.00 ohm", Scheme::ThreeDigits},
        Example{Any, "0", "  0.00 ohm", Scheme::ThreeDigits},
        Example{R, "4R7", "  4.70 ohm", Scheme::ThreeDigits},
        Example{R, "R47", "  0.47 ohm", Scheme::ThreeDigits},
        Example{R, "105", "  1.00 Mohm", Scheme::ThreeDigits},
        // 470 x 10^1, 1.00, 0.100.
        Example{Any, "4701", "  4.70 kohm", Scheme::FourDigits},
        Example{Any, "1R00", "  1.00 ohm", Scheme::FourDigits},
        Example{Any, "R100", "  0.10 ohm", Scheme::FourDigits},
        Example{Any, "1002", " 10.00 kohm", Scheme::FourDigits},
        // 100 x 100, 499 x 0.1, 100 x 0.001.
        Example{Any, "01C", " 10.00 kohm", Scheme::Eia96},
        Example{Any, "68X", " 49.90 ohm", Scheme::Eia96},
        Example{Any, "01Z", "  0.10 ohm", Scheme::Eia96},
        Example{Any, "96F", " 97.60 Mohm", Scheme::Eia96},
        // Capacitors: 10 x 10^4 pF; 8 and 9 divide.
        Example{C, "104", "100.00 nF", Scheme::CapacitorDigits},
        Example{C, "109", "  1.00 pF", Scheme::CapacitorDigits},
        Example{C, "479", "  4.70 pF", Scheme::CapacitorDigits},
        Example{C, "478", "  0.47 pF", Scheme::CapacitorDigits},
        Example{Any, "473M", " 47.00 nF +/- 20%", Scheme::CapacitorDigits},
        Example{Any, "104K", "100.00 nF +/- 10%", Scheme::CapacitorDigits},
        Example{Any, "2A104J", "100.00 nF +/- 5% 100V", Scheme::CapacitorDigits},
        Example{Any, "104K 250V", "100.00 nF +/- 10% 250V", Scheme::CapacitorDigits},
        Example{Any, "104 63 V", "100.00 nF 63V", Scheme::CapacitorDigits},
        Example{Any, "1H101J", "100.00 pF +/- 5% 50V", Scheme::CapacitorDigits},
        Example{Any, "105Z", "  1.00 uF -20% +80%", Scheme::CapacitorDigits},
        // Value notation: the letter is the point.
        Example{Any, "4n7", "  4.70 nF", Scheme::CapacitorValue},
        Example{Any, "n47", "470.00 pF", Scheme::CapacitorValue},
        Example{Any, "2u2", "  2.20 uF", Scheme::CapacitorValue},
        Example{Any, "1p5", "  1.50 pF", Scheme::CapacitorValue},
        Example{Any, "47p", " 47.00 pF", Scheme::CapacitorValue},
        Example{Any, "100n", "100.00 nF", Scheme::CapacitorValue},
        Example{Any, "4n7K", "  4.70 nF +/- 10%", Scheme::CapacitorValue},
        Example{C, "4N7", "  4.70 nF", Scheme::CapacitorValue},
        Example{C, "1R5", "  1.50 pF", Scheme::CapacitorValue},
        // Film capacitors in microfarads.
        Example{Any, "0.1", "100.00 nF", Scheme::CapacitorMicro},
        Example{Any, ".1", "100.00 nF", Scheme::CapacitorMicro},
        Example{Any, ".047K", " 47.00 nF +/- 10%", Scheme::CapacitorMicro},
        Example{Any, "2.2", "  2.20 uF", Scheme::CapacitorMicro},
        // Inductors: 10 x 10^1 uH; N the point in nH.
        Example{L, "101", "100.00 uH", Scheme::InductorDigits},
        Example{L, "4R7", "  4.70 uH", Scheme::InductorDigits},
        Example{L, "102", "  1.00 mH", Scheme::InductorDigits},
        Example{L, "R47", "470.00 nH", Scheme::InductorDigits},
        Example{L, "47N", " 47.00 nH", Scheme::InductorNanohenry},
        Example{L, "4N7", "  4.70 nH", Scheme::InductorNanohenry},
        // A value with its unit is that value, the unit no tolerance letter.
        Example{Any, "47nF", " 47.00 nF", Scheme::WrittenValue},
        Example{Any, "100pF", "100.00 pF", Scheme::WrittenValue},
        Example{Any, "47uF 25V", " 47.00 uF 25V", Scheme::WrittenValue},
        Example{Any, "2.2uF", "  2.20 uF", Scheme::WrittenValue},
        Example{Any,
                "10\xc2\xb5"
                "F",
                " 10.00 uF", Scheme::WrittenValue},
        Example{Any, "10uH", " 10.00 uH", Scheme::WrittenValue},
        Example{L, "2.2mH", "  2.20 mH", Scheme::WrittenValue},
        Example{Any, "4.7kohm", "  4.70 kohm", Scheme::WrittenValue},
        Example{Any, "4.7k\xce\xa9", "  4.70 kohm", Scheme::WrittenValue},
        Example{Any, "470ohm", "470.00 ohm", Scheme::WrittenValue},
        // The multiplier letter as the point, m and M as SI writes them.
        Example{Any, "4k7", "  4.70 kohm", Scheme::LetterAsPoint},
        Example{Any, "4K7", "  4.70 kohm", Scheme::LetterAsPoint},
        Example{Any, "47K", " 47.00 kohm", Scheme::LetterAsPoint},
        Example{Any, "1M5", "  1.50 Mohm", Scheme::LetterAsPoint},
        Example{R, "100K", "100.00 kohm", Scheme::LetterAsPoint},
        Example{Any, "4m7", "0.0047 ohm", Scheme::LetterAsPoint},
        // High-voltage discs: kilovolts.
        Example{Any, "102 1KV", "  1.00 nF 1000V", Scheme::CapacitorDigits},
        Example{Any, "222M 2KV", "  2.20 nF +/- 20% 2000V", Scheme::CapacitorDigits},
        Example{Any, "471K 1kV", "470.00 pF +/- 10% 1000V", Scheme::CapacitorDigits},
        Example{Any, "103Z 1.5kV", " 10.00 nF -20% +80% 1500V", Scheme::CapacitorDigits},
        // Letters in either case; the letter apart as the find takes it.
        Example{Any, "104k", "100.00 nF +/- 10%", Scheme::CapacitorDigits},
        Example{Any, "2a104j", "100.00 nF +/- 5% 100V", Scheme::CapacitorDigits},
        Example{Any, "104 K", "100.00 nF +/- 10%", Scheme::CapacitorDigits},
        Example{Any, "104 k 250V", "100.00 nF +/- 10% 250V", Scheme::CapacitorDigits},
        Example{Any, "4n7k", "  4.70 nF +/- 10%", Scheme::CapacitorValue},
        // Above 10 pF, C is no tolerance.
        Example{C, "107C", "100.00 uF", Scheme::CapacitorDigits},
        // Inductors: R last, tolerance letters, henries.
        Example{L, "10R", " 10.00 uH", Scheme::InductorDigits},
        Example{L, "473J", " 47.00 mH +/- 5%", Scheme::InductorDigits},
        Example{L, "100K", " 10.00 uH +/- 10%", Scheme::InductorDigits},
        Example{L, "101M", "100.00 uH +/- 20%", Scheme::InductorDigits},
        Example{L, "4R7M", "  4.70 uH +/- 20%", Scheme::InductorDigits},
        Example{L, "475", "  4.70 H", Scheme::InductorDigits},
        // Every figure the code carries: 976 x 0.001, 4.99, 1.02 x 10^5.
        Example{Any, "96Z", " 0.976 ohm", Scheme::Eia96},
        Example{Any, "68Y", "  4.99 ohm", Scheme::Eia96},
        Example{Any, "02D", "102.00 kohm", Scheme::Eia96},
        Example{Any, "4991", "  4.99 kohm", Scheme::FourDigits},
        Example{Any, "1001", "  1.00 kohm", Scheme::FourDigits},
        Example{R, "R102", " 0.102 ohm", Scheme::FourDigits}),
    [](const auto &info) {
        // The kind goes in front because 4R7, 4N7 and 100K appear under two kinds and gtest
        // refuses duplicate names. Characters other than letters and digits turn into underscores
        // a byte at a time, so the two-byte micro sign yields two.
        std::string name = std::string(info.param.kind ? KindName(*info.param.kind) : "any") + "_";
        for (const char *p = info.param.code; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// The voltage is text without its unit, which the test adds. In the codes the digit acts as a
// power of ten over the letter: J is 6.3 at 0J, 63 at 1J and 630 at 2J.
struct VoltageCase {
    const char *code;
    const char *volts;
};

class VoltageCodes : public testing::TestWithParam<VoltageCase> {};

TEST_P(VoltageCodes, InFrontOfTheCode) {
    // The fixed rest, 104J, is 100 nF at 5%, so the voltage is the one part of the line that
    // varies: 2A makes 2A104J and ends in 100V. Any is passed, so the code alone has to lead to a
    // capacitor.
    const PrintedResult result = Read(Any, std::string(GetParam().code) + "104J");
    ASSERT_TRUE(result.reading) << int(result.error.kind);
    EXPECT_EQ(LineText(*result.reading), std::string("100.00 nF +/- 5% ") + GetParam().volts + "V");
}

// The EIA table as the charts print it.
INSTANTIATE_TEST_SUITE_P(
    Eia, VoltageCodes,
    testing::Values(VoltageCase{"0E", "2.5"}, VoltageCase{"0G", "4"}, VoltageCase{"0L", "5.5"},
                    VoltageCase{"0J", "6.3"}, VoltageCase{"1A", "10"}, VoltageCase{"1C", "16"},
                    VoltageCase{"1D", "20"}, VoltageCase{"1E", "25"}, VoltageCase{"1V", "35"},
                    VoltageCase{"1G", "40"}, VoltageCase{"1H", "50"}, VoltageCase{"1J", "63"},
                    VoltageCase{"1K", "80"}, VoltageCase{"2A", "100"}, VoltageCase{"2Q", "110"},
                    VoltageCase{"2B", "125"}, VoltageCase{"2C", "160"}, VoltageCase{"2Z", "180"},
                    VoltageCase{"2D", "200"}, VoltageCase{"2P", "220"}, VoltageCase{"2E", "250"},
                    VoltageCase{"2F", "315"}, VoltageCase{"2V", "350"}, VoltageCase{"2G", "400"},
                    VoltageCase{"2W", "450"}, VoltageCase{"2H", "500"}, VoltageCase{"2J", "630"},
                    VoltageCase{"2K", "800"}, VoltageCase{"3A", "1000"}),
    [](const auto &info) { return std::string(info.param.code); });

struct LetterCase {
    const char *code;
    // This is the whole line, value included. The value decides whether B, C and D count as
    // tolerances, while Z and P have unequal limits and are written without +/-.
    const char *line; // the tolerance as the line writes it
};
std::ostream &operator<<(std::ostream &out, const LetterCase &l) {
    return out << l.code;
}

class ToleranceLetters : public testing::TestWithParam<LetterCase> {};

TEST_P(ToleranceLetters, AfterTheDigits) {
    // Bare digits such as 104 fit several kinds; the letter behind them is what lets Read settle
    // on a capacitor with Any. 010B has a leading zero, 01 x 10^0 = 1 pF, and 100C sits exactly on
    // the 10 pF limit, which is included.
    const PrintedResult result = Read(Any, GetParam().code);
    ASSERT_TRUE(result.reading) << int(result.error.kind);
    EXPECT_EQ(LineText(*result.reading), GetParam().line);
}

// B, C and D give picofarads, on parts of 10 pF and below.
INSTANTIATE_TEST_SUITE_P(Charts, ToleranceLetters,
                         testing::Values(LetterCase{"010B", "  1.00 pF +/- 0.1 pF"},
                                         LetterCase{"100C", " 10.00 pF +/- 0.25 pF"},
                                         LetterCase{"1R5D", "  1.50 pF +/- 0.5 pF"},
                                         LetterCase{"471F", "470.00 pF +/- 1%"},
                                         LetterCase{"471G", "470.00 pF +/- 2%"},
                                         LetterCase{"471J", "470.00 pF +/- 5%"},
                                         LetterCase{"471K", "470.00 pF +/- 10%"},
                                         LetterCase{"471M", "470.00 pF +/- 20%"},
                                         LetterCase{"471Z", "470.00 pF -20% +80%"},
                                         LetterCase{"471P", "470.00 pF -0% +100%"}),
                         [](const auto &info) { return std::string(info.param.code); });

// Above 10 pF they are no tolerance: 107C is a 100 uF tantalum part, C its
// 16 V; the details say why the line has no tolerance.
TEST(ToleranceLetters, PicofaradsOnlyUpTo10pF) {
    // By their digits these are 100 uF, 470 pF, 11 pF and 47 uF. 110D is the close case: 11 x 10^0
    // = 11 pF lies just above the limit.
    for (const char *code : {"107C", "471B", "110D", "476C"}) {
        const PrintedResult result = Read(C, code);
        ASSERT_TRUE(result.reading) << code;
        EXPECT_EQ(result.reading->reading.tolerance.kind, Tolerance::Kind::None) << code;
        // The letter must not vanish silently: code[3], the character after the three digits, has
        // to come back here.
        EXPECT_EQ(result.reading->notATolerance, code[3]) << code;
    }
    EXPECT_EQ(LineText(*Read(C, "107C").reading), "100.00 uF");
    // At exactly 10 pF the letter still counts as a tolerance, so nothing is set aside.
    EXPECT_FALSE(Read(C, "100C").reading->notATolerance);
}

TEST(PrintedKinds, AmbiguousCodesNameEveryKind) {
    // The order of the kinds matters, since vectors compare element by element. The extra
    // parentheses keep the preprocessor from splitting the macro argument at the commas inside the
    // braces.
    EXPECT_EQ(Read(Any, "104").kinds, (std::vector<Family>{R, C, L}));
    EXPECT_EQ(Read(Any, "4R7").kinds, (std::vector<Family>{R, C, L}));
    // 01C is settled as an EIA-96 resistor, so there is no choice to offer and the list stays
    // empty.
    EXPECT_TRUE(Read(Any, "01C").kinds.empty());
}

// 100 nF, 5 %, 100 V: C3 shows all three.
TEST(PrintedDetails, VoltageCodeFindsTheWholeLine) {
    const PrintedResult result = Read(Any, "2A104J");
    ASSERT_TRUE(result.reading);
    const Details details = Describe(*result.reading);
    // The limits are in the line's unit, nF: 100 less 5% and 100 plus 5%.
    EXPECT_EQ(ToText(*details.lineMin, 2), "95.00");
    EXPECT_EQ(ToText(*details.lineMax, 2), "105.00");
    // The order is part of the result: the pages marked whole come first, C3 and C1, then the two
    // that are not. A match's selection holds the item indices for its page's bands; decoding it
    // again shows that the colours say what the printed code says.
    const std::vector<ColourMatch> pages = ColourPages(*result.reading);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].page->caption, "C3");
    EXPECT_TRUE(pages[0].whole);
    EXPECT_EQ(DecodeLine(*pages[0].page, pages[0].selection), "100.00 nF 5% 100V");
    // C1 shows the value and nothing the code does not say; C2 and C4
    // cannot show all of it.
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[1].page->caption, "C1");
    EXPECT_TRUE(pages[1].whole);
    EXPECT_FALSE(pages[2].whole);
    EXPECT_FALSE(pages[3].whole);
}

// 0.1 pF +/- 0.25 pF: the range starts at zero, not below.
TEST(PrintedDetails, ToleranceWiderThanTheValue) {
    // R is the point, so the value is 0.1 pF, and C allows 0.25 pF either way. 0.1 - 0.25 would be
    // -0.15, which is cut to 0.00; the upper end, 0.1 + 0.25 = 0.35, is left as it is.
    const PrintedResult result = Read(C, "0R1C");
    ASSERT_TRUE(result.reading);
    const Details details = Describe(*result.reading);
    EXPECT_EQ(ToText(*details.lineMin, 2), "0.00");
    EXPECT_EQ(ToText(*details.lineMax, 2), "0.35");
}

TEST(PrintedDetails, ThirdDigitNineDiffersFromPageC5) {
    // As a printed third digit 9 means x0.1, so 109 is 10 x 0.1 = 1.00 pF, while the list on page
    // C5 gives 9 as x1000000000. The description therefore carries a note.
    const PrintedResult result = Read(C, "109");
    ASSERT_TRUE(result.reading);
    EXPECT_EQ(Describe(*result.reading).chartNotes,
              (std::vector<ChartNote>{ChartNote::C5ReadsThirdDigit9}));
    // Digit 7 stands for 10^7 in both readings, so no note appears.
    EXPECT_TRUE(Describe(*Read(C, "107").reading).chartNotes.empty());
}

struct NearestCase {
    // The second field is the number of decimals: {25, 1} is 2.5 and {1234, 3} is 1.234.
    Decimal value; // in the line's unit
    const char *e24below, *e24above, *e96below, *e96above;
};

class Nearest : public testing::TestWithParam<NearestCase> {};

TEST_P(Nearest, NeighboursInE24AndE96) {
    const NearestCase &c = GetParam();
    const std::vector<NearestInSeries> nearest = NearestStandardValues(c.value);
    // The size has to hold before the fixed indices 0 and 1 are used. E24 comes first, E96 second.
    ASSERT_EQ(nearest.size(), 2U);
    EXPECT_EQ(nearest[0].series, "E24");
    EXPECT_EQ(ToText(nearest[0].below, 2), c.e24below);
    EXPECT_EQ(ToText(nearest[0].above, 2), c.e24above);
    EXPECT_EQ(nearest[1].series, "E96");
    EXPECT_EQ(ToText(nearest[1].below, 2), c.e96below);
    EXPECT_EQ(ToText(nearest[1].above, 2), c.e96above);
}

// 985 shows the step into the next decade: 910 is the last E24 value below 1000 and 976 the last
// in E96, so the upper neighbour is 1000 in both. For 101 the series part ways, 110 against 102.
// None of the four inputs is itself a standard value, so below and above differ in each pair.
INSTANTIATE_TEST_SUITE_P(
    ByHand, Nearest,
    testing::Values(NearestCase{{25, 1}, "2.40", "2.70", "2.49", "2.55"},
                    NearestCase{{985, 0}, "910.00", "1000.00", "976.00", "1000.00"},
                    NearestCase{{1234, 3}, "1.20", "1.30", "1.21", "1.24"},
                    NearestCase{{101, 0}, "100.00", "110.00", "100.00", "102.00"}));

} // namespace
} // namespace tavrix::codes::test
