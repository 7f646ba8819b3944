// The way back from values to bands, and the details of a line.
#include "codes/lookup.h"
#include "pagecase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>

namespace tavrix::codes::test {
namespace {

// Throws for an unknown caption, so that a mistyped table row fails its own test with the caption
// named instead of following a null pointer.
const PageInfo &Page(std::string_view caption) {
    const PageInfo *page = FindPage(caption);
    if (!page)
        throw std::invalid_argument("no page " + std::string(caption));
    return *page;
}

// The value part of a line: "4.70 kohm" of "  4.70 kohm +/- 5%".
std::string ValueText(const std::string &line) {
    // The number is padded in front, so the search starts at its first character.
    const std::size_t start = line.find_first_not_of(' ');
    // The inner search finds the blank between number and unit, the outer one the blank after the
    // unit: in "  4.70 kohm +/- 5%" they are at 6 and 11, which leaves nine characters from 2. A
    // line that ends with its unit gives npos, and substr then takes all that is left.
    const std::size_t unitEnd = line.find(' ', line.find(' ', start) + 1);
    return line.substr(start, unitEnd - start);
}

// A page and how many band combinations it has.
struct PageCombinations {
    const char *caption;
    // Written out by hand and not worked out from the page, so that a band list that gains or
    // loses an item is noticed.
    std::size_t combinations;
};
std::ostream &operator<<(std::ostream &out, const PageCombinations &p) {
    return out << p.caption;
}

class FindEveryCombination : public testing::TestWithParam<PageCombinations> {};

// Every combination of the page: find by the value its line shows lists
// exactly the combinations whose lines show that value, each once, the
// combination itself among them; find by the whole line lists exactly those
// that show the line. (The order of the matches is in the Finds and HeldFirst tables.)
TEST_P(FindEveryCombination, ListsExactlyTheSelectionsOfItsValueAndLine) {
    const PageInfo &page = Page(GetParam().caption);
    std::vector<std::size_t> sizes;
    // One and not zero, as the item counts are multiplied into it.
    std::size_t total = 1;
    for (std::size_t band = 0; band < BandCount(page); ++band) {
        sizes.push_back(ItemCount(page, band));
        total *= sizes.back();
    }
    // R2 has 10 x 10 x 12 x 8 = 9600 combinations. An assertion, because the loops below would
    // otherwise run over a different set from the one the table promises.
    ASSERT_EQ(total, GetParam().combinations);
    // Reads the number as digits whose base is each band's item count, the last band lowest. On
    // R2, 4545 leaves 1 on division by 8, then 568 leaves 4 by 12, and 47 leaves 7 by 10 and then
    // 4: {4, 7, 4, 1}.
    const auto selectionOf = [&](std::size_t number) {
        Selection selection(sizes.size());
        for (std::size_t band = sizes.size(); band-- > 0;) {
            selection[band] = int(number % sizes[band]);
            number /= sizes[band];
        }
        return selection;
    };
    // The reverse of selectionOf, first band first: 4, then 47, then 47 x 12 + 4 = 568, then 568 x
    // 8 + 1 = 4545. The two must use the same band order, or the comparisons below would fail for
    // correct matches.
    const auto numberOf = [&](const Selection &selection) {
        std::size_t number = 0;
        for (std::size_t band = 0; band < sizes.size(); ++band)
            number = number * sizes[band] + std::size_t(selection[band]);
        return number;
    };
    // In list order, as the combinations are counted.
    const auto found = [&](const ParsedQuery &parsed) {
        std::vector<std::size_t> numbers;
        // Needs a query that was read; both callers assert that before they come here.
        for (const Selection &selection : Find(page, *parsed.query))
            numbers.push_back(numberOf(selection));
        // Find puts the preferred parts first, and sorting takes that order out of the comparison.
        // Duplicates are kept, so a selection listed twice still fails.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    // Numbers are added in rising order, so each list is already sorted as found() returns its
    // own.
    std::map<std::string, std::vector<std::size_t>> byValue, byLine;
    for (std::size_t number = 0; number < total; ++number) {
        const std::string line = DecodeLine(page, selectionOf(number));
        // A diode's line has no number and unit to cut out; the type number is the whole of it.
        byValue[page.family == Family::Diode ? line : ValueText(line)].push_back(number);
        byLine[line].push_back(number);
    }
    for (const auto &[value, expected] : byValue) {
        // With an empty rest nothing but the value counts: "4.70 kohm" on R2 must find all eight
        // tolerances, numbers 4544 to 4551.
        const ParsedQuery parsed = ParseQuery(page, value, "");
        // The kind is cast to int because a scoped enum has no stream output of its own.
        ASSERT_TRUE(parsed.query) << value << ": " << int(parsed.error.kind);
        ASSERT_EQ(found(parsed), expected) << value;
    }
    for (const auto &[line, expected] : byLine) {
        // The line goes in as it is printed, leading blanks included, and ParseQuery has to part
        // the value from the rest itself. For "  4.70 kohm +/- 5%" only number 4545 remains.
        const ParsedQuery parsed = ParseQuery(page, line);
        ASSERT_TRUE(parsed.query) << "\"" << line << "\": " << int(parsed.error.kind);
        ASSERT_EQ(found(parsed), expected) << "\"" << line << "\"";
    }
}

// One test a page, so that they run side by side; 823 600 combinations in all.
INSTANTIATE_TEST_SUITE_P(
    Pages, FindEveryCombination,
    testing::Values(PageCombinations{"R1", 1'200}, PageCombinations{"R2", 9'600},
                    PageCombinations{"R3", 96'000}, PageCombinations{"R4", 384'000},
                    PageCombinations{"C1", 700}, PageCombinations{"C2", 58'800},
                    PageCombinations{"C3", 145'200}, PageCombinations{"C4", 3'500},
                    PageCombinations{"C5", 8'000}, PageCombinations{"D1", 1'000},
                    PageCombinations{"D2", 10'000}, PageCombinations{"D3", 100'000},
                    PageCombinations{"L", 5'600}),
    [](const testing::TestParamInfo<PageCombinations> &info) {
        // The caption can serve as the test's name because googletest wants letters and digits
        // there, and no two rows share one.
        return std::string(info.param.caption);
    });

// --- Value spellings ---------------------------------------------------------

struct Spelling {
    const char *page;
    const char *value;
    // Two decimals are what a line shows, so 4700 ohm is 470 000 here and 0.22 ohm is 22.
    std::int64_t hundredths; // of the page's base unit
    // False for a value no line can show, being too fine or too large; hundredths is then not
    // looked at.
    bool exact = true;
};
std::ostream &operator<<(std::ostream &out, const Spelling &s) {
    return out << s.page << " " << s.value;
}

class Spellings : public testing::TestWithParam<Spelling> {};

TEST_P(Spellings, MeanTheirValue) {
    const Spelling &s = GetParam();
    const ParsedQuery parsed = ParseQuery(Page(s.page), s.value, "");
    ASSERT_TRUE(parsed.query) << int(parsed.error.kind);
    // Checked for inexact rows as well: "0.001" must be read as a query and still have no
    // hundredths, not be rounded to zero.
    EXPECT_EQ(ShownHundredths(*parsed.query).has_value(), s.exact);
    if (s.exact) {
        // Compares the optional itself, so an empty one counts as unequal and is never
        // dereferenced.
        EXPECT_EQ(ShownHundredths(*parsed.query), s.hundredths);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resistors, Spellings,
    testing::Values(Spelling{"R2", "4700", 470'000}, Spelling{"R2", "4.7k", 470'000},
                    Spelling{"R2", "4k7", 470'000}, Spelling{"R2", "4.7kohm", 470'000},
                    Spelling{"R2", "4K7", 470'000}, Spelling{"R2", "4.70 kohm", 470'000},
                    Spelling{"R2", "4.7 kOhm", 470'000}, Spelling{"R2", "4700ohms", 470'000},
                    Spelling{"R2", "4k7\xce\xa9", 470'000}, Spelling{"R2", "0R22", 22},
                    Spelling{"R2", "R22", 22}, Spelling{"R2", "4R7", 470},
                    Spelling{"R2", "2M2", 220'000'000}, Spelling{"R2", "1G", 100'000'000'000},
                    Spelling{"R2", "10m", 1}, Spelling{"R2", "0.1", 10},
                    Spelling{"R2", "0.001", 0, false},
                    Spelling{"R2", "4700.0000000000000001", 0, false},
                    Spelling{"R2", "1000000000000000000000", 0, false},
                    Spelling{"R2", "k47", 47'000}, Spelling{"R3", "000", 0}));

// A bare number follows the page: 47 on C5 is 47 pF, 10 on C4 is 10 uF. So 100n is 10 000 000
// hundredths on C5 but 10 on C4. The micro sign's literal is split before the F because a hex
// escape takes in every hex digit that follows, and F is one.
INSTANTIATE_TEST_SUITE_P(
    Capacitors, Spellings,
    testing::Values(Spelling{"C5", "100n", 10'000'000}, Spelling{"C5", "100nF", 10'000'000},
                    Spelling{"C5", "2u2", 220'000'000}, Spelling{"C5", "2.2uF", 220'000'000},
                    Spelling{"C5",
                             "2.2\xc2\xb5"
                             "F",
                             220'000'000},
                    Spelling{"C5", "4p7", 470}, Spelling{"C5", "4.7pF", 470},
                    Spelling{"C5", "47", 4700}, Spelling{"C5", "1mF", 100'000'000'000},
                    Spelling{"C5", "1F", 100'000'000'000'000}, Spelling{"C4", "10", 1000},
                    Spelling{"C4", "100n", 10}, Spelling{"C4", "2u2", 220},
                    Spelling{"C4", "1mF", 100'000}, Spelling{"C1", "0.47p", 47},
                    Spelling{"C1", "1n1", 110'000}, Spelling{"C1", "0.001p", 0, false}));

// The base unit is uH, so 4R7 and 4u7 are the same 4.7 uH, 1.1mH is 1100 uH and 100nH is 0.1 uH,
// 10 hundredths.
INSTANTIATE_TEST_SUITE_P(Inductor, Spellings,
                         testing::Values(Spelling{"L", "270u", 27'000},
                                         Spelling{"L", "270uH", 27'000}, Spelling{"L", "4u7", 470},
                                         Spelling{"L", "4R7", 470}, Spelling{"L", "1.1mH", 110'000},
                                         Spelling{"L", "100nH", 10}, Spelling{"L", "47", 4700}));

struct TypeSpelling {
    const char *value;
    const char *typeNumber;
};
std::ostream &operator<<(std::ostream &out, const TypeSpelling &s) {
    return out << s.value;
}

class TypeSpellings : public testing::TestWithParam<TypeSpelling> {};

TEST_P(TypeSpellings, MeanTheirTypeNumber) {
    // D3 serves for the two-digit 1N34a too: reading a type number does not depend on how many
    // digits the page has. A number that does not fit the page is left to Find, which then lists
    // nothing.
    const ParsedQuery parsed = ParseQuery(Page("D3"), GetParam().value, "");
    ASSERT_TRUE(parsed.query) << int(parsed.error.kind);
    EXPECT_EQ(parsed.query->typeNumber, GetParam().typeNumber);
}

// Small letters become capitals, and a missing 1N is put in front, so that the text compares equal
// to a reading's type number.
INSTANTIATE_TEST_SUITE_P(Diodes, TypeSpellings,
                         testing::Values(TypeSpelling{"1N4148", "1N4148"},
                                         TypeSpelling{"1n4148", "1N4148"},
                                         TypeSpelling{"4148B", "1N4148B"},
                                         TypeSpelling{"4148", "1N4148"},
                                         TypeSpelling{"1N34a", "1N34A"}));

// --- Find ------------------------------------------------------------------

struct FindCase {
    const char *page;
    const char *text; // as typed in a find field
    // In the order Find must give them; an empty list stands for a query that is understood but
    // that no part of the page meets.
    std::vector<Selection> selections;
};
std::ostream &operator<<(std::ostream &out, const FindCase &f) {
    return out << f.page << " " << f.text;
}

class Finds : public testing::TestWithParam<FindCase> {};

TEST_P(Finds, ListTheSelections) {
    const FindCase &f = GetParam();
    const ParsedQuery parsed = ParseQuery(Page(f.page), f.text);
    // Holds for the rows without matches as well: "4k7 3%" on R2 is a good query with no part, not
    // a reading error.
    ASSERT_TRUE(parsed.query) << int(parsed.error.kind);
    EXPECT_EQ(Find(Page(f.page), *parsed.query), f.selections);
}

INSTANTIATE_TEST_SUITE_P(
    All, Finds,
    testing::Values(
        FindCase{"R2", "4k7 5%", {{4, 7, 4, 1}}},
        FindCase{"R2", "4.70 kohm +/- 5%", {{4, 7, 4, 1}}},
        FindCase{"R2", "4k7 \xc2\xb1 5 %", {{4, 7, 4, 1}}},
        FindCase{"R2", "4k7 0.50%", {{4, 7, 4, 4}}}, FindCase{"R2", "4k7 3%", {}},
        FindCase{"R1", "4k7", {{4, 7, 4}}}, FindCase{"R1", "4k7 20%", {{4, 7, 4}}},
        FindCase{"R1", "4k7 20 %", {{4, 7, 4}}}, FindCase{"R1", "1", {{1, 0, 1}, {0, 1, 2}}},
        // A first digit that is not zero first, then list order.
        FindCase{"R3", "1 1%", {{1, 0, 0, 0, 2}, {0, 0, 1, 2, 2}, {0, 1, 0, 1, 2}}},
        FindCase{"R3", "100 1%", {{1, 0, 0, 2, 2}, {0, 0, 1, 4, 2}, {0, 1, 0, 3, 2}}},
        FindCase{"L", "1u 5%", {{1, 0, 1, 2}, {0, 1, 2, 2}}}, FindCase{"R2", "4k75", {}},
        FindCase{"C5", "100n 10%", {{1, 0, 4, 5}, {0, 1, 5, 5}}},
        FindCase{"C5", "1u -20% +80%", {{1, 0, 5, 7}, {0, 1, 6, 7}}}, FindCase{"C5", "4p7", {}},
        FindCase{"C5", "1p 0.5pF", {{0, 1, 0, 1}}},
        FindCase{"C4",
                 "4u7",
                 {{4, 7, 4, 0},
                  {4, 7, 4, 1},
                  {4, 7, 4, 2},
                  {4, 7, 4, 3},
                  {4, 7, 4, 4},
                  {4, 7, 4, 5},
                  {4, 7, 4, 6}}},
        // A decimal comma reads as the point, in the value and the rest.
        FindCase{"R2", "4,7k 5%", {{4, 7, 4, 1}}},
        FindCase{"R2", "4,70 kohm +/- 5%", {{4, 7, 4, 1}}},
        FindCase{"R2", "4k7 0,5%", {{4, 7, 4, 4}}}, FindCase{"C4", "4,7u 6,3V", {{4, 7, 4, 1}}},
        FindCase{"C5",
                 "0,1uF",
                 {{1, 0, 4, 5},
                  {1, 0, 4, 6},
                  {1, 0, 4, 4},
                  {1, 0, 4, 7},
                  {1, 0, 4, 2},
                  {1, 0, 4, 3},
                  {1, 0, 4, 0},
                  {1, 0, 4, 1},
                  {0, 1, 5, 5},
                  {0, 1, 5, 6},
                  {0, 1, 5, 4},
                  {0, 1, 5, 7},
                  {0, 1, 5, 2},
                  {0, 1, 5, 3},
                  {0, 1, 5, 0},
                  {0, 1, 5, 1}}},
        FindCase{"L", "270u 5%", {{2, 7, 3, 2}}}, FindCase{"D3", "1N4148", {{4, 1, 4, 8, 9}}},
        FindCase{"D3", "4148B", {{4, 1, 4, 8, 1}}}, FindCase{"D1", "1N34A", {{3, 4, 0}}},
        FindCase{"D1", "1N4148", {}}, FindCase{"D3", "1N4148I", {}}));

// Without a tolerance in the query, the parts people hold come first: 5 %
// on four-band resistors, 1 % on five- and six-band ones, 10 % on ceramic
// capacitors and inductors; a tolerance in pF only at 10 pF and below.
struct HeldCase {
    const char *page;
    const char *text;
    // May be shorter than the full result; what follows these is not checked.
    std::vector<Selection> first; // the first matches, in order
};
std::ostream &operator<<(std::ostream &out, const HeldCase &h) {
    return out << h.page << " " << h.text;
}

class HeldFirst : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldFirst, ComeFirst) {
    const HeldCase &h = GetParam();
    const ParsedQuery parsed = ParseQuery(Page(h.page), h.text);
    ASSERT_TRUE(parsed.query);
    std::vector<Selection> found = Find(Page(h.page), *parsed.query);
    // Must come before the resize, which would fill a result that is too short with empty
    // selections.
    ASSERT_GE(found.size(), h.first.size());
    found.resize(h.first.size());
    EXPECT_EQ(found, h.first);
}

// The preferred tolerance depends on the value: for 100 nF on C5 the pF letters C and D come last,
// at 1 pF they come first, ahead of K. On C2 the tolerance is weighed before the coefficient, so
// the second match changes the first band and keeps white.
INSTANTIATE_TEST_SUITE_P(
    All, HeldFirst,
    testing::Values(
        // 104K, 104M, 104J, 104Z, 104F, 104G, then 104C and 104D.
        HeldCase{"C5",
                 "100n",
                 {{1, 0, 4, 5},
                  {1, 0, 4, 6},
                  {1, 0, 4, 4},
                  {1, 0, 4, 7},
                  {1, 0, 4, 2},
                  {1, 0, 4, 3},
                  {1, 0, 4, 0},
                  {1, 0, 4, 1}}},
        // 1 pF: 010C and 010D first.
        HeldCase{"C5", "1p", {{0, 1, 0, 0}, {0, 1, 0, 1}, {0, 1, 0, 5}}},
        // Gold, then silver, brown, red.
        HeldCase{"R2", "4k7", {{4, 7, 4, 1}, {4, 7, 4, 0}, {4, 7, 4, 2}, {4, 7, 4, 3}}},
        // Brown, red, green.
        HeldCase{"R3", "10k", {{1, 0, 0, 4, 2}, {1, 0, 0, 4, 3}, {1, 0, 0, 4, 4}}},
        HeldCase{"R4", "10k", {{1, 0, 0, 4, 2, 0}}},
        // Silver, then gold.
        HeldCase{"L", "270u", {{2, 7, 3, 1}, {2, 7, 3, 2}}},
        // White 10 % with each coefficient before black 20 %.
        HeldCase{"C2", "47p", {{0, 4, 7, 0, 6}, {1, 4, 7, 0, 6}}}));

// Only gray has no figure above 10 pF, and any coefficient goes with it.
TEST(Finds, TheUnknownTolerance) {
    const ParsedQuery parsed = ParseQuery(Page("C2"), "22p -%");
    ASSERT_TRUE(parsed.query);
    const std::vector<Selection> found = Find(Page("C2"), *parsed.query);
    // C2's first band has twelve items and 22 pF has a single code there, so each coefficient
    // gives one match. Asserted, as the loop below would pass on an empty result.
    ASSERT_EQ(found.size(), 12u);
    // The index is also the expected coefficient, which checks that the matches keep the list
    // order of the first band.
    for (std::size_t coefficient = 0; coefficient < found.size(); ++coefficient)
        EXPECT_EQ(found[coefficient], (Selection{int(coefficient), 2, 2, 0, 5}));
}

// The neighbours are values the page can make, written as its lines write them and without the
// tolerance. For 4k75 on R2 they are 47 and 48 times 100.
TEST(Nearest, NamesTheValuesAroundAMissingOne) {
    const ParsedQuery below = ParseQuery(Page("R2"), "4k75 5%");
    ASSERT_TRUE(below.query);
    EXPECT_EQ(NearestValues(Page("R2"), *below.query),
              (std::vector<std::string>{"4.70 kohm", "4.80 kohm"}));
    // Above the largest value, 99 times 10^9 ohm, there is no upper neighbour, so one text comes
    // back and not two.
    const ParsedQuery top = ParseQuery(Page("R1"), "100G");
    ASSERT_TRUE(top.query);
    EXPECT_EQ(NearestValues(Page("R1"), *top.query), (std::vector<std::string>{"99.00 Gohm"}));
    // Finer than a line can show, so it falls between zero and the smallest step, 01 times 0.01
    // ohm; zero counts as a value of the page.
    const ParsedQuery fine = ParseQuery(Page("R2"), "0.005");
    ASSERT_TRUE(fine.query);
    EXPECT_EQ(NearestValues(Page("R2"), *fine.query),
              (std::vector<std::string>{"0.00 ohm", "0.01 ohm"}));
}

// --- Pages and items -------------------------------------------------------

TEST(Pages, FoundByCaptionInAnyCase) {
    // Compares addresses: the pointer leads into Pages itself, and the indexes also fix the places
    // of R2 and L in it.
    EXPECT_EQ(FindPage("r2"), &Pages[1]);
    EXPECT_EQ(FindPage("L"), &Pages[12]);
    EXPECT_EQ(FindPage("l"), &Pages[12]);
    EXPECT_EQ(FindPage("R5"), nullptr);
    EXPECT_EQ(FindPage(""), nullptr);
}

struct ItemCase {
    const char *page;
    // Counted from 0; the printed name of a case counts from 1.
    std::size_t band;
    const char *text;
    // The position in the band's list, as a Selection holds it, or -1 when the band has no such
    // item.
    int item;
};
std::ostream &operator<<(std::ostream &out, const ItemCase &i) {
    return out << i.page << " band " << i.band + 1 << " " << i.text;
}

class Items : public testing::TestWithParam<ItemCase> {};

TEST_P(Items, ResolveToTheirIndex) {
    const ItemCase &i = GetParam();
    EXPECT_EQ(ResolveItem(Page(i.page), i.band, i.text, English), i.item);
}

// The answer belongs to the band, not to the colour: black is 2 among R2's multipliers, where
// silver and gold come first, and unknown in the suffix band of D3. "none" and "-" work only where
// the band may be left out. On C5 the items are digits and letters, so no colour name fits. Violet
// and grey are taken beside the names passed in.
INSTANTIATE_TEST_SUITE_P(
    All, Items,
    testing::Values(
        ItemCase{"R2", 0, "viola", 7}, ItemCase{"R2", 0, "Violet", 7}, ItemCase{"R2", 0, "GREY", 8},
        ItemCase{"R2", 0, "gray", 8}, ItemCase{"R2", 2, "silver", 0}, ItemCase{"R2", 2, "black", 2},
        ItemCase{"R2", 3, "brown", 2}, ItemCase{"R2", 0, "gold", -1}, ItemCase{"R2", 0, "none", -1},
        ItemCase{"R2", 0, "", -1}, ItemCase{"D3", 4, "no band", 9}, ItemCase{"D3", 4, "No Band", 9},
        ItemCase{"D3", 4, "none", 9}, ItemCase{"D3", 4, "-", 9}, ItemCase{"D3", 4, "black", -1},
        ItemCase{"C2", 0, "-", 10}, ItemCase{"L", 3, "none", 0}, ItemCase{"C4", 3, "pink", 6},
        ItemCase{"C5", 0, "7", 7}, ItemCase{"C5", 3, "k", 5}, ItemCase{"C5", 3, "Z", 7},
        ItemCase{"C5", 3, "A", -1}, ItemCase{"C5", 0, "black", -1}));

// A text's place in the list is its item number, the one ResolveItem returns: gold is second on
// R2's tolerance band and so item 1.
TEST(Items, TextsInListOrder) {
    EXPECT_EQ(ItemTexts(Page("R2"), 3, English),
              (std::vector<std::string>{"silver", "gold", "brown", "red", "green", "blue", "viola",
                                        "gray"}));
    EXPECT_EQ(ItemTexts(Page("C5"), 3, English),
              (std::vector<std::string>{"C", "D", "F", "G", "J", "K", "M", "Z"}));
    EXPECT_EQ(ItemTexts(Page("L"), 3, English),
              (std::vector<std::string>{"no band", "silver", "gold", "black", "brown", "red",
                                        "orange", "yellow"}));
}

// --- Details ---------------------------------------------------------------

struct SeriesCase {
    // The digits as a whole number, then how many of them are decimals: {47, 1} is 4.7 and {988,
    // 5} is 0.00988.
    Decimal value;
    std::vector<std::string_view> series;
};
std::ostream &operator<<(std::ostream &out, const SeriesCase &s) {
    return out << ToText(s.value);
}

class Series : public testing::TestWithParam<SeriesCase> {};

TEST_P(Series, FromThePublishedTables) {
    // The decade plays no part: 4.7 and 4700 are in the same series. Nor do trailing zeros, so
    // {100, 2} counts as 1. Zero and a value with four significant digits are in none.
    EXPECT_EQ(SeriesOf(GetParam().value), GetParam().series);
}

// Values and the series whose published tables list them.
INSTANTIATE_TEST_SUITE_P(
    All, Series,
    testing::Values(SeriesCase{{100, 2}, {"E6", "E12", "E24", "E48", "E96", "E192"}},
                    SeriesCase{{47, 1}, {"E6", "E12", "E24", "E192"}},
                    SeriesCase{{4700, 0}, {"E6", "E12", "E24", "E192"}},
                    SeriesCase{{68, 1}, {"E6", "E12", "E24"}}, SeriesCase{{27, 1}, {"E12", "E24"}},
                    SeriesCase{{30, 1}, {"E24"}}, SeriesCase{{33, 1}, {"E6", "E12", "E24"}},
                    SeriesCase{{36, 1}, {"E24"}}, SeriesCase{{39, 1}, {"E12", "E24"}},
                    SeriesCase{{43, 1}, {"E24"}}, SeriesCase{{82, 1}, {"E12", "E24"}},
                    SeriesCase{{91, 0}, {"E24"}}, SeriesCase{{29, 1}, {}},
                    SeriesCase{{475, 2}, {"E96", "E192"}},
                    SeriesCase{{464, 2}, {"E48", "E96", "E192"}}, SeriesCase{{920, 2}, {"E192"}},
                    SeriesCase{{919, 2}, {}}, SeriesCase{{101, 0}, {"E192"}},
                    SeriesCase{{988, 5}, {"E192"}},
                    SeriesCase{{110, 1}, {"E24", "E48", "E96", "E192"}},
                    SeriesCase{{120, 0}, {"E12", "E24", "E192"}}, SeriesCase{{0, 2}, {}},
                    SeriesCase{{1234, 2}, {}}));

TEST(DetailsOf, ValuesInTheBaseUnit) {
    // 47 times 100 with gold: 5% of 4700 is 235, which gives the limits 4465 and 4935 below. Value
    // and limits stay in ohms although the line shows kohm.
    const Details details = Describe(Page("R2"), Selection{4, 7, 4, 1});
    EXPECT_EQ(details.line, "  4.70 kohm +/- 5%");
    EXPECT_EQ(ToText(details.reading.value), "4700");
    EXPECT_EQ(details.unit, "kohm");
    EXPECT_EQ(details.baseUnit, "ohm");
    EXPECT_EQ(ToText(details.reading.tolerance), "5%");
    // Both are optional, so this has to hold before they are dereferenced.
    ASSERT_TRUE(details.min && details.max);
    EXPECT_EQ(ToText(*details.min), "4465");
    EXPECT_EQ(ToText(*details.max), "4935");
    const Details tiny = Describe(Page("C1"), Selection{5, 4, 7});
    EXPECT_EQ(ToText(tiny.reading.value), "0.47");
    EXPECT_EQ(ToText(Describe(Page("C5"), Selection{1, 0, 5, 7}).reading.tolerance), "-20% +80%");
    EXPECT_EQ(ToText(Describe(Page("C5"), Selection{0, 0, 0, 0}).reading.tolerance), "0.25pF");
}

// A tolerance wider than the value starts the range at zero: a part's
// value is not negative.
TEST(DetailsOf, RangeStartsAtZeroWhenTheToleranceIsWider) {
    // Taken straight, the range would start at -0.25 pF.
    const Details zero = Describe(Page("C5"), Selection{0, 0, 0, 0}); // 0 pF +/- 0.25 pF
    ASSERT_TRUE(zero.lineMin && zero.lineMax && zero.min);
    EXPECT_EQ(ToText(*zero.lineMin, 2), "0.00");
    EXPECT_EQ(ToText(*zero.lineMax, 2), "0.25");
    EXPECT_EQ(ToText(*zero.min), "0");
    // The multiplier 10^5 changes nothing, as the digits are 00; zero is reached here by another
    // code and with the wider letter D.
    const Details half = Describe(Page("C5"), Selection{0, 0, 5, 1}); // 0 pF +/- 0.5 pF
    ASSERT_TRUE(half.lineMin && half.lineMax);
    EXPECT_EQ(ToText(*half.lineMin, 2), "0.00");
    EXPECT_EQ(ToText(*half.lineMax, 2), "0.50");
}

// Walks through each page's selections in place, like a counter, and checks the limits wherever a
// page gives them.
TEST(DetailsOfEveryCombination, NoRangeIsNegative) {
    for (const PageInfo &page : Pages) {
        Selection selection(BandCount(page), 0);
        for (bool more = true; more;) {
            const Details details = Describe(page, selection);
            // Without a figure for the tolerance there is no range to check.
            if (details.lineMin) {
                // A Decimal carries its sign in units, so the number of decimals need not be
                // looked at.
                ASSERT_GE(details.lineMin->units, 0) << page.caption << " " << details.line;
                ASSERT_GE(details.min->units, 0) << page.caption << " " << details.line;
            }
            // The next selection, the last band fastest.
            more = false;
            // Raises the last band; one that runs past its list goes back to 0 and the loop
            // carries on to the band before it. On R2 {0, 0, 11, 7} becomes {0, 1, 0, 0}. When
            // every band has gone back to 0, more stays false and the walk ends.
            for (std::size_t band = selection.size(); band-- > 0 && !more;) {
                if (std::size_t(++selection[band]) < ItemCount(page, band))
                    more = true;
                else
                    selection[band] = 0;
            }
        }
    }
}

struct DecimalCase {
    Decimal number;
    // Zeros at the end are dropped down to this many decimals; further digits that are not zero
    // stay.
    int minDecimals;
    const char *text;
};
std::ostream &operator<<(std::ostream &out, const DecimalCase &d) {
    return out << d.text;
}

class Decimals : public testing::TestWithParam<DecimalCase> {};

TEST_P(Decimals, WrittenWithAFullStop) {
    EXPECT_EQ(ToText(GetParam().number, GetParam().minDecimals), GetParam().text);
}

// {470, 2} is "4.7" with no minimum and "4.70" with two. A negative count of decimals adds zeros,
// so {47, -3} is 47000, but zero stays a single "0" and does not become "0000".
INSTANTIATE_TEST_SUITE_P(
    All, Decimals,
    testing::Values(DecimalCase{{470, 2}, 0, "4.7"}, DecimalCase{{470, 2}, 2, "4.70"},
                    DecimalCase{{5, 3}, 0, "0.005"}, DecimalCase{{47, -3}, 0, "47000"},
                    DecimalCase{{0, 2}, 2, "0.00"}, DecimalCase{{0, -3}, 0, "0"},
                    DecimalCase{{-25, 1}, 0, "-2.5"}, DecimalCase{{100, 2}, 0, "1"}));

} // namespace
} // namespace tavrix::codes::test
