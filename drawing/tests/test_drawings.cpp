/*
 * Checks the recoloured drawings against values typed out here: fills, gradient stops, Lab
 * coordinates and the ground under each band. The helpers search the SVG text on their own, and
 * distances come from the reference table, so an error in the drawing code's search or colour
 * arithmetic is not repeated in the check. A fixture taking a page index runs the per-page tests;
 * the plain tests after it pin single selections, printed digits, the Lab conversion and input out
 * of range. A new band colour needs rows in the tables here too.
 */
#include "drawing/colours.h"
#include "drawing/drawings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
    // Moves on by one character after each hit, so overlapping matches would count as well.
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1))
        ++count;
    return count;
}

// The tag of the element with the id, from '<' to '>'.
std::string Tag(const std::string &svg, std::string_view id) {
    // An unknown id gives an empty tag, in which Attribute then finds nothing; a check for a fill
    // fails rather than reading another element.
    const std::size_t at = svg.find(" id=\"" + std::string(id) + "\"");
    if (at == std::string::npos)
        return {};
    const std::size_t start = svg.rfind('<', at);
    // Includes the closing bracket, so the position of the tag plus its size is where the
    // element's content starts; the printed digits test relies on this.
    return svg.substr(start, svg.find('>', at) + 1 - start);
}

// The attribute's value in the tag; nothing when the tag has none.
std::optional<std::string> Attribute(const std::string &tag, std::string_view name) {
    // The leading space keeps a search for "x" or "width" from ending up inside a longer attribute
    // name.
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t from = at + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

std::vector<std::string_view> Ids(const drawing::BandPlace &place) {
    std::vector<std::string_view> ids;
    // One id for most kinds of page, two for C2, where each band shows on the tube and again as a
    // dot on the bead.
    for (std::string_view id : {place.id, place.alsoId})
        if (!id.empty())
            ids.push_back(id);
    return ids;
}

// What each colour must look like, typed from the look chosen for the
// drawings. Metals by their gradient.
struct Expected {
    // The exact attribute text. The two gradient fields stay null for a flat colour, and the tests
    // use that to skip the gradient checks.
    const char *fill;
    const char *gradientTop = nullptr;
    const char *gradientBottom = nullptr;
};
// The numbers in metal10 and metal11 are the enum values of Silver and Gold, so reordering
// codes::Colour shows up here. NoColour and NoBand have no row: at() would throw for them, and the
// tests must sort them out first.
const std::map<codes::Colour, Expected> Look{
    {codes::Black, {"#000000"}},
    {codes::Brown, {"#7a3b0c"}},
    {codes::Red, {"#e0201b"}},
    {codes::Orange, {"#ff8c00"}},
    {codes::Yellow, {"#ffe600"}},
    {codes::Green, {"#1fa33a"}},
    {codes::Blue, {"#1e5bd8"}},
    {codes::Viola, {"#8b3fd9"}},
    {codes::Gray, {"#8c8c8c"}},
    {codes::White, {"#ffffff"}},
    {codes::Silver, {"url(#metal10)", "#dcdcdc", "#8a8a8a"}},
    {codes::Gold, {"url(#metal11)", "#f6d87a", "#a87a10"}},
    {codes::Pink, {"#ff8fc0"}},
};

// CIELAB (D65) of every colour the drawings fill a band, a body or an
// outline with, from the sRGB values by the CIE formulas.
struct LabValue {
    double lightness, a, b;
};
// Keyed by the lower-case text that stands in the SVG, because Distance looks colours up just as
// Shades reads them. Besides the band colours it holds the bodies, the label and the plate.
const std::map<std::string, LabValue> ReferenceLab{
    {"#000000", {0.00, 0.00, 0.00}},     {"#7a3b0c", {32.47, 24.41, 38.48}},
    {"#e0201b", {48.22, 69.07, 52.72}},  {"#ff8c00", {69.49, 36.83, 75.49}},
    {"#ffe600", {90.71, -9.43, 89.82}},  {"#1fa33a", {58.78, -55.62, 43.75}},
    {"#1e5bd8", {42.33, 28.44, -69.14}}, {"#8b3fd9", {44.31, 60.17, -66.16}},
    {"#8c8c8c", {58.25, 0.00, 0.00}},    {"#ffffff", {100.00, 0.00, 0.00}},
    {"#dcdcdc", {87.76, 0.00, 0.00}},    {"#8a8a8a", {57.48, 0.00, 0.00}},
    {"#f6d87a", {87.05, -1.25, 49.80}},  {"#a87a10", {54.33, 9.36, 57.24}},
    {"#ff8fc0", {72.70, 47.95, -6.63}},  {"#22c4fa", {74.01, -20.77, -37.56}},
    {"#808080", {53.59, 0.00, 0.00}},    {"#3aa655", {60.63, -48.47, 32.98}},
    {"#8b4513", {37.47, 26.44, 40.98}},  {"#f3e6c4", {91.52, -0.96, 18.18}},
    {"#f4f4f4", {96.19, 0.00, 0.00}},
};

// At real size a band a few pixels wide is lost on a ground closer than this.
constexpr double Apart = 25;

double Distance(const std::string &one, const std::string &other) {
    const auto p = ReferenceLab.find(one);
    const auto q = ReferenceLab.find(other);
    if (p == ReferenceLab.end() || q == ReferenceLab.end()) {
        // Fails the test but lets it run on; the 0 returned then reads as "too close", so an
        // unknown colour cannot pass for a distinct one.
        ADD_FAILURE() << "no reference for " << one << " or " << other;
        return 0;
    }
    return std::hypot(p->second.lightness - q->second.lightness, p->second.a - q->second.a,
                      p->second.b - q->second.b);
}

double Distance(const std::vector<std::string> &one, const std::vector<std::string> &other) {
    // The closest pair decides, since a metal is lost as soon as one of its shades is. An empty
    // list would leave the 1000, so callers rule that out beforehand.
    double least = 1000;
    for (const std::string &a : one)
        for (const std::string &b : other)
            least = std::min(least, Distance(a, b));
    return least;
}

// The colours the element is filled with in the drawing: its fill, or its
// gradient's stops; nothing when it is not drawn.
std::vector<std::string> Shades(const std::string &svg, std::string_view id) {
    const std::string tag = Tag(svg, id);
    const std::optional<std::string> fill = Attribute(tag, "fill");
    // An empty result means that nothing is drawn; the stand-out test skips such a band, and also
    // a band whose ground band is empty.
    if (!fill || Attribute(tag, "visibility") == "hidden")
        return {};
    if (fill->rfind("url(#", 0) != 0)
        return {*fill};
    // Drops the five characters before the id and the bracket after it: "url(#metal10)" has 13,
    // and 7 from position 5 give "metal10".
    const std::string gradient = fill->substr(5, fill->size() - 6);
    const std::size_t from = svg.find("<linearGradient id=\"" + gradient + "\"");
    const std::size_t to = svg.find("</linearGradient>", from);
    std::vector<std::string> stops;
    const std::string key = "stop-color=\"";
    // A search that finds nothing returns npos, the largest value, which ends the loop too. A
    // metal gives three stops, the top colour twice, and the repeat does not change the least
    // distance.
    for (std::size_t at = svg.find(key, from); at < to; at = svg.find(key, at + 1))
        stops.push_back(svg.substr(at + key.size(), 7));
    return stops;
}

// What each band lies on, by page and element: a body's colour as drawn,
// another band, or the plate the picture is drawn on.
const std::map<std::string, std::map<std::string, std::string>> Grounds{
    {"R1", {{"band1", "#22c4fa"}, {"band2", "#22c4fa"}, {"band3", "#22c4fa"}}},
    {"R2",
     {{"band1", "#22c4fa"}, {"band2", "#22c4fa"}, {"band3", "#22c4fa"}, {"band4", "#22c4fa"}}},
    {"R3",
     {{"band1", "#22c4fa"},
      {"band2", "#22c4fa"},
      {"band3", "#22c4fa"},
      {"band4", "#22c4fa"},
      {"band5", "#22c4fa"}}},
    {"R4",
     {{"band1", "#22c4fa"},
      {"band2", "#22c4fa"},
      {"band3", "#22c4fa"},
      {"band4", "#22c4fa"},
      {"band5", "#22c4fa"},
      {"band6", "#22c4fa"}}},
    {"C1", {{"band1", "#f4f4f4"}, {"band2", "band1"}, {"band3", "band1"}}},
    {"C2",
     {{"band1", "#3aa655"},
      {"band2", "#3aa655"},
      {"band3", "#3aa655"},
      {"band4", "#3aa655"},
      {"band5", "#3aa655"},
      {"dot1", "#8b4513"},
      {"dot2", "#8b4513"},
      {"dot3", "#8b4513"},
      {"dot4", "#8b4513"},
      {"dot5", "#8b4513"}}},
    {"C3",
     {{"band1", "#f3e6c4"},
      {"band2", "#f3e6c4"},
      {"band3", "#f3e6c4"},
      {"band4", "#8b4513"},
      {"band5", "#8b4513"}}},
    {"C4", {{"band1", "band2"}, {"band2", "band1"}, {"band3", "band2"}, {"band4", "band2"}}},
    {"D1", {{"band1", "#808080"}, {"band2", "#808080"}, {"band3", "#808080"}}},
    {"D2",
     {{"band1", "#808080"}, {"band2", "#808080"}, {"band3", "#808080"}, {"band4", "#808080"}}},
    {"D3",
     {{"band1", "#808080"},
      {"band2", "#808080"},
      {"band3", "#808080"},
      {"band4", "#808080"},
      {"band5", "#808080"}}},
    {"L", {{"band1", "#22c4fa"}, {"band2", "#22c4fa"}, {"band3", "#22c4fa"}, {"band4", "#22c4fa"}}},
};

// The band of the element "bandN", counted from 0.
std::size_t BandOf(std::string_view id) {
    // Uses the last character alone, so "dot3" gives 2 just as "band3" does. It holds for a single
    // digit from 1 to 9.
    return std::size_t(id.back() - '1');
}

class PageDrawing : public testing::TestWithParam<std::size_t> {};

// The drawing code takes the first element with an id and quietly does nothing when there is none,
// so a missing or doubled id has to be caught here.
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
            // Index 0 is a valid item in each band, so just the band under test varies.
            std::vector<int> selection(bands.size(), 0);
            selection[band] = int(item);
            const std::string svg = Svg(page, selection);
            const codes::Colour colour = bands[band].items[item].colour;
            for (std::string_view id : Ids(Drawings[page].bands[band])) {
                const std::string tag = Tag(svg, id);
                SCOPED_TRACE(std::string(codes::Pages[page].caption) + " band " +
                             std::to_string(band + 1) + " item " + std::to_string(item) + ": " +
                             tag);
                // These two have no row in Look, so they must leave the loop before the lookup
                // below.
                if (colour == codes::NoBand || colour == codes::NoColour) {
                    EXPECT_EQ(Attribute(tag, "visibility"), "hidden");
                    continue;
                }
                const Expected &look = Look.at(colour);
                EXPECT_EQ(Attribute(tag, "fill"), look.fill);
                // The band must not carry the attribute at all, which also shows that the source
                // drawing does not hide it.
                EXPECT_EQ(Attribute(tag, "visibility"), std::nullopt);
                if (look.gradientTop) {
                    // Cuts the seven characters of the id out of the fill and looks up the element
                    // of that id, to prove that the reference leads to a real gradient.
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

// Every colour of every band on what it lies on: where the two are too
// close, an outline that stands out from both. A band on another band is
// tried on each colour of that one.
TEST_P(PageDrawing, EveryBandStandsOutFromWhatItLiesOn) {
    const std::size_t page = GetParam();
    if (!Drawings[page].printed.empty())
        GTEST_SKIP() << "printed digits";
    // Looked up by caption, so a colour page without a row here throws and fails.
    const auto grounds = Grounds.at(std::string(codes::Pages[page].caption));
    const auto bands = codes::Pages[page].code->bands;
    std::size_t checked = 0;
    for (const auto &[id, ground] : grounds) {
        const std::size_t band = BandOf(id);
        const bool onBand = ground.rfind("band", 0) == 0;
        // With a fixed ground there is no second band to vary; pointing at the band itself keeps
        // the index valid.
        const std::size_t groundBand = onBand ? BandOf(ground) : band;
        for (std::size_t item = 0; item < bands[band].items.size(); ++item)
            for (std::size_t under = 0; under < (onBand ? bands[groundBand].items.size() : 1);
                 ++under) {
                std::vector<int> selection(bands.size(), 0);
                // The order matters: on a fixed ground both lines write the same entry, first 0
                // and then the item, and the item must win.
                selection[groundBand] = int(under);
                selection[band] = int(item);
                const std::string svg = Svg(page, selection);
                const std::vector<std::string> shades = Shades(svg, id);
                if (shades.empty())
                    continue; // no band
                const std::vector<std::string> beneath =
                    onBand ? Shades(svg, ground) : std::vector<std::string>{ground};
                // The band below is not drawn with this item, so there is no colour to compare
                // with.
                if (beneath.empty())
                    continue;
                ++checked;
                const std::string tag = Tag(svg, id);
                std::string trace(codes::Pages[page].caption);
                trace += " " + id + " item " + std::to_string(item) + " on " + beneath.front();
                trace += ": " + tag;
                SCOPED_TRACE(trace);
                // Far enough apart to need no outline; whether one is there all the same is not
                // checked.
                if (Distance(shades, beneath) >= Apart)
                    continue;
                const std::optional<std::string> stroke = Attribute(tag, "stroke");
                // Must be an ASSERT, as the stroke is dereferenced further down.
                ASSERT_TRUE(stroke.has_value()) << "lost on its ground, and no outline";
                // A missing width counts as 0 and fails, so the stroke colour alone is not enough.
                EXPECT_GE(std::atof(Attribute(tag, "stroke-width").value_or("0").c_str()), 1.0);
                EXPECT_GE(Distance({*stroke}, shades), Apart);
                // An outline near the ground's colour would only make the band look larger, so it
                // has to differ from both sides.
                EXPECT_GE(Distance({*stroke}, beneath), Apart);
            }
    }
    // Guards against a pass in which each combination was skipped and nothing was compared.
    EXPECT_GT(checked, 0u);
}

std::string Caption(const testing::TestParamInfo<std::size_t> &info) {
    // Becomes part of the test's name, so captions must be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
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
    // Silver is not chosen, so its gradient must not be defined.
    EXPECT_EQ(Count(svg, "<linearGradient id=\"metal10\""), 0u);
    EXPECT_LT(svg.find("id=\"metal11\""), svg.find("</defs>"));
}

TEST(Drawing, OneGradientForTwoGoldBands) {
    // R4: the multiplier and the tolerance both gold
    const std::string svg = Svg(3, std::vector{1, 0, 0, 1, 1, 0});
    EXPECT_EQ(Count(svg, "<linearGradient id=\"metal11\""), 1u);
    // Both bands refer to the one definition; a second one would repeat its id.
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
    EXPECT_EQ(Attribute(Tag(svg, "tubecolour"), "fill"), "#3aa655");
}

// Told apart at a glance: white's one colour against silver's sheen.
TEST(Drawing, SilverIsNotWhite) {
    const Expected &silver = Look.at(codes::Silver);
    const std::string white = Look.at(codes::White).fill;
    const LabValue top = ReferenceLab.at(silver.gradientTop);
    const LabValue bottom = ReferenceLab.at(silver.gradientBottom);
    const LabValue &paper = ReferenceLab.at(white);
    // Silver is judged by the middle of its gradient: lightness (87.76 + 57.48) / 2 = 72.62 lies
    // 27.38 below white. Its top alone is only 12.24 away, hence the lower limit of 10 below.
    const double mean =
        std::hypot((top.lightness + bottom.lightness) / 2 - paper.lightness,
                   (top.a + bottom.a) / 2 - paper.a, (top.b + bottom.b) / 2 - paper.b);
    EXPECT_GE(mean, Apart);
    EXPECT_GE(Distance(silver.gradientTop, white), 10);
}

TEST(Drawing, LabAsTheReference) {
    for (const auto &[hex, lab] : ReferenceLab) {
        const drawing::Lab got =
            drawing::ToLab(std::uint32_t(std::strtoul(hex.c_str() + 1, nullptr, 16)));
        // The table is rounded to two decimals, so a closer tolerance could fail on rounding
        // alone.
        EXPECT_NEAR(got.lightness, lab.lightness, 0.01) << hex;
        EXPECT_NEAR(got.a, lab.a, 0.01) << hex;
        EXPECT_NEAR(got.b, lab.b, 0.01) << hex;
    }
    // Gray on the diode's gray body, C2's green on its green tube.
    EXPECT_NEAR(drawing::DeltaE(0x8c8c8c, 0x808080), 4.66, 0.01);
    // Both pairs lie well under 25, so they are cases where an outline is needed.
    EXPECT_NEAR(drawing::DeltaE(0x1fa33a, 0x3aa655), 13.05, 0.01);
}

// C5 shows the digits and the letter chosen.
TEST(Drawing, PrintedDigitsShowTheChoice) {
    // C5 names no band elements, so it counts as live only through its printed text.
    EXPECT_TRUE(drawing::IsLive(8));
    const std::string svg = Svg(8, std::vector{1, 0, 4, 5});
    EXPECT_NE(svg.find(" id=\"code\""), std::string::npos);
    const std::string tag = Tag(svg, "code");
    // Five characters, to take in the bracket of the closing tag: this proves that nothing of the
    // drawing's own text is left behind the code.
    EXPECT_EQ(svg.substr(svg.find(tag) + tag.size(), 5), "104K<");
    const std::string other = Svg(8, std::vector{4, 7, 2, 7});
    EXPECT_EQ(other.substr(other.find(Tag(other, "code")) + Tag(other, "code").size(), 5), "472Z<");
    EXPECT_EQ(drawing::PrintedCode(8, std::vector{2, 2, 3, 4}), "223J");
    // A colour page has no printed element, so the valid selection gives no text.
    EXPECT_EQ(drawing::PrintedCode(0, std::vector{2, 2, 3}), "");
}

// Each diode drawing marks its cathode end with a stripe before band 1.
TEST(Drawing, DiodesShowTheCathode) {
    // Indexes 9 to 11 are D1 to D3 in Drawings.
    for (std::size_t page : {9u, 10u, 11u}) {
        const std::string svg(drawing::SourceSvg(page));
        // Compared character by character, so even reordering the attributes in the picture breaks
        // the match.
        const std::string stripe =
            "<rect x=\"69\" y=\"18\" width=\"3\" height=\"13\" fill=\"#f1f1f1\"/>";
        const std::size_t at = svg.find(stripe);
        ASSERT_NE(at, std::string::npos) << codes::Pages[page].caption;
        EXPECT_LT(at, svg.find(" id=\"band1\"")) << codes::Pages[page].caption;
        const std::string band1 = Tag(svg, "band1");
        // The stripe ends at 69 + 3 = 72; band 1 has to begin beyond that.
        EXPECT_GT(std::atof(Attribute(band1, "x").value_or("0").c_str()), 69 + 3)
            << codes::Pages[page].caption;
    }
}

TEST(Drawing, ItemOutsideTheListIsNotDrawn) {
    // Two ways to have no item at once: 99 lies past the second band's list, and the third band
    // has no entry at all.
    const std::string svg = Svg(0, std::vector{1, 99});
    EXPECT_EQ(Attribute(Tag(svg, "band1"), "fill"), "#7a3b0c");
    EXPECT_EQ(Attribute(Tag(svg, "band2"), "visibility"), "hidden");
    EXPECT_EQ(Attribute(Tag(svg, "band3"), "visibility"), "hidden");
    // A page past the table gives an empty string and reads no row.
    EXPECT_TRUE(Svg(99, std::vector{1}).empty());
}

TEST(Drawing, ByPageInfo) {
    // Index 12 is the page L, the last one, so a PageInfo whose id did not match its position
    // would show here.
    EXPECT_EQ(Svg(codes::Pages[12], std::vector{2, 7, 3, 2}), Svg(12, std::vector{2, 7, 3, 2}));
}

TEST(Drawing, MetalsOnlyShade) {
    // Goes over the whole table, so the rows that are not drawn are covered too: their top and
    // bottom are both 0, which counts as flat.
    for (const drawing::ColourLook &look : drawing::Looks)
        EXPECT_EQ(drawing::IsMetal(look),
                  look.colour == codes::Silver || look.colour == codes::Gold)
            << int(look.colour);
}

} // namespace
