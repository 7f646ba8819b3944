// The page tables: each band lists its own items, to the last row, and the
// line of the initial selections.
#include "codes/pages.h"
#include "pagecase.h"

#include <gtest/gtest.h>

namespace tavrix::codes::test {

// The decoder, on a run with leftovers, gives the row's line.
TEST_P(Lines, Line) {
    EXPECT_EQ(Decode(GetParam().decoder, GetParam().bands), GetParam().line);
}

namespace {

// Each item of a band as the list shows it: colour (or printed character)
// and meaning.
using Items = std::vector<std::string>;

// The name finds the page through FindPage, labels failures and becomes the gtest name unchanged,
// so it has to be one that FindPage knows and hold just letters, digits or underscores. The
// selection has one zero-based item index per band, in the order of bands.
struct PageTable {
    const char *name;
    const PageCode *page;
    std::vector<Items> bands; // in band order
    std::vector<int> initialSelection;
    std::string initialLine;
};
std::ostream &operator<<(std::ostream &out, const PageTable &p) {
    return out << p.name;
}

class Pages : public testing::TestWithParam<PageTable> {};

// Each band lists the items of its own table, in order, to its last row.
TEST_P(Pages, EachBandListsItsItems) {
    const PageTable &expected = GetParam();
    // The two ASSERTs stop the test before a null page is dereferenced or a band beyond the page's
    // last one is asked for.
    const PageInfo *page = FindPage(expected.name);
    ASSERT_TRUE(page);
    ASSERT_EQ(BandCount(*page), expected.bands.size());
    for (std::size_t band = 0; band < expected.bands.size(); ++band) {
        Items items;
        // The loop runs to the page's own item count and not the expected one, so a surplus item
        // shows up in the comparison just as a missing one does. Item text and meaning are joined
        // with a blank: "red" and "2" give "red 2".
        for (std::size_t item = 0; item < ItemCount(*page, band); ++item)
            items.push_back(ItemText(*page, band, int(item), English) + " " +
                            MeaningText(page->code->bands[band], item));
        // EXPECT rather than ASSERT, so one wrong band does not hide the others. The message
        // counts bands from 1.
        EXPECT_EQ(items, expected.bands[band]) << "band " << band + 1;
    }
}

// Every last item of every list decodes without reading past a table.
TEST_P(Pages, InitialAndLastItemsDecode) {
    const PageTable &expected = GetParam();
    std::vector<int> initial, last;
    for (const BandList &list : expected.page->bands) {
        initial.push_back(list.initialSelection);
        // Indices count from zero, so a list of 12 multipliers ends at 11. The list has to hold at
        // least one item, or the index would be -1.
        last.push_back(int(ItemCount(list)) - 1);
    }
    EXPECT_EQ(initial, expected.initialSelection);
    EXPECT_EQ(DecodeLine(*expected.page, initial), expected.initialLine);
    // The text itself does not matter here, just that there is one. For C2 the last items are 11,
    // 9, 9, 6 and 6: 99 x 0.1 = 9.9 pF, which falls on the small-part side of the tolerance item.
    EXPECT_FALSE(DecodeLine(*expected.page, last).empty());
}

// The expected rows are spelled out instead of being built from the tables under test, so that a
// change to a table shows as a difference. In this list the index equals the digit.
const Items Digits{"black 0", "brown 1", "red 2",   "orange 3", "yellow 4",
                   "green 5", "blue 6",  "viola 7", "gray 8",   "white 9"};
// Silver and gold come first, which puts black at index 2 and makes x0.01 the first item.
const Items Multipliers{"silver \u00d70.01",    "gold \u00d70.1",       "black \u00d71",
                        "brown \u00d710",       "red \u00d7100",        "orange \u00d71000",
                        "yellow \u00d710000",   "green \u00d7100000",   "blue \u00d71000000",
                        "viola \u00d710000000", "gray \u00d7100000000", "white \u00d71000000000"};
// Colours without a tolerance are left out, so an index here is not the colour's digit: green is 5
// among the digits but 4 in this list.
const Items ResistorTolerances{"silver \u00b110%", "gold \u00b15%",    "brown \u00b11%",
                               "red \u00b12%",     "green \u00b10.5%", "blue \u00b10.25%",
                               "viola \u00b10.1%", "gray \u00b10.05%"};
// Index 0 is x1 here, as there is no silver or gold; gray and white close the list with the two
// fractions.
const Items PowerMultipliers{"black \u00d71",     "brown \u00d710",     "red \u00d7100",
                             "orange \u00d71000", "yellow \u00d710000", "gray \u00d70.01",
                             "white \u00d70.1"};
// The blank after "no band" has to stay: the meaning is empty, and the row is built as item text,
// blank, meaning.
const Items SuffixLetters{"brown A", "red B",   "orange C", "yellow D", "green E",
                          "blue F",  "viola G", "gray H",   "white J",  "no band "};

// The initial lines follow from the selections. R1 takes digits 1 and 0 and silver: 10 x 0.01 =
// 0.10 ohm. R3 has a third digit, so 100 x 0.01 = 1.00 ohm. C2 starts with black tolerance at
// exactly 10 pF, where the small-part value applies: 2%, not 20%. The diode pages start at index 9
// of the suffix list, no band, so that 1N10 carries no letter.
INSTANTIATE_TEST_SUITE_P(
    All, Pages,
    testing::Values(
        PageTable{"R1", &R1Page, {Digits, Digits, Multipliers}, {1, 0, 0}, "  0.10 ohm +/- 20 %"},
        PageTable{"R2",
                  &R2Page,
                  {Digits, Digits, Multipliers, ResistorTolerances},
                  {1, 0, 0, 0},
                  "  0.10 ohm +/- 10%"},
        PageTable{"R3",
                  &R3Page,
                  {Digits, Digits, Digits, Multipliers, ResistorTolerances},
                  {1, 0, 0, 0, 0},
                  "  1.00 ohm +/- 10%"},
        PageTable{"R4",
                  &R4Page,
                  {Digits,
                   Digits,
                   Digits,
                   Multipliers,
                   ResistorTolerances,
                   {"brown 100 ppm", "red 50 ppm", "orange 15 ppm", "yellow 25 ppm"}},
                  {1, 0, 0, 0, 0, 0},
                  "  1.00 ohm +/- 10% 100ppm"},
        PageTable{"C1", &C1Page, {PowerMultipliers, Digits, Digits}, {0, 1, 0}, " 10.00 pF"},
        PageTable{
            "C2",
            &C2Page,
            {{"black 0 ppm", "brown -30 ppm", "red -75 ppm", "orange -150 ppm", "yellow -220 ppm",
              "green -330 ppm", "blue -470 ppm", "viola -750 ppm", "gray +30 ppm", "white +120 ppm",
              "no band +500 ppm", "silver +100 ppm"},
             Digits,
             Digits,
             PowerMultipliers,
             {"black \u00b120% (\u226410 pF: \u00b12%)", "brown \u00b11% (\u226410 pF: \u00b10.1%)",
              "red \u00b12% (\u226410 pF: -)", "orange \u00b12.5% (\u226410 pF: -)",
              "green \u00b15% (\u226410 pF: \u00b10.5%)", "gray - (\u226410 pF: \u00b10.25%)",
              "white \u00b110% (\u226410 pF: \u00b11%)"}},
            {0, 1, 0, 0, 0},
            " 10.00 pF 2% TC: 0"},
        PageTable{"C3",
                  &C3Page,
                  {Digits,
                   Digits,
                   Multipliers,
                   {"silver \u00b120%", "gold \u00b110%", "black \u00b11%", "brown \u00b12%",
                    "red \u00b13%", "orange \u00b14%", "yellow \u00b15%", "green \u00b16%",
                    "blue \u00b17%", "viola \u00b18%", "gray \u00b19%"},
                   {"gold 2000 V", "black 100 V", "brown 200 V", "red 300 V", "orange 400 V",
                    "yellow 500 V", "green 600 V", "blue 700 V", "viola 800 V", "gray 900 V",
                    "white 1000 V"}},
                  {1, 0, 0, 0, 0},
                  "  0.10 pF 20% 2000V"},
        PageTable{"C4",
                  &C4Page,
                  {Digits,
                   Digits,
                   {"black \u00d71", "brown \u00d710", "red \u00d7100", "gray \u00d70.01",
                    "white \u00d70.1"},
                   {"black 10 V", "yellow 6.3 V", "green 16 V", "blue 20 V", "gray 25 V",
                    "white 3 V", "pink 35 V"}},
                  {1, 0, 0, 0},
                  " 10.00 uF 10V"},
        PageTable{"C5",
                  &C5Page,
                  {{"0 0", "1 1", "2 2", "3 3", "4 4", "5 5", "6 6", "7 7", "8 8", "9 9"},
                   {"0 0", "1 1", "2 2", "3 3", "4 4", "5 5", "6 6", "7 7", "8 8", "9 9"},
                   {"0 \u00d71", "1 \u00d710", "2 \u00d7100", "3 \u00d71000", "4 \u00d710000",
                    "5 \u00d7100000", "6 \u00d71000000", "7 \u00d710000000", "8 \u00d7100000000",
                    "9 \u00d71000000000"},
                   {"C \u00b10.25 pF", "D \u00b10.5 pF", "F \u00b11%", "G \u00b12%", "J \u00b15%",
                    "K \u00b110%", "M \u00b120%", "Z -20% +80%"}},
                  {0, 0, 0, 0},
                  "  0.00 pF +/- 0.25 pF"},
        PageTable{"D1", &D1Page, {Digits, Digits, SuffixLetters}, {1, 0, 9}, "1N10"},
        PageTable{"D2", &D2Page, {Digits, Digits, Digits, SuffixLetters}, {1, 0, 0, 9}, "1N100"},
        PageTable{"D3",
                  &D3Page,
                  {Digits, Digits, Digits, Digits, SuffixLetters},
                  {1, 0, 0, 0, 9},
                  "1N1000"},
        PageTable{"L",
                  &LPage,
                  {Digits,
                   Digits,
                   {"silver \u00d70.01", "gold \u00d70.1", "black \u00d71", "brown \u00d710",
                    "red \u00d7100", "orange \u00d71000", "yellow \u00d710000"},
                   {"no band \u00b120%", "silver \u00b110%", "gold \u00b15%", "black \u00b120%",
                    "brown \u00b11%", "red \u00b12%", "orange \u00b13%", "yellow \u00b14%"}},
                  {1, 0, 0, 0},
                  "  0.10 uH +/- 20%"}),
    [](const testing::TestParamInfo<PageTable> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrix::codes::test
