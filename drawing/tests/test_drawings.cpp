#include "drawing/colours.h"
#include "drawing/drawings.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tavrix;
using drawing::Drawings;
using drawing::Svg;

std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1))
        ++count;
    return count;
}

// The tag of the element with the id, from '<' to '>'.
std::string Tag(const std::string &svg, std::string_view id) {
    const std::size_t at = svg.find(" id=\"" + std::string(id) + "\"");
    if (at == std::string::npos)
        return {};
    const std::size_t start = svg.rfind('<', at);
    return svg.substr(start, svg.find('>', at) + 1 - start);
}

// The attribute's value in the tag; nothing when the tag has none.
std::optional<std::string> Attribute(const std::string &tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t from = at + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

std::vector<std::string_view> Ids(const drawing::BandPlace &place) {
    std::vector<std::string_view> ids;
    for (std::string_view id : {place.id, place.alsoId})
        if (!id.empty())
            ids.push_back(id);
    return ids;
}

// What each colour must look like, typed from the look chosen for the
// drawings: the fill, and an outline or not. Metals by their gradient.
struct Expected {
    const char *fill;
    bool outlined;
    const char *gradientTop = nullptr;
    const char *gradientBottom = nullptr;
};
const std::map<codes::Colour, Expected> Look{
    {codes::Black, {"#000000", true}},
    {codes::Brown, {"#7a3b0c", false}},
    {codes::Red, {"#e0201b", false}},
    {codes::Orange, {"#ff8c00", false}},
    {codes::Yellow, {"#ffe600", false}},
    {codes::Green, {"#1fa33a", false}},
    {codes::Blue, {"#1e5bd8", false}},
    {codes::Viola, {"#8b3fd9", false}},
    {codes::Gray, {"#8c8c8c", false}},
    {codes::White, {"#ffffff", true}},
    {codes::Silver, {"url(#metal10)", false, "#f2f2f2", "#a6a6a6"}},
    {codes::Gold, {"url(#metal11)", false, "#f6d87a", "#a87a10"}},
    {codes::Pink, {"#ff8fc0", false}},
};

class PageDrawing : public testing::TestWithParam<std::size_t> {};

TEST_P(PageDrawing, HasOneElementPerPlace) {
    const std::size_t page = GetParam();
    const std::string_view svg = drawing::SourceSvg(page);
    ASSERT_FALSE(svg.empty());
    for (const drawing::BandPlace &place : Drawings[page].bands)
        for (std::string_view id : Ids(place))
            EXPECT_EQ(Count(svg, " id=\"" + std::string(id) + "\""), 1u) << id;
}

// Every item of every band, each with the other bands at their first item.
TEST_P(PageDrawing, EveryItemShowsItsColour) {
    const std::size_t page = GetParam();
    if (!drawing::IsLive(page))
        GTEST_SKIP() << "printed digits: the picture stays";
    const auto bands = codes::Pages[page].code->bands;
    for (std::size_t band = 0; band < bands.size(); ++band)
        for (std::size_t item = 0; item < bands[band].items.size(); ++item) {
            std::vector<int> selection(bands.size(), 0);
            selection[band] = int(item);
            const std::string svg = Svg(page, selection);
            const codes::Colour colour = bands[band].items[item].colour;
            for (std::string_view id : Ids(Drawings[page].bands[band])) {
                const std::string tag = Tag(svg, id);
                SCOPED_TRACE(std::string(codes::Pages[page].caption) + " band " +
                             std::to_string(band + 1) + " item " + std::to_string(item) + ": " +
                             tag);
                if (colour == codes::NoBand || colour == codes::NoColour) {
                    EXPECT_EQ(Attribute(tag, "visibility"), "hidden");
                    continue;
                }
                const Expected &look = Look.at(colour);
                EXPECT_EQ(Attribute(tag, "fill"), look.fill);
                EXPECT_EQ(Attribute(tag, "visibility"), std::nullopt);
                if (look.outlined) {
                    EXPECT_EQ(Attribute(tag, "stroke"), "#787878");
                    EXPECT_EQ(Attribute(tag, "stroke-width"), "0.6");
                }
                if (look.gradientTop) {
                    const std::string gradient = Tag(svg, std::string(look.fill).substr(5, 7));
                    EXPECT_NE(gradient.find("linearGradient"), std::string::npos);
                    EXPECT_NE(svg.find("stop-color=\"" + std::string(look.gradientTop)),
                              std::string::npos);
                    EXPECT_NE(svg.find("stop-color=\"" + std::string(look.gradientBottom)),
                              std::string::npos);
                }
            }
        }
}

std::string Caption(const testing::TestParamInfo<std::size_t> &info) {
    return std::string(codes::Pages[info.param].caption);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageDrawing, testing::Range<std::size_t>(0, Drawings.size()),
                         Caption);

TEST(Drawing, FourBandResistor) {
    // yellow, viola, red, gold
    const std::string svg = Svg(1, std::vector{4, 7, 4, 1});
    EXPECT_EQ(Attribute(Tag(svg, "band1"), "fill"), "#ffe600");
    EXPECT_EQ(Attribute(Tag(svg, "band2"), "fill"), "#8b3fd9");
    EXPECT_EQ(Attribute(Tag(svg, "band3"), "fill"), "#e0201b");
    EXPECT_EQ(Attribute(Tag(svg, "band4"), "fill"), "url(#metal11)");
    EXPECT_EQ(Count(svg, "<linearGradient id=\"metal11\""), 1u);
    EXPECT_EQ(Count(svg, "<linearGradient id=\"metal10\""), 0u);
    EXPECT_LT(svg.find("id=\"metal11\""), svg.find("</defs>"));
}

TEST(Drawing, OneGradientForTwoGoldBands) {
    // R4: the multiplier and the tolerance both gold
    const std::string svg = Svg(3, std::vector{1, 0, 0, 1, 1, 0});
    EXPECT_EQ(Count(svg, "<linearGradient id=\"metal11\""), 1u);
    EXPECT_EQ(Count(svg, "fill=\"url(#metal11)\""), 2u);
}

TEST(Drawing, NoBandLeavesTheBody) {
    // C2: no band at the temperature coefficient, on the tube and the bead
    const std::string svg = Svg(5, std::vector{10, 1, 0, 0, 0});
    EXPECT_EQ(Attribute(Tag(svg, "band1"), "visibility"), "hidden");
    EXPECT_EQ(Attribute(Tag(svg, "dot1"), "visibility"), "hidden");
    EXPECT_EQ(Attribute(Tag(svg, "band2"), "fill"), "#7a3b0c");
    EXPECT_EQ(Attribute(Tag(svg, "dot2"), "fill"), "#7a3b0c");
    // the body itself stays as drawn
    EXPECT_NE(svg.find("<use xlink:href=\"#tube\" fill=\"#3aa655\"/>"), std::string::npos);
}

TEST(Drawing, PrintedDigitsKeepTheirPicture) {
    EXPECT_FALSE(drawing::IsLive(8));
    EXPECT_EQ(Svg(8, std::vector{1, 0, 4, 2}), drawing::SourceSvg(8));
}

TEST(Drawing, ItemOutsideTheListIsNotDrawn) {
    const std::string svg = Svg(0, std::vector{1, 99});
    EXPECT_EQ(Attribute(Tag(svg, "band1"), "fill"), "#7a3b0c");
    EXPECT_EQ(Attribute(Tag(svg, "band2"), "visibility"), "hidden");
    EXPECT_EQ(Attribute(Tag(svg, "band3"), "visibility"), "hidden");
    EXPECT_TRUE(Svg(99, std::vector{1}).empty());
}

TEST(Drawing, ByPageInfo) {
    EXPECT_EQ(Svg(codes::Pages[12], std::vector{2, 7, 3, 2}), Svg(12, std::vector{2, 7, 3, 2}));
}

TEST(Drawing, MetalsOnlyShade) {
    for (const drawing::ColourLook &look : drawing::Looks)
        EXPECT_EQ(drawing::IsMetal(look),
                  look.colour == codes::Silver || look.colour == codes::Gold)
            << int(look.colour);
}

} // namespace
