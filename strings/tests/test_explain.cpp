// The core's findings in words, as the command line writes them: the
// English defaults of the resource strings.
#include "strings/explain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace tavrix::strings::test {
namespace {

using namespace codes;

// The English ColourNames, as the resource strings give them.
const std::array<std::string, ColourCount> English{
    "black", "brown", "red",    "orange", "yellow",    "green",   "blue", "viola",
    "gray",  "white", "silver", "gold",   "no colour", "no band", "pink"};

// Turns a caption from a table into its page. FindPage gives null for a caption it does not know;
// throwing then makes gtest report the one row with the mistyped caption, where dereferencing the
// null would end the whole run.
const PageInfo &Page(std::string_view caption) {
    const PageInfo *page = FindPage(caption);
    if (!page)
        throw std::invalid_argument("no page " + std::string(caption));
    return *page;
}

// The row owns its arguments as strings; the test hands Substitute only views of them.
struct SubstituteCase {
    const char *pattern;
    std::vector<std::string> args;
    const char *text;
};
// These rows get numbers, not names, from gtest, so the printed pattern is what identifies a
// failing one.
std::ostream &operator<<(std::ostream &out, const SubstituteCase &c) {
    return out << c.pattern;
}

class Substitutions : public testing::TestWithParam<SubstituteCase> {};

// One pass: what an argument brings is never read as a placeholder.
TEST_P(Substitutions, OnePassOnly) {
    const SubstituteCase &c = GetParam();
    // The views point into the strings of the parameter, which outlives the test body, so they
    // stay valid for the call.
    std::vector<std::string_view> views(c.args.begin(), c.args.end());
    std::string text;
    // A braced list has its length fixed in the source, so each number of arguments needs a call
    // of its own. Any number but one or two lands in the default, which passes none: a row with
    // three arguments needs a new case here first.
    switch (views.size()) {
    case 1:
        text = Substitute(c.pattern, {views[0]});
        break;
    case 2:
        text = Substitute(c.pattern, {views[0], views[1]});
        break;
    default:
        text = Substitute(c.pattern, {});
    }
    EXPECT_EQ(text, c.text);
}

// Placeholders may repeat and come in any order. A number beyond the arguments stays as written,
// as does a percent sign with no digit after it. Two percent signs are no escape for one: in
// "%%%1" the first two are copied and only the third, with its 1, is replaced, which gives "%%1".
INSTANTIATE_TEST_SUITE_P(
    All, Substitutions,
    testing::Values(SubstituteCase{"range: %1 to %2", {"1", "2"}, "range: 1 to 2"},
                    SubstituteCase{"%2 %1 %1", {"a", "b"}, "b a a"},
                    SubstituteCase{"%1", {"%2"}, "%2"}, SubstituteCase{"%%%1", {"1"}, "%%1"},
                    SubstituteCase{"%3 stays", {"a", "b"}, "%3 stays"},
                    SubstituteCase{"100%", {"a"}, "100%"}, SubstituteCase{"%1", {}, "%1"}));

// The value and the tolerance come apart here, as two arguments of ParseQuery. The tolerance text
// also carries the temperature coefficient and the working voltage, and an empty one asks for
// nothing.
struct BadValue {
    const char *page;
    const char *value;
    const char *tolerance;
    const char *error;
};
std::ostream &operator<<(std::ostream &out, const BadValue &b) {
    return out << b.page << " " << b.value << " " << b.tolerance;
}

class BadValues : public testing::TestWithParam<BadValue> {};

// A refused text must leave the query empty as well as give the right message, since callers tell
// success from failure by the query.
TEST_P(BadValues, SayWhatIsWrong) {
    const BadValue &b = GetParam();
    const ParsedQuery parsed = ParseQuery(Page(b.page), b.value, b.tolerance);
    EXPECT_FALSE(parsed.query);
    EXPECT_EQ(QueryErrorText(parsed.error), b.error);
}

// What is accepted depends on the page: "4p7" is a good value on C2, whose rows fail only at the
// coefficient, while L has no letter p. The example in a message follows the page too, 4k7 for R2,
// 4u7 for L and 100n for C5. Messages quote the part at fault, so "5% 1.5ppm" is answered with
// "1.5" alone, but a figure given twice quotes the whole tolerance text.
INSTANTIATE_TEST_SUITE_P(
    All, BadValues,
    testing::Values(
        BadValue{"R2", "4x7", "", "unknown multiplier letter 'x' in \"4x7\""},
        BadValue{"R2", "4k7k", "", "\"4k7k\" is not a value like 4k7"},
        BadValue{"R2", "4.7.1", "", "\"4.7.1\" is not a value like 4k7"},
        BadValue{"R2", "4,7,1", "", "\"4,7,1\" is not a value like 4k7"},
        BadValue{"R2", "k", "", "\"k\" is not a value like 4k7"},
        // No digit before the letter: a word, not a value with a wrong letter.
        BadValue{"R2", "abc", "", "\"abc\" is not a value like 4k7"},
        BadValue{"L", "xyz", "", "\"xyz\" is not a value like 4u7"},
        BadValue{"C5", "100u7n", "", "\"100u7n\" is not a value like 100n"},
        BadValue{"L", "4p7", "", "unknown multiplier letter 'p' in \"4p7\""},
        BadValue{"D3", "1N41X8", "", "\"1N41X8\" is not a type number like 1N4148 or 4148B"},
        BadValue{"D3", "1N4148", "5%", "D3 lines show no tolerance"},
        BadValue{"C4", "10u", "5%", "C4 lines show no tolerance"},
        BadValue{"R2", "4k7", "five", "\"five\" is not a tolerance like 5%, 0.25pF or -20% +80%"},
        BadValue{"D3", "4148@", "", "\"4148@\" is not a type number like 1N4148 or 4148B"},
        BadValue{"D3", "4148BB", "", "\"4148BB\" is not a type number like 1N4148 or 4148B"},
        BadValue{"R2", "4k7", "100ppm", "R2 lines show no temperature coefficient"},
        BadValue{"C2", "4p7", "2% TC: x", "\"x\" is not a temperature coefficient like 100ppm"},
        BadValue{"C2", "4p7",
                 "2% TC:", "\"TC:\" wants a temperature coefficient after it, like TC: -30"},
        BadValue{"R4", "4k7", "5% 100ppm 50ppm",
                 "more than one temperature coefficient in \"5% 100ppm 50ppm\""},
        BadValue{"R4", "4k7", "5% 1.5ppm", "\"1.5\" is not a temperature coefficient like 100ppm"},
        BadValue{"L", "4u7", "50V", "L lines show no working voltage"},
        BadValue{"C3", "47p", "5% 500V 100V",
                 "more than one working voltage in \"5% 500V 100V\""}));

// Figures too large for any number the reader keeps, once multiplied out
// to thousandths.
INSTANTIATE_TEST_SUITE_P(
    TooLarge, BadValues,
    testing::Values(
        BadValue{"R2", "4k7", "99999999999999999%",
                 "\"99999999999999999%\" is not a tolerance like 5%, 0.25pF or -20% +80%"},
        BadValue{"C5", "1p", "99999999999999999pF",
                 "\"99999999999999999pF\" is not a tolerance like 5%, 0.25pF or -20% +80%"},
        BadValue{"C5", "1u", "-20% +99999999999999999%",
                 "\"-20% +99999999999999999%\" is not a tolerance like 5%, 0.25pF or -20% +80%"}));

// A find field's one text: the value, then the tolerance.
struct BadText {
    const char *page;
    // Value and tolerance in one string; finding where the value ends is part of what is tested.
    const char *text;
    const char *error;
};
std::ostream &operator<<(std::ostream &out, const BadText &b) {
    return out << b.page << " " << b.text;
}

class BadTexts : public testing::TestWithParam<BadText> {};

// Uses the ParseQuery overload without a tolerance argument, which divides the text itself before
// it reads the parts.
TEST_P(BadTexts, SayWhatIsWrong) {
    const ParsedQuery parsed = ParseQuery(Page(GetParam().page), GetParam().text);
    EXPECT_FALSE(parsed.query);
    EXPECT_EQ(QueryErrorText(parsed.error), GetParam().error);
}

// Blanks alone count as no value. A unit set apart by a space still belongs to the value, so "100
// nF F" fails as a whole, while in "4k7 five" the value reads and only the rest is refused. "104
// x" is quoted without its space, and the letter keeps the case it was typed in.
INSTANTIATE_TEST_SUITE_P(
    All, BadTexts,
    testing::Values(
        BadText{"R2", "", "no value"}, BadText{"R2", "   ", "no value"},
        BadText{"R2", "4k7 five", "\"five\" is not a tolerance like 5%, 0.25pF or -20% +80%"},
        BadText{"R2", "4k7 5% 1%", "\"5% 1%\" is not a tolerance like 5%, 0.25pF or -20% +80%"},
        BadText{"C5", "100 nF F", "\"100 nF F\" is not a value like 100n"},
        BadText{"C5", "104X",
                "\"104X\": X is not a tolerance letter; the letters are C D F G J K M Z"},
        BadText{"C5", "104 x",
                "\"104x\": x is not a tolerance letter; the letters are C D F G J K M Z"}));

struct RangeCase {
    const char *page;
    // Item indices, one per band, not colours: the same colour can have another index in another
    // band's list. On R2 the digit red is 2, but the multiplier list starts with silver and gold,
    // so red is 4 there.
    Selection selection;
    std::vector<std::string> lines; // the details' lines
};
// Prints the page and its indices, for example "R3 1 0 0 4 2", enough to find the row.
std::ostream &operator<<(std::ostream &out, const RangeCase &r) {
    out << r.page;
    for (int item : r.selection)
        out << " " << item;
    return out;
}

class DetailsOf : public testing::TestWithParam<RangeCase> {};

// Describe works out the findings from the page and the selection, and DetailLines puts them into
// words with the colour names it is given. The vectors are compared whole, so the order of the
// lines counts, and so does a line that should not be there, such as a reversed reading on C5.
TEST_P(DetailsOf, ReadAsByHand) {
    const RangeCase &r = GetParam();
    const PageInfo &page = Page(r.page);
    EXPECT_EQ(DetailLines(page, Describe(page, r.selection), English), r.lines);
}

// Worked by hand: R2 {4, 7, 4, 1} is 47 x 100 = 4.7 kohm, and 5% of it is 235 ohm, hence 4.465 to
// 4.935. Tolerances need not be a symmetric percentage: C5 {1, 0, 5, 7} is 1 uF with -20% +80%,
// hence 0.80 to 1.80, and C5 {1, 0, 4, 0} is 100 nF give or take 0.25 pF. The nearest line appears
// for 2.5 kohm, which is in no series, but not for the zero value on C4.
INSTANTIATE_TEST_SUITE_P(
    All, DetailsOf,
    testing::Values(
        // brown, black, black, red, brown read from the other end: brown,
        // red, black, black, brown.
        RangeCase{"R3",
                  {1, 0, 0, 4, 2},
                  {"range: 9.90 to 10.10 kohm", "E-series: E6, E12, E24, E48, E96, E192",
                   "reversed: brown, red, black, black, brown = 120.00 ohm +/- 1%"}},
        RangeCase{"R2",
                  {4, 7, 4, 1},
                  {"range: 4.465 to 4.935 kohm", "E-series: E6, E12, E24, E192",
                   "reversed: cannot be read from the other end: gold would become the first "
                   "digit"}},
        RangeCase{"R2",
                  {0, 1, 3, 3},
                  {"range: 9.80 to 10.20 ohm", "E-series: E6, E12, E24, E48, E96, E192",
                   "reversed: cannot be read from the other end: black would become band 4, "
                   "which has no black"}},
        RangeCase{"R1",
                  {4, 7, 3},
                  {"range: 376.00 to 564.00 ohm", "E-series: E6, E12, E24, E192",
                   "reversed: brown, viola, yellow = 170.00 kohm +/- 20 %"}},
        RangeCase{"R1",
                  {1, 0, 0},
                  {"range: 0.08 to 0.12 ohm", "E-series: E6, E12, E24, E48, E96, E192",
                   "reversed: cannot be read from the other end: silver would become the first "
                   "digit"}},
        RangeCase{"R4",
                  {1, 0, 0, 4, 2, 0},
                  {"range: 9.90 to 10.10 kohm", "E-series: E6, E12, E24, E48, E96, E192",
                   "reversed: cannot be read from the other end: black would become band 5, "
                   "which has no black"}},
        RangeCase{
            "R4",
            {2, 5, 0, 3, 2, 2},
            {"range: 2.475 to 2.525 kohm", "E-series: none",
             "nearest: E24 2.40 or 2.70 kohm; E96 2.49 or 2.55 kohm",
             "reversed: orange, brown, brown, black, green, red = 311.00 ohm +/- 0.5% 50ppm"}},
        RangeCase{"C5",
                  {1, 0, 4, 0},
                  {"range: 99.99975 to 100.00025 nF", "E-series: E6, E12, E24, E48, E96, E192"}},
        RangeCase{"C5",
                  {1, 0, 5, 7},
                  {"range: 0.80 to 1.80 uF", "E-series: E6, E12, E24, E48, E96, E192"}},
        RangeCase{"C5",
                  {4, 7, 8, 4},
                  {"range: 4.465 to 4.935 mF", "E-series: E6, E12, E24, E192",
                   "note: the third digit 8 is read as x10^8 here; most charts read it as x0.01"}},
        RangeCase{"C5",
                  {2, 2, 9, 6},
                  {"range: 17.60 to 26.40 mF", "E-series: E6, E12, E24",
                   "note: the third digit 9 is read as x10^9 here; most charts read it as x0.1"}},
        RangeCase{"C1",
                  {0, 1, 0},
                  {"range: none, this code carries no tolerance",
                   "E-series: E6, E12, E24, E48, E96, E192"}},
        // C2 and C3 read some bands otherwise than the charts and say so.
        RangeCase{"C2",
                  {10, 2, 2, 0, 5},
                  {"range: unknown, this tolerance band has no figure at this value",
                   "E-series: E6, E12, E24",
                   "note: the charts give this colour no tolerance at this value; the line "
                   "writes -%"}},
        RangeCase{"C2",
                  {0, 1, 0, 0, 2},
                  {"range: unknown, this tolerance band has no figure at this value",
                   "E-series: E6, E12, E24, E48, E96, E192",
                   "note: the charts give this colour no tolerance at this value; the line "
                   "writes -%"}},
        RangeCase{"C2",
                  {0, 4, 7, 6, 5},
                  {"range: 4.68825 to 4.71175 pF", "E-series: E6, E12, E24, E192",
                   "note: at 10 pF and below the charts give this band's tolerance in pF; the "
                   "line writes its figure with %"}},
        RangeCase{
            "C2", {0, 1, 1, 0, 4}, {"range: 10.45 to 11.55 pF", "E-series: E24, E48, E96, E192"}},
        RangeCase{"C3",
                  {4, 7, 4, 1, 10},
                  {"range: 4.23 to 5.17 nF", "E-series: E6, E12, E24, E192",
                   "note: the tolerance and voltage dots are read one colour on from the "
                   "five-dot mica charts: black is 100V and 1%; the charts give those to brown"}},
        RangeCase{
            "C4", {0, 0, 0, 0}, {"range: none, this code carries no tolerance", "E-series: none"}},
        RangeCase{"L", {2, 7, 3, 2}, {"range: 256.50 to 283.50 uH", "E-series: E12, E24"}},
        RangeCase{
            "D3", {4, 1, 4, 8, 9}, {"range: none, a type number has no value or tolerance"}}));

// 4.7 kohm is E24's; the colour pages give it, R2 with the usual 5 %.
TEST(PrintedDetailLines, ThreeDigitResistor) {
    // 47 and two zeros: 4700 ohm. The kind is given because three plain digits could also be a
    // capacitor or an inductor.
    const PrintedResult result = Read(Family::Resistor, "472");
    // Must be an ASSERT: the lines below dereference the reading, which is empty when the code
    // does not read.
    ASSERT_TRUE(result.reading);
    const std::vector<std::string> lines = DetailLines(*result.reading, Describe(*result.reading),
                                                       ColourPages(*result.reading), English);
    // Stops the test before the indexing below can run past the end. More than five lines are
    // allowed, since only the first five are checked.
    ASSERT_GE(lines.size(), 5U);
    EXPECT_EQ(lines[0],
              "read as: resistor, three digits: two significant digits and a power of ten, R the "
              "point");
    EXPECT_EQ(lines[1], "range: none, this code carries no tolerance");
    EXPECT_EQ(lines[2], "E-series: E6, E12, E24, E192");
    // The usual tolerance is kept apart from the range: the code itself marks none, so the range
    // line stays at none, and the 5% serves only to choose the gold band of the colour page.
    EXPECT_EQ(lines[3], "tolerance: not marked; parts with this code are usually +/- 5%");
    EXPECT_EQ(lines[4], "colour page: R2 yellow, viola, red, gold = 4.70 kohm +/- 5%");
    // Checks the data behind the last line as well as its words, since a caller can use the page
    // and selection directly.
    const std::vector<ColourMatch> pages = ColourPages(*result.reading);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].page->caption, "R2");
    // Yellow 4, viola 7, red as multiplier 4, gold as tolerance 1: the same selection as the first
    // R2 row of DetailsOf.
    EXPECT_EQ(pages[0].selection, (Selection{4, 7, 4, 1}));
}

// Printed codes that do not read, with what they say.
constexpr std::optional<Family> Any = std::nullopt;
// Short names for the first column of the table below; each converts to the optional that BadCase
// holds, next to Any for no kind given.
constexpr auto R = Family::Resistor;
constexpr auto C = Family::Capacitor;
constexpr auto L = Family::Inductor;

// With a kind, the code must read as that kind, and the message may name another kind that it
// would fit. Without one, Read has to settle the kind from the code alone.
struct BadCase {
    std::optional<Family> kind;
    const char *code;
    const char *message;
};

// Prints the code without the kind, so two rows can look alike: 2A104J stands once under R and
// once under L, and the number in the test name tells them apart.
std::ostream &operator<<(std::ostream &out, const BadCase &b) {
    return out << b.code;
}

class BadCodes : public testing::TestWithParam<BadCase> {};

// As with typed values, a failure must leave the reading empty and explain itself through the
// error.
TEST_P(BadCodes, SayWhatIsWrong) {
    const PrintedResult result = Read(GetParam().kind, GetParam().code);
    EXPECT_FALSE(result.reading);
    EXPECT_EQ(PrintedErrorText(result.error), GetParam().message);
}

// The same digits count in ohms, pF or uH: 104 is 10 x 10^4, so 100 kohm, 100 nF or 100 mH, and
// without a kind the message lists all three. 4N7 lists only two, as no resistor reading fits it.
// A code of 17 characters is too long and is quoted by its first 16 with three dots. A code near a
// known form is judged by that form: 01G is told about its multiplier letter, not that it is no
// code at all.
INSTANTIATE_TEST_SUITE_P(
    Messages, BadCodes,
    testing::Values(
        BadCase{Any, "", "no code: type it as printed, like 472, 01C, 104K or 4R7"},
        BadCase{R, "   ", "no code: type it as printed, like 472, 01C, 104K or 4R7"},
        BadCase{Any, "01G",
                "01G: G is not an EIA-96 multiplier letter; the letters are Z Y R X S A B H C D E "
                "F"},
        BadCase{Any, "97C", "97C: EIA-96 values run from 01 to 96"},
        BadCase{Any, "00A", "00A: EIA-96 values run from 01 to 96"},
        BadCase{Any, "12345678901234567", "1234567890123456...: too long for a printed code"},
        BadCase{Any, "0.1.2", "0.1.2: two decimal marks"},
        BadCase{R, "4R7R", "4R7R: two decimal marks"},
        BadCase{C, "4n7n", "4n7n: two decimal marks"},
        BadCase{L, "4N7R", "4N7R: two decimal marks"},
        BadCase{C, "104X",
                "104X: X is not a tolerance letter; the letters are B C D F G J K M Z P"},
        BadCase{Any, "2X104J",
                "2X104J: 2X is not an EIA voltage code; the codes are 0E 0G 0L 0J 1A 1C 1D 1E 1V "
                "1G 1H 1J 1K 2A 2Q 2B 2C 2Z 2D 2P 2E 2F 2V 2G 2W 2H 2J 2K 3A"},
        BadCase{Any, "2A104J 250V", "2A104J 250V: two working voltages"},
        BadCase{R, "47", "47: a resistor code has three or four characters, or is 0"},
        BadCase{R, "10000", "10000: a resistor code has three or four characters, or is 0"},
        BadCase{C, "01C", "01C: not a capacitor code; it reads as a resistor (10.00 kohm)"},
        BadCase{R, "2A104J", "2A104J: not a resistor code; it reads as a capacitor (100.00 nF)"},
        BadCase{L, "2A104J", "2A104J: not an inductor code; it reads as a capacitor (100.00 nF)"},
        // A pair before three digits that is no voltage code.
        BadCase{Any, "1N104K",
                "1N104K: 1N is not an EIA voltage code; the codes are 0E 0G 0L 0J 1A 1C 1D 1E 1V "
                "1G 1H 1J 1K 2A 2Q 2B 2C 2Z 2D 2P 2E 2F 2V 2G 2W 2H 2J 2K 3A"},
        // 4 700 000 uH in henries.
        BadCase{Any, "475",
                "475: reads as a resistor (4.70 Mohm), a capacitor (4.70 uF) or an inductor "
                "(4.70 H); give the kind"},
        BadCase{Any, "104",
                "104: reads as a resistor (100.00 kohm), a capacitor (100.00 nF) or an inductor "
                "(100.00 mH); give the kind"},
        BadCase{Any, "4N7",
                "4N7: reads as a capacitor (4.70 nF) or an inductor (4.70 nH); give the kind"},
        BadCase{Any, "hello",
                "hello: not a printed code like 472, 4701, 01C, 104K, 2A104J, 4n7, 0.1, 101 or "
                "47N"},
        BadCase{C, "47", "47: not a capacitor code like 104, 104K, 2A104J, 4n7, 2u2, 47p or 0.1"},
        BadCase{L, "1001", "1001: not an inductor code; it reads as a resistor (1.00 kohm)"},
        BadCase{L, "12345", "12345: not an inductor code like 101, 4R7, 47N or 4N7"},
        BadCase{L, "4R",
                "4R: with R as the point an inductor code has three characters, like 4R7 "
                "or 10R"}));

} // namespace
} // namespace tavrix::strings::test
