// The page tables: every list as long as what its decoder indexes, and the
// line of the initial selections.
#include "codes/capacitors.h"
#include "codes/diodes.h"
#include "codes/inductor.h"
#include "codes/resistors.h"

#include <gtest/gtest.h>

namespace tavrix::codes::test {
namespace {

struct PageTable {
    const char *name;
    const PageCode *page;
    std::vector<std::size_t> listSizes;
    std::string initialLine;
    bool formItems = false; // the lists are the form's own
};
std::ostream &operator<<(std::ostream &out, const PageTable &p) {
    return out << p.name;
}

class Pages : public testing::TestWithParam<PageTable> {};

TEST_P(Pages, ListsFitTheirTables) {
    const PageTable &expected = GetParam();
    ASSERT_EQ(expected.page->bands.size(), expected.listSizes.size());
    for (std::size_t band = 0; band < expected.listSizes.size(); ++band) {
        const BandList &list = expected.page->bands[band];
        EXPECT_EQ(list.items.size(), expected.formItems ? 0 : expected.listSizes[band])
            << "band " << band + 1;
        for (const BandItem &item : list.items) {
            EXPECT_LT(int(item.colour), ColourCount);
        }
        EXPECT_LT(std::size_t(list.initialSelection), expected.listSizes[band]);
    }
}

// Every last item of every list decodes without reading past a table.
TEST_P(Pages, InitialAndLastItemsDecode) {
    const PageTable &expected = GetParam();
    std::vector<int> initial, last;
    for (std::size_t band = 0; band < expected.listSizes.size(); ++band) {
        initial.push_back(expected.page->bands[band].initialSelection);
        last.push_back(int(expected.listSizes[band]) - 1);
    }
    EXPECT_EQ(DecodeLine(*expected.page, initial), expected.initialLine);
    EXPECT_FALSE(DecodeLine(*expected.page, last).empty());
}

INSTANTIATE_TEST_SUITE_P(
    All, Pages,
    testing::Values(PageTable{"R1", &R1Page, {10, 10, 12}, "  0.10 ohm +/- 20 %"},
                    PageTable{"R2", &R2Page, {10, 10, 12, 8}, "  0.10 ohm +/- 10%"},
                    PageTable{"R3", &R3Page, {10, 10, 10, 12, 8}, "  1.00 ohm +/- 10%"},
                    PageTable{"R4", &R4Page, {10, 10, 10, 12, 8, 4}, "  1.00 ohm +/- 10% 100ppm"},
                    PageTable{"C1", &C1Page, {7, 10, 10}, " 10.00 pF"},
                    PageTable{"C2", &C2Page, {12, 10, 10, 7, 7}, " 10.00 pF 2% TC: 0"},
                    PageTable{"C3", &C3Page, {10, 10, 12, 11, 11}, "  0.10 pF 20% 2000V"},
                    PageTable{"C4", &C4Page, {10, 10, 5, 7}, " 10.00 uF 10V"},
                    PageTable{"C5", &C5Page, {10, 10, 10, 8}, "  0.00 pF +/- 0.25 pF", true},
                    PageTable{"D1", &D1Page, {10, 10, 10}, "1N10"},
                    PageTable{"D2", &D2Page, {10, 10, 10, 10}, "1N100"},
                    PageTable{"D3", &D3Page, {10, 10, 10, 10, 10}, "1N1000"},
                    PageTable{"L", &LPage, {10, 10, 7, 8}, "  0.10 uH +/- 20%"}),
    [](const testing::TestParamInfo<PageTable> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrix::codes::test
