// The page tables: each band reads its own table, to its last row, and the
// line of the initial selections.
#include "codes/capacitors.h"
#include "codes/diodes.h"
#include "codes/inductor.h"
#include "codes/resistors.h"
#include "pagecase.h"

#include <gtest/gtest.h>

namespace tavrix::codes::test {

// The decoder, on a run with leftovers, gives the row's line.
TEST_P(Lines, Line) {
    EXPECT_EQ(Decode(GetParam().decoder, GetParam().bands), GetParam().line);
}

namespace {

// The table a band reads: where its rows are and how many.
struct Table {
    const void *rows;
    std::size_t size;
};
template <typename Rows> Table Of(const Rows &rows) {
    return {rows.data(), rows.size()};
}

struct PageTable {
    const char *name;
    const PageCode *page;
    std::vector<Table> tables; // in band order
    std::string initialLine;
};
std::ostream &operator<<(std::ostream &out, const PageTable &p) {
    return out << p.name;
}

class Pages : public testing::TestWithParam<PageTable> {};

// Each band's list is the one table that says what its items mean.
TEST_P(Pages, EachBandReadsItsTable) {
    const PageTable &expected = GetParam();
    ASSERT_EQ(expected.page->bands.size(), expected.tables.size());
    for (std::size_t band = 0; band < expected.tables.size(); ++band) {
        const BandList &list = expected.page->bands[band];
        const void *rows = list.items.empty() ? static_cast<const void *>(list.formItems.data())
                                              : static_cast<const void *>(list.items.data());
        EXPECT_EQ(rows, expected.tables[band].rows) << "band " << band + 1;
        EXPECT_EQ(ItemCount(list), expected.tables[band].size) << "band " << band + 1;
        for (const BandItem &item : list.items)
            EXPECT_LT(int(item.colour), ColourCount);
        EXPECT_LT(std::size_t(list.initialSelection), ItemCount(list));
    }
}

// Every last item of every list decodes without reading past a table.
TEST_P(Pages, InitialAndLastItemsDecode) {
    const PageTable &expected = GetParam();
    std::vector<int> initial, last;
    for (const BandList &list : expected.page->bands) {
        initial.push_back(list.initialSelection);
        last.push_back(int(ItemCount(list)) - 1);
    }
    EXPECT_EQ(DecodeLine(*expected.page, initial), expected.initialLine);
    EXPECT_FALSE(DecodeLine(*expected.page, last).empty());
}

const Table Digits = Of(DigitItems);
const Table Multipliers = Of(SilverGoldMultipliers);

INSTANTIATE_TEST_SUITE_P(
    All, Pages,
    testing::Values(
        PageTable{"R1", &R1Page, {Digits, Digits, Multipliers}, "  0.10 ohm +/- 20 %"},
        PageTable{"R2",
                  &R2Page,
                  {Digits, Digits, Multipliers, Of(ResistorTolerances)},
                  "  0.10 ohm +/- 10%"},
        PageTable{"R3",
                  &R3Page,
                  {Digits, Digits, Digits, Multipliers, Of(ResistorTolerances)},
                  "  1.00 ohm +/- 10%"},
        PageTable{"R4",
                  &R4Page,
                  {Digits, Digits, Digits, Multipliers, Of(ResistorTolerances),
                   Of(ResistorTempCoefficients)},
                  "  1.00 ohm +/- 10% 100ppm"},
        PageTable{"C1", &C1Page, {Of(PowerMultipliers), Digits, Digits}, " 10.00 pF"},
        PageTable{"C2",
                  &C2Page,
                  {Of(C2TempCoefficients), Digits, Digits, Of(PowerMultipliers), Of(C2Tolerances)},
                  " 10.00 pF 2% TC: 0"},
        PageTable{"C3",
                  &C3Page,
                  {Digits, Digits, Multipliers, Of(C3Tolerances), Of(C3Voltages)},
                  "  0.10 pF 20% 2000V"},
        PageTable{
            "C4", &C4Page, {Digits, Digits, Of(C4Multipliers), Of(C4Voltages)}, " 10.00 uF 10V"},
        PageTable{"C5",
                  &C5Page,
                  {Of(C5Digits), Of(C5Digits), Of(C5Multipliers), Of(C5Tolerances)},
                  "  0.00 pF +/- 0.25 pF"},
        PageTable{"D1", &D1Page, {Digits, Digits, Of(SuffixLetters)}, "1N10"},
        PageTable{"D2", &D2Page, {Digits, Digits, Digits, Of(SuffixLetters)}, "1N100"},
        PageTable{"D3", &D3Page, {Digits, Digits, Digits, Digits, Of(SuffixLetters)}, "1N1000"},
        PageTable{"L",
                  &LPage,
                  {Digits, Digits, Table{SilverGoldMultipliers.data(), 7}, Of(InductorTolerances)},
                  "  0.10 uH +/- 20%"}),
    [](const testing::TestParamInfo<PageTable> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrix::codes::test
