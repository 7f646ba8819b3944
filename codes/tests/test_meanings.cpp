// What the items of the band lists mean, as the drop-down lists show it.
#include "codes/capacitors.h"
#include "codes/diodes.h"
#include "codes/inductor.h"
#include "codes/resistors.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrix::codes::test {
namespace {

// Both indices count from zero, and an item index counts within its own band's list. Red is
// therefore item 2 among the R1 digits but item 4 among the R1 multipliers, where silver and gold
// come before black.
struct MeaningCase {
    const char *name;
    const PageCode *page;
    std::size_t band;
    std::size_t item;
    const char *text; // UTF-8
};
// gtest prints a failing case's parameter with this operator, so the message shows the name and
// not a dump of the struct's bytes.
std::ostream &operator<<(std::ostream &out, const MeaningCase &c) {
    return out << c.name;
}

class Meanings : public testing::TestWithParam<MeaningCase> {};
TEST_P(Meanings, DisplayText) {
    const MeaningCase &c = GetParam();
    EXPECT_EQ(MeaningText(c.page->bands[c.band], c.item), c.text);
}
INSTANTIATE_TEST_SUITE_P(
    Items, Meanings,
    testing::Values(MeaningCase{"R1 red digit", &R1Page, 0, 2, "2"},
                    MeaningCase{"R1 red multiplier", &R1Page, 2, 4, "\u00d7100"},
                    MeaningCase{"R1 silver multiplier", &R1Page, 2, 0, "\u00d70.01"},
                    MeaningCase{"R1 gold multiplier", &R1Page, 2, 1, "\u00d70.1"},
                    MeaningCase{"R1 black multiplier", &R1Page, 2, 2, "\u00d71"},
                    MeaningCase{"R1 white multiplier", &R1Page, 2, 11, "\u00d71000000000"},
                    MeaningCase{"R2 red tolerance", &R2Page, 3, 3, "\u00b12%"},
                    MeaningCase{"R4 yellow coefficient", &R4Page, 5, 3, "25 ppm"},
                    MeaningCase{"C1 gray multiplier", &C1Page, 0, 5, "\u00d70.01"},
                    MeaningCase{"C2 no band coefficient", &C2Page, 0, 10, "+500 ppm"},
                    MeaningCase{"C2 black tolerance", &C2Page, 4, 0,
                                "\u00b120% (\u226410 pF: \u00b12%)"},
                    MeaningCase{"C2 gray tolerance", &C2Page, 4, 5, "- (\u226410 pF: \u00b10.25%)"},
                    MeaningCase{"C3 gold voltage", &C3Page, 4, 0, "2000 V"},
                    MeaningCase{"C4 pink voltage", &C4Page, 3, 6, "35 V"},
                    MeaningCase{"C4 white multiplier", &C4Page, 2, 4, "\u00d70.1"},
                    MeaningCase{"C5 digit 7", &C5Page, 1, 7, "7"},
                    MeaningCase{"C5 power 3", &C5Page, 2, 3, "\u00d71000"},
                    MeaningCase{"C5 letter C", &C5Page, 3, 0, "\u00b10.25 pF"},
                    MeaningCase{"C5 letter J", &C5Page, 3, 4, "\u00b15%"},
                    MeaningCase{"C5 letter Z", &C5Page, 3, 7, "-20% +80%"},
                    MeaningCase{"D1 white suffix", &D1Page, 2, 8, "J"},
                    MeaningCase{"D1 no band suffix", &D1Page, 2, 9, ""},
                    MeaningCase{"L no band tolerance", &LPage, 3, 0, "\u00b120%"}),
    [](const testing::TestParamInfo<MeaningCase> &info) {
        // gtest accepts only letters, digits and underscores in a test name, and no duplicates
        // within a suite. "R1 red digit" becomes R1_red_digit; two names that differ only in a
        // blank or a sign would collide.
        std::string name = info.param.name;
        // A plain char can be negative, for which isalnum is undefined, hence the cast.
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace tavrix::codes::test
