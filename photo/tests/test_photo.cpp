// The reader on photos drawn here: every step of a reading checked against
// what was drawn, under light, blur, noise, turning and a busy picture.
#include "codes/pages.h"
#include "photo/bands.h"
#include "photo/photo.h"
#include "render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tavrix::photo::test {
namespace {

using namespace codes;

// A case's name as a test's: letters and digits kept, the rest '_'.
template <class Case> std::string CaseName(const testing::TestParamInfo<Case> &info) {
    // googletest takes letters, digits and underscores in these names and wants them unique within
    // a suite, so two cases must differ in more than punctuation. The cast matters because isalnum
    // is undefined for negative chars.
    std::string name;
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// The paints of the bodies and grounds, as 0xRRGGBB. Beige and Paper equal the defaults of Part
// and Scene.
constexpr std::uint32_t Beige = 0xd8c39a;
constexpr std::uint32_t MetalBlue = 0x6fa8dc;
constexpr std::uint32_t DarkBlue = 0x22427c;
constexpr std::uint32_t Paper = 0xf2f2f2;
constexpr std::uint32_t Slate = 0x303438;

// Four bands, the tolerance band apart; five for the precise parts.
std::vector<PaintedBand> FourBands(Colour a, Colour b, Colour c, Colour d) {
    // The gaps are 0.14, 0.14 and 0.32 of the body: the wide one marks the tolerance band, and so
    // the end to read from.
    return {{0.2, a}, {0.34, b}, {0.48, c}, {0.8, d}};
}
// Gaps of 0.12 three times, then 0.29 before the tolerance band.
std::vector<PaintedBand> FiveBands(Colour a, Colour b, Colour c, Colour d, Colour e) {
    return {{0.17, a}, {0.29, b}, {0.41, c}, {0.53, d}, {0.82, e}};
}

// One drawn picture and what the reader must make of it. The part to be found stands first in the
// scene, since EveryStep compares with parts.front().
struct PhotoCase {
    const char *name;
    Scene scene;
    // Handed to Read as it is; empty in the cases where the reader has to find the part unaided.
    std::optional<Hint> hint;
    const char *page; // the best candidate's
    // Compared character by character, with the leading spaces that pad the number.
    const char *line;
};

// googletest prints a failed case's parameter through this; without it the struct would appear as
// raw bytes.
std::ostream &operator<<(std::ostream &out, const PhotoCase &c) {
    return out << c.name;
}

// The width is 0.32 of the length, so the default body is 240 by 76.8 pixels. Positive degrees
// turn it clockwise in the picture, and the first band is painted near the left end before
// turning.
Part Lying(double x, double y, double degrees, std::uint32_t body, std::vector<PaintedBand> bands,
           double length = 240) {
    return {x, y, length, length * 0.32, degrees, body, std::move(bands)};
}

// The size, light, blur and noise stay at the defaults of Scene; the helpers below take the scene
// by value and return the changed copy, so they can be nested around this one.
Scene On(std::uint32_t ground, std::vector<Part> parts) {
    Scene scene;
    scene.ground = ground;
    scene.parts = std::move(parts);
    return scene;
}

// Parts already in the scene keep their pixel coordinates, so they must be given for the new size,
// not for the default 640 by 400.
Scene Sized(Scene scene, int width, int height) {
    scene.width = width;
    scene.height = height;
    return scene;
}

// The gains are for red, green and blue: 1.0, 0.88, 0.68 weakens blue most and makes a warm light.
// Gains above 1 can clip light areas to white.
Scene Lit(Scene scene, std::array<double, 3> light) {
    scene.light = light;
    return scene;
}

// blur is a radius, so 3 averages 7 pixels along a row and then 7 down a column; noise 12 shifts a
// channel by up to 12 levels either way.
Scene Blurred(Scene scene, int blur, int noise) {
    scene.blur = blur;
    scene.noise = noise;
    return scene;
}

// Yellow 4, Viola 7, Red times 100: 4700 ohm, with Gold for 5 %. Both parts must stand above
// Cases, which copies them while the file's constants are initialised in order.
const Part YellowVioletRedGold = Lying(320, 200, 0, Beige, FourBands(Yellow, Viola, Red, Gold));
// Brown 1, Black 0, Black 0, Red times 100: 10000 ohm, with the last Brown for 1 %.
const Part BrownBlackBlackRedBrown =
    Lying(320, 200, 0, MetalBlue, FiveBands(Brown, Black, Black, Red, Brown));

// The lamp mirrored along the whole body, across bands and paint alike.
Part Glaring(Part part, double strength, double at, double width) {
    // part is a copy, so the shared constants above can be passed in without being changed.
    part.glare = strength;
    part.glareAt = at;
    part.glareWidth = width;
    return part;
}

// Metal bands that mirror the lamp this many times more than paint.
Part Shiny(Part part, double shine) {
    part.metalShine = shine;
    return part;
}

// A close-up: the body across the whole frame and beyond, the bands painted
// at these columns of the picture.
Part CloseUp(const Scene &frame, double degrees, std::uint32_t body,
             const std::vector<std::pair<double, Colour>> &columns) {
    Part part;
    part.x = frame.width / 2.0;
    part.y = frame.height / 2.0;
    // At one and a half times the frame's width, centred, both ends lie outside the picture and
    // the leads with them. The width leaves ground visible above and below the body when it is not
    // turned.
    part.length = frame.width * 1.5;
    part.width = frame.height * 0.65;
    part.degrees = degrees;
    part.body = body;
    // Bands are as broad as 0.18 of the body's width, whatever its length. In a 640 by 200 frame
    // the body is 960 by 130, so a band covers 23.4 pixels, a share of 0.024.
    part.bandWidth = 0.18 * part.width / part.length;
    // A column becomes a share of the body: in a frame 640 wide, column 150 gives (150 - 320) /
    // 960 + 0.5 = 0.323. For a turned body the offset from the middle is measured along the axis,
    // so the band lands on that column only at 0 degrees.
    for (const auto &[column, colour] : columns)
        part.bands.push_back({(column - part.x) / part.length + 0.5, colour});
    return part;
}

// A close-up cut by the frame at its right end only, its left end at this
// column.
Scene CutAtOneEnd(Scene frame, double leftEnd, std::uint32_t body,
                  const std::vector<std::pair<double, Colour>> &columns) {
    // Called without bands because the shares depend on part.x, which the next line moves; bands
    // placed before the move would shift with the body.
    Part part = CloseUp(frame, 0, body, {});
    // For a left end at 60 in a frame 640 wide the length is 960, the middle 540 and the right end
    // 1020, well beyond the frame. Column 150 then gives a share of 0.094, and 60 + 0.094 * 960
    // leads back to 150.
    part.x = leftEnd + part.length / 2;
    for (const auto &[column, colour] : columns)
        part.bands.push_back({(column - part.x) / part.length + 0.5, colour});
    frame.parts = {part};
    return frame;
}

// A scene with its size set and no parts yet: CloseUp derives the body from the frame, so the size
// has to be known before the part is made.
Scene Framed(int width, int height, std::uint32_t ground) {
    Scene scene;
    scene.width = width;
    scene.height = height;
    scene.ground = ground;
    return scene;
}

// For a frame without a part of its own, as any parts already in it are replaced.
Scene CloseUpScene(Scene frame, double degrees, std::uint32_t body,
                   const std::vector<std::pair<double, Colour>> &columns) {
    frame.parts = {CloseUp(frame, degrees, body, columns)};
    return frame;
}

// The pictures are described here and rendered when their test runs. In the case of two parts the
// smaller one is listed first because the hint must select it. That hint is the drawn ends: half
// of 150 is 75, and 0.9397 and 0.3420 are the cosine and sine of 20 degrees. The next hint runs
// from x 440 to 200, against the order of the bands, and must give the same line.
const PhotoCase Cases[] = {
    {"four bands on paper", On(Paper, {YellowVioletRedGold}), {}, "R2", "  4.70 kohm +/- 5%"},
    {"five bands on a blue body",
     On(Paper, {BrownBlackBlackRedBrown}),
     {},
     "R3",
     " 10.00 kohm +/- 1%"},
    {"dark ground", On(Slate, {YellowVioletRedGold}), {}, "R2", "  4.70 kohm +/- 5%"},
    {"turned 30 degrees",
     On(Paper, {Lying(320, 200, 30, Beige, FourBands(Yellow, Viola, Red, Gold))}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    {"upside down",
     On(Slate, {Lying(320, 200, 180, Beige, FourBands(Yellow, Viola, Red, Gold))}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    {"steep",
     On(Paper, {Lying(320, 200, 105, MetalBlue, FiveBands(Brown, Black, Black, Red, Brown), 200)}),
     {},
     "R3",
     " 10.00 kohm +/- 1%"},
    {"warm light",
     Lit(On(Paper, {YellowVioletRedGold}), {1.0, 0.88, 0.68}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    {"cold light",
     Lit(On(Paper, {YellowVioletRedGold}), {0.78, 0.9, 1.0}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    // No white ground, and the glare clipped white: the body's own paint
    // sets the white balance.
    {"cold light, glare clipped",
     Lit(On(Slate, {YellowVioletRedGold}), {0.95, 1.2, 1.5}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    {"a blue body in warm light, glare clipped",
     Lit(On(Slate, {BrownBlackBlackRedBrown}), {1.5, 1.25, 0.9}),
     {},
     "R3",
     " 10.00 kohm +/- 1%"},
    {"underexposed, dark ground",
     Lit(On(Slate, {YellowVioletRedGold}), {0.3, 0.3, 0.3}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    {"blurred and noisy",
     Blurred(On(Paper, {BrownBlackBlackRedBrown}), 3, 12),
     {},
     "R3",
     " 10.00 kohm +/- 1%"},
    {"three bands",
     On(Paper, {Lying(320, 200, 0, Beige, {{0.25, Orange}, {0.4, Orange}, {0.55, Brown}})}),
     {},
     "R1",
     "330.00 ohm +/- 20 %"},
    {"green, silver and gold",
     On(Paper, {Lying(320, 200, 0, Beige, FourBands(Green, Blue, Silver, Gold))}),
     {},
     "R2",
     "  0.56 ohm +/- 5%"},
    // Two parts: the hint picks the one at its ends, whichever is larger.
    {"hint on the smaller part",
     On(Paper, {Lying(460, 290, 20, MetalBlue, FiveBands(Brown, Black, Black, Red, Brown), 150),
                Lying(200, 130, -10, Beige, FourBands(Yellow, Viola, Red, Gold), 220)}),
     Hint{{460 - 75 * 0.9397, 290 - 75 * 0.3420}, {460 + 75 * 0.9397, 290 + 75 * 0.3420}}, "R3",
     " 10.00 kohm +/- 1%"},
    {"hint from the last band's end", On(Slate, {YellowVioletRedGold}),
     Hint{{440, 200}, {200, 200}}, "R2", "  4.70 kohm +/- 5%"},

    // What real photos show and plain drawings miss.
    {"a strong glare stripe along the middle",
     On(Paper, {Glaring(YellowVioletRedGold, 0.85, -0.15, 0.12)}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    {"a wide glare stripe on a blue body",
     On(Paper, {Glaring(BrownBlackBlackRedBrown, 0.7, 0.1, 0.25)}),
     {},
     "R3",
     " 10.00 kohm +/- 1%"},
    {"a glare stripe on a dark blue body",
     On(Paper, {Glaring(Lying(320, 200, 0, DarkBlue, FiveBands(Brown, Black, Black, Red, Brown)),
                        0.8, -0.2, 0.1)}),
     {},
     "R3",
     " 10.00 kohm +/- 1%"},
    {"red and brown on a dark blue body",
     On(Paper, {Lying(320, 200, 0, DarkBlue, FiveBands(Brown, Black, Black, Red, Brown))}),
     {},
     "R3",
     " 10.00 kohm +/- 1%"},
    {"silver beside gray",
     On(Paper, {Shiny(Lying(320, 200, 0, Beige, FourBands(Brown, Gray, Silver, Gold)), 2)}),
     {},
     "R2",
     "  0.18 ohm +/- 5%"},
    {"silver beside gray under warm light",
     Lit(On(Paper, {Shiny(Lying(320, 200, 0, Beige, FourBands(Brown, Gray, Silver, Gold)), 2)}),
         {1.0, 0.88, 0.68}),
     {},
     "R2",
     "  0.18 ohm +/- 5%"},
    {"silver beside gray on a dark ground",
     On(Slate, {Shiny(Lying(320, 200, 0, Beige, FourBands(Gray, Red, Silver, Gold)), 2)}),
     {},
     "R2",
     "  0.82 ohm +/- 5%"},
    {"a narrow close-up",
     CloseUpScene(Framed(640, 130, Paper), 0, Beige,
                  {{140, Yellow}, {220, Viola}, {300, Red}, {480, Gold}}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    {"a close-up on a dark ground",
     CloseUpScene(Framed(560, 180, Slate), 0, Beige,
                  {{120, Green}, {190, Blue}, {260, Silver}, {420, Gold}}),
     {},
     "R2",
     "  0.56 ohm +/- 5%"},
    {"a close-up of a blue body",
     CloseUpScene(Framed(640, 200, Paper), 0, MetalBlue,
                  {{150, Orange}, {230, Orange}, {310, Black}, {390, Red}, {530, Red}}),
     {},
     "R3",
     " 33.00 kohm +/- 2%"},
    // A close-up turned in the hand: the body runs along its bands' axis,
    // not along the frame.
    {"a close-up turned 17 degrees",
     CloseUpScene(Framed(640, 240, Paper), 17, Beige,
                  {{170, Yellow}, {240, Viola}, {310, Red}, {460, Gold}}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    {"a close-up turned 163 degrees, blue body",
     CloseUpScene(Framed(640, 240, Paper), 163, MetalBlue,
                  {{190, Orange}, {250, Orange}, {310, Black}, {370, Red}, {480, Red}}),
     {},
     "R3",
     " 33.00 kohm +/- 2%"},
    {"a close-up cut at one end only",
     CutAtOneEnd(Framed(640, 200, Paper), 60, Beige,
                 {{150, Yellow}, {230, Viola}, {310, Red}, {470, Gold}}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    {"a blue close-up cut at one end only",
     CutAtOneEnd(Framed(560, 180, Paper), 90, MetalBlue,
                 {{170, Brown}, {240, Black}, {310, Black}, {380, Red}, {500, Brown}}),
     {},
     "R3",
     " 10.00 kohm +/- 1%"},
    {"a small part",
     On(Paper, {Lying(320, 200, 0, Beige, FourBands(Yellow, Viola, Red, Gold), 70)}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    // A part a few dozen pixels long: each band only two or three wide.
    {"a tiny part in a small picture",
     Sized(On(Paper, {Lying(120, 80, -30, Beige, FourBands(Yellow, Viola, Red, Gold), 34)}), 240,
           160),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
    // Slanting, the cells' centres fall unevenly along the axis.
    {"a small part at 45 degrees",
     On(Paper, {Lying(320, 200, 45, Beige, FourBands(Brown, Black, Orange, Gold), 60)}),
     {},
     "R2",
     " 10.00 kohm +/- 5%"},
    {"a small part at -38 degrees, dark ground",
     On(Slate, {Lying(320, 200, -38, MetalBlue, FiveBands(Brown, Black, Black, Red, Brown), 70)}),
     {},
     "R3",
     " 10.00 kohm +/- 1%"},
    {"a small part turned on a dark ground",
     On(Slate, {Lying(320, 200, 20, Beige, FourBands(Brown, Black, Red, Gold), 70)}),
     {},
     "R2",
     "  1.00 kohm +/- 5%"},
    {"half as bright",
     Lit(On(Paper, {YellowVioletRedGold}), {0.5, 0.5, 0.5}),
     {},
     "R2",
     "  4.70 kohm +/- 5%"},
};

// The fixture holds no state; it ties the suite to PhotoCase so that TEST_P can ask for its
// parameter.
class Reading : public testing::TestWithParam<PhotoCase> {};

// The body as the picture shows it: its axis from the end the first band is
// painted near, as far as the frame lets it be seen, in the drawing's own
// terms (along the axis from the middle, in pixels).
struct Seen {
    // The middle of the drawn body, which is not the middle of the visible stretch when the frame
    // cuts one end.
    Point middle;
    Point direction;
    // Signed distances from middle along direction, with from below to. A whole body 240 long has
    // -120 and 120; the one cut at its right end, with its left end at 60 and its middle at 540,
    // has -480 and 100.
    double from = 0;
    double to = 0;

    Point At(double along) const {
        return {middle.x + along * direction.x, middle.y + along * direction.y};
    }
    Point First() const { return At(from); }
    Point Last() const { return At(to); }
    double Length() const { return to - from; }
    // Where a band painted at this share of the drawn body lies on what is
    // seen of it.
    double Place(const Part &part, double painted) const {
        // Reader places are shares of the visible body, painted ones shares of the drawn body.
        // With from -480, to 100 and length 960, a band painted at 0.094 lies 90 pixels from the
        // visible start: 90 / 580 = 0.155. On a body wholly in the frame the two shares are equal.
        return ((painted - 0.5) * part.length - from) / Length();
    }
};

// Starts with the whole drawn body and narrows it once for the frame's left and right sides and
// once for top and bottom, so what remains is inside both. A body wholly in the frame passes
// through unchanged.
Seen SeenOf(const Part &part, const Scene &scene) {
    const double angle = part.degrees * 3.14159265358979323846 / 180;
    Seen seen{
        {part.x, part.y}, {std::cos(angle), std::sin(angle)}, -part.length / 2, part.length / 2};
    // Cut where the axis leaves the frame.
    auto clip = [&](double start, double step, double size) {
        // An axis parallel to this pair of sides does not cross them, so there is no distance to
        // divide out. The threshold also catches the tiny sine that 180 degrees leaves in floating
        // point.
        if (std::abs(step) < 1e-12)
            return;
        const double low = (0 - start) / step, high = (size - start) / step;
        // A negative step swaps the two crossings, hence the min and max. At 163 degrees in a
        // frame 640 wide, low is about 335 and high -335, and the body's -480 to 480 shrinks to
        // -335 to 335.
        seen.from = std::max(seen.from, std::min(low, high));
        seen.to = std::min(seen.to, std::max(low, high));
    };
    clip(part.x, seen.direction.x, scene.width);
    clip(part.y, seen.direction.y, scene.height);
    return seen;
}

// What the reader found, for the messages of a failed case: each band's
// place, colour and its three likeliest colours (codes::Colour's numbers).
std::string Described(const PhotoReading &reading) {
    // Copes with a reading that has no body, bands or candidates, since EveryStep builds this text
    // before it has checked for them.
    std::ostringstream out;
    out.precision(2);
    // fixed turns the precision into two decimals, and both settings last for the rest of the
    // stream.
    out << std::fixed << "read:";
    if (reading.body)
        out << " body L " << reading.body->colour.L << " a " << reading.body->colour.a << " b "
            << reading.body->colour.b << ";";
    for (const Band &band : reading.bands) {
        out << " band at " << band.place << " Lab " << band.measured.L << " " << band.measured.a
            << " " << band.measured.b << " glint " << band.glint << ":";
        // Fewer than three chances are printed as they are; the colours appear as numbers, the
        // same ones that the band comparison in EveryStep shows.
        for (std::size_t i = 0; i < band.chances.size() && i < 3; ++i)
            out << " " << int(band.chances[i].colour) << " " << band.chances[i].chance;
        out << ";";
    }
    if (!reading.candidates.empty())
        out << " best \"" << reading.candidates.front().line << "\"";
    return out.str();
}

// The distance in pixels, used to match a body's end with the nearer of two drawn ends.
double Apart(Point p, Point q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Renders the case, reads it, and then checks the body, the bands and the best candidate in that
// order. Later checks build on earlier ones: the body's ends decide which way the bands are
// counted, and that in turn decides the expected value of reversed. ASSERT stops the test where
// going on would use a missing body or index past the bands.
TEST_P(Reading, EveryStep) {
    const PhotoCase &c = GetParam();
    const std::vector<std::uint8_t> rgb = Render(c.scene);
    const Part &part = c.scene.parts.front();
    // Render packs its rows without padding, so the stride is three bytes times the width.
    const PhotoReading reading = Read(
        {rgb, c.scene.width, c.scene.height, std::ptrdiff_t(c.scene.width) * 3, PixelFormat::Rgb},
        c.hint);

    // Stays in force to the end of the test, so a failure further down carries the whole reading
    // with it.
    SCOPED_TRACE(Described(reading));

    // The body: its ends where they were drawn or the frame cuts it, in
    // either order.
    ASSERT_TRUE(reading.body);
    const Body &body = *reading.body;
    const Seen seen = SeenOf(part, c.scene);
    // The reader may report the body from either end. Whichever drawn end lies nearer to body.from
    // settles the direction, and the comparisons below are turned round accordingly.
    const bool fromFirst = Apart(body.from, seen.First()) < Apart(body.from, seen.Last());
    const Point first = fromFirst ? body.from : body.to, last = fromFirst ? body.to : body.from;
    // A share of the visible length, so small parts are held to fewer pixels: 19.2 for a body of
    // 240, 2.7 for one of 34.
    const double slack = 0.08 * seen.Length();
    EXPECT_LT(Apart(first, seen.First()), slack);
    EXPECT_LT(Apart(last, seen.Last()), slack);
    // Within a quarter of the drawn width, which is 19.2 pixels for the usual 76.8.
    EXPECT_NEAR(body.width, part.width, 0.25 * part.width);

    // Each band at its place, of its colour, first painted first.
    ASSERT_EQ(reading.bands.size(), part.bands.size());
    for (std::size_t i = 0; i < part.bands.size(); ++i) {
        // The i-th painted band counted from the body's far end when the reading starts there: of
        // four bands, painted band 0 is then found at index 3.
        const Band &band = reading.bands[fromFirst ? i : part.bands.size() - 1 - i];
        // Measured from the other end, a place turns into its complement: a band painted at 0.8 is
        // reported near 0.2.
        const double place = fromFirst ? band.place : 1 - band.place;
        // 0.03 is a quarter of the 0.12 between neighbours in FiveBands, so a band mistaken for
        // the next one cannot pass.
        EXPECT_NEAR(place, seen.Place(part, part.bands[i].place), 0.03) << "band " << i;
        // Compared as ints so that a failure prints the colour numbers Described uses.
        EXPECT_EQ(int(band.colour), int(part.bands[i].colour)) << "band " << i;
        // A floor for certainty: the right colour picked with hardly any lead over the others
        // still fails.
        EXPECT_GT(band.confidence, 0.35) << "band " << i;
    }

    // The best reading: the page's line, read from the first band's end.
    ASSERT_FALSE(reading.candidates.empty());
    const Candidate &best = reading.candidates.front();
    // best.page is an index into codes::Pages, whose caption is what the case names.
    EXPECT_EQ(Pages[best.page].caption, c.page);
    EXPECT_EQ(best.line, c.line);
    // A candidate is reversed when its line is read from body.to towards body.from. The expected
    // value therefore follows from where the reader put the ends, not from how the part was drawn.
    EXPECT_EQ(best.reversed, !fromFirst);
    // Low compared with the floor for a band, as candidates share their confidence: BestFirst
    // checks that their sum stays within 1.
    EXPECT_GT(best.confidence, 0.15);
    // Best first for the whole list; equal neighbours are allowed.
    for (std::size_t i = 1; i < reading.candidates.size(); ++i)
        EXPECT_LE(reading.candidates[i].confidence, reading.candidates[i - 1].confidence);
}

// Gives one test per case, under names such as Photos/Reading.EveryStep/upside_down.
INSTANTIATE_TEST_SUITE_P(Photos, Reading, testing::ValuesIn(Cases), CaseName<PhotoCase>);

// A band between brown and red gives both readings, near the top.
TEST(Ambiguous, BothColoursAreCandidates) {
    // The first band counts as Brown but is painted 0x9a4a35 in place of that colour's look. Read
    // as Brown the part is 1, 0, times 100 = 1.00 kohm; read as Red it is 2, 0, times 100 = 2.00
    // kohm.
    const Scene scene =
        On(Paper, {Lying(320, 200, 0, Beige,
                         {{0.2, Brown, 0x9a4a35}, {0.34, Black}, {0.48, Red}, {0.8, Gold}})});
    const std::vector<std::uint8_t> rgb = Render(scene);
    const PhotoReading reading =
        Read({rgb, scene.width, scene.height, std::ptrdiff_t(scene.width) * 3});
    // Three candidates are needed before the loop indexes them; going on with fewer would read
    // past the end.
    ASSERT_GE(reading.candidates.size(), 3u);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < 3; ++i)
        lines.push_back(reading.candidates[i].line);
    // Which of the two ranks higher is left open: both have to be among the first three, in any
    // order.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  1.00 kohm +/- 5%"), lines.end())
        << lines[0] << " / " << lines[1] << " / " << lines[2];
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  2.00 kohm +/- 5%"), lines.end());
}

// Without a white ground the body sets the exposure: a body of a known
// paint is shown lighter for a lighter paint, any other as light as bodies
// usually are.
struct ExposureCase {
    const char *name;
    std::uint32_t body;
    // One gain for red, green and blue alike, so the case changes the brightness and not the tint.
    double light;
    // The L expected of the reported body colour, on the 0 to 100 scale of Lab.
    double lightness;
};

std::ostream &operator<<(std::ostream &out, const ExposureCase &c) {
    return out << c.name;
}

class Exposure : public testing::TestWithParam<ExposureCase> {};

// Photographs a close-up on the dark ground and checks how light the reader reports the body. At
// gain 0.6 the beige red channel drops from 216 to about 130, yet the reported L must match the
// case and not the dimmed pixels.
TEST_P(Exposure, BodyAsLightAsItsPaint) {
    const ExposureCase &c = GetParam();
    const Scene scene = Lit(CloseUpScene(Framed(640, 200, Slate), 0, c.body,
                                         {{150, Yellow}, {230, Viola}, {310, Red}, {470, Gold}}),
                            {c.light, c.light, c.light});
    const std::vector<std::uint8_t> rgb = Render(scene);
    const PhotoReading reading =
        Read({rgb, scene.width, scene.height, std::ptrdiff_t(scene.width) * 3});
    ASSERT_TRUE(reading.body);
    // Half a unit of L, tight enough to tell the three expected values of 72.5, 69.25 and 70
    // apart.
    EXPECT_NEAR(reading.body->colour.L, c.lightness, 0.5);
}

// Beige and light blue are both dimmed to 0.6 and must still come out 3.25 apart, each at its own
// lightness. The dark blue one is lit fully and must be lifted to 70, far lighter than it is
// painted.
INSTANTIATE_TEST_SUITE_P(Bodies, Exposure,
                         testing::Values(ExposureCase{"beige, dim", Beige, 0.6, 72.5},
                                         ExposureCase{"light blue, dim", MetalBlue, 0.6, 69.25},
                                         ExposureCase{"dark blue, no known paint", DarkBlue, 1,
                                                      70}),
                         CaseName<ExposureCase>);

// Mirrored or turned half round, a part reads the same: the same line, and
// the body's ends where the drawn ends went.
struct SymmetryCase {
    // A picture and its line; the line is the same for the plain, the mirrored and the turned
    // picture, so one is enough.
    const char *name;
    Scene scene;
    const char *line;
};

std::ostream &operator<<(std::ostream &out, const SymmetryCase &c) {
    return out << c.name;
}

class Symmetry : public testing::TestWithParam<SymmetryCase> {};

// Each pixel moved to where mirroring left to right (and, for a half turn,
// top to bottom too) puts it.
std::vector<std::uint8_t> Flipped(const std::vector<std::uint8_t> &rgb, int width, int height,
                                  bool upsideDown) {
    std::vector<std::uint8_t> out(rgb.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int toY = upsideDown ? height - 1 - y : y;
            // Offsets of whole pixels: the three bytes are copied together, as reversing the bytes
            // of a row would swap red and blue.
            const auto from = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
            // In a row of four, column 0 goes to 3 and column 1 to 2. The mapping is one to one,
            // so no pixel of out keeps its initial zero.
            const auto to =
                (std::size_t(toY) * std::size_t(width) + std::size_t(width - 1 - x)) * 3;
            std::copy_n(rgb.begin() + std::ptrdiff_t(from), 3, out.begin() + std::ptrdiff_t(to));
        }
    return out;
}

// Reads the picture plain and then transformed, for the mirror and for the half turn. The plain
// reading is held to the same line and tolerances, so a failure there shows that the trouble is
// not in the symmetry.
TEST_P(Symmetry, MirroredAndTurnedReadTheSame) {
    const SymmetryCase &c = GetParam();
    const Scene &scene = c.scene;
    const Part &part = scene.parts.front();
    const std::vector<std::uint8_t> rgb = Render(scene);
    // The drawn body's ends.
    const double turn = part.degrees * 3.14159265358979323846 / 180;
    // The first end is the one the first band is painted near. The ends are taken uncut, so a case
    // for this test has to keep its body inside the frame.
    const Point ends[] = {
        {part.x - part.length / 2 * std::cos(turn), part.y - part.length / 2 * std::sin(turn)},
        {part.x + part.length / 2 * std::cos(turn), part.y + part.length / 2 * std::sin(turn)}};
    for (const bool upsideDown : {false, true}) {
        SCOPED_TRACE(upsideDown ? "turned half round" : "mirrored");
        // Points are continuous, with pixel x covering x to x + 1, so they mirror as width - x.
        // Flipped moves whole pixel indices and therefore uses width - 1 - x.
        auto moved = [&](Point p) {
            return Point{scene.width - p.x, upsideDown ? scene.height - p.y : p.y};
        };
        for (const bool flip : {false, true}) {
            const std::vector<std::uint8_t> pixels =
                flip ? Flipped(rgb, scene.width, scene.height, upsideDown) : rgb;
            const PhotoReading reading =
                Read({pixels, scene.width, scene.height, std::ptrdiff_t(scene.width) * 3});
            SCOPED_TRACE(Described(reading));
            ASSERT_TRUE(reading.body);
            ASSERT_FALSE(reading.candidates.empty());
            EXPECT_EQ(reading.candidates.front().line, c.line);
            // The drawn ends go through the same move as the pixels, so they still mark where the
            // first and the last band lie.
            const Point first = flip ? moved(ends[0]) : ends[0];
            const Point last = flip ? moved(ends[1]) : ends[1];
            const Body &body = *reading.body;
            // As in EveryStep, the reader may start from either end; the nearer one decides which
            // is compared with which.
            const bool fromFirst = Apart(body.from, first) < Apart(body.from, last);
            // A small part lies on few cells of the coarse grid.
            const double slack = 0.15 * part.length;
            // Looser than the 0.08 of EveryStep: a body of 60 pixels may be off by 9 at either
            // end.
            EXPECT_LT(Apart(fromFirst ? body.from : body.to, first), slack);
            EXPECT_LT(Apart(fromFirst ? body.to : body.from, last), slack);
            // The number of bands is enough here, since the line compared above already depends on
            // their colours and direction.
            EXPECT_EQ(reading.bands.size(), part.bands.size());
        }
    }
}

// Small parts with a band near the body's end, where rounding the body's
// ends to the coarse grid on one side only loses it.
const SymmetryCase SymmetryCases[] = {
    {"three bands, the first at the end",
     On(Paper, {Lying(300, 210, -40, Beige, {{0.07, Red}, {0.27, Viola}, {0.47, Red}}, 60)}),
     "  2.70 kohm +/- 20 %"},
    {"four bands, the last at the end",
     On(Paper, {Lying(330, 190, 25, Beige,
                      {{0.2, Yellow}, {0.34, Viola}, {0.48, Red}, {0.93, Gold}}, 70)}),
     "  4.70 kohm +/- 5%"},
    {"five bands on a blue body, dark ground",
     On(Slate,
        {Lying(310, 200, 60, MetalBlue,
               {{0.07, Brown}, {0.22, Black}, {0.37, Black}, {0.52, Red}, {0.85, Brown}}, 90)}),
     " 10.00 kohm +/- 1%"},
};

// The outermost bands sit at 0.07 or 0.93 of the body: on one 60 pixels long that puts the band's
// centre 4.2 pixels from the end, so a small error in the body's end can cut it off.
INSTANTIATE_TEST_SUITE_P(Parts, Symmetry, testing::ValuesIn(SymmetryCases), CaseName<SymmetryCase>);

// An even ground, light or dark, must give neither a body nor a candidate, so the reader has to
// report failure and not a guess.
TEST(NoPart, PlainGroundHasNoBody) {
    for (std::uint32_t ground : {Paper, Slate}) {
        const Scene scene = On(ground, {});
        const std::vector<std::uint8_t> rgb = Render(scene);
        const PhotoReading reading =
            Read({rgb, scene.width, scene.height, std::ptrdiff_t(scene.width) * 3});
        // Printed in hex to match the way the grounds are written above.
        EXPECT_FALSE(reading.body) << std::hex << ground;
        EXPECT_TRUE(reading.candidates.empty());
    }
}

struct PixelsCase {
    const char *name;
    int width, height;
    // Bytes from the start of one row to the start of the next, padding included.
    std::ptrdiff_t stride;
    PixelFormat format;
    // The size of the buffer handed over, chosen apart from the stride and height so that the two
    // can disagree.
    std::size_t bytes;
    // The exact message expected from CheckPixels, or "" for a picture it accepts.
    const char *error;
};

class BadPixels : public testing::TestWithParam<PixelsCase> {};

// Checks the refusal twice: CheckPixels names the reason, and Read given the same pixels returns
// no body. The accepted cases stop after the first check, as they are there for the size rules
// alone.
TEST_P(BadPixels, RefusedWithAReason) {
    const PixelsCase &c = GetParam();
    // The content is a flat gray because the checks concern the layout and not what the picture
    // shows.
    const std::vector<std::uint8_t> bytes(c.bytes, 128);
    const Pixels pixels{bytes, c.width, c.height, c.stride, c.format};
    EXPECT_EQ(CheckPixels(pixels), c.error);
    if (*c.error != '\0') {
        EXPECT_FALSE(Read(pixels).body);
    }
}

// The last row needs no padding: 4 by 3 RGBA with a stride of 20 takes 20 * 2 + 16 = 56 bytes. RGB
// without padding takes 12 * 3 = 36, so 35 is one short. A stride of 12 fits four RGB pixels but
// not four RGBA ones, which need 16, and 48 bytes in total do not make up for that.
INSTANTIATE_TEST_SUITE_P(Pixels, BadPixels,
                         testing::Values(PixelsCase{"fits", 4, 3, 12, PixelFormat::Rgb, 36, ""},
                                         PixelsCase{"padded rgba", 4, 3, 20, PixelFormat::Rgba, 56,
                                                    ""},
                                         PixelsCase{"one by one", 1, 1, 3, PixelFormat::Rgb, 3,
                                                    "the picture is smaller than 2 by 2 pixels"},
                                         PixelsCase{"short rows", 4, 3, 11, PixelFormat::Rgb, 36,
                                                    "the rows are shorter than the width"},
                                         PixelsCase{"rgba rows as rgb", 4, 3, 12, PixelFormat::Rgba,
                                                    48, "the rows are shorter than the width"},
                                         PixelsCase{"too few bytes", 4, 3, 12, PixelFormat::Rgb, 35,
                                                    "there are fewer bytes than the size says"}),
                         CaseName<PixelsCase>);

} // namespace
} // namespace tavrix::photo::test

namespace tavrix::photo::test {
namespace {

// Bands as the finder would give them: a place and the chances of colours.
Band At(double place, std::vector<ColourChance> chances) {
    // The likeliest colour must come first in chances, and there must be at least one, because the
    // band's colour and confidence are taken from the front.
    Band band;
    band.place = place;
    band.width = 10;
    // The parameter is moved from here, so the next two lines read band.chances instead.
    band.chances = std::move(chances);
    band.colour = band.chances.front().colour;
    band.confidence = band.chances.front().chance;
    return band;
}

// Input for Rank without a picture, which allows chances to be set exactly, including ties that a
// drawing could not be relied on to give.
struct RankCase {
    const char *name;
    std::vector<Band> bands;
    // The one property of the body that BestFirst sets; its hue is what separates an inductor from
    // a resistor with the same bands.
    Lab bodyColour;
    const char *page; // the best candidate's
    const char *line;
    // Whether the best line is read from the last band in the list to the first.
    bool reversed;
    const char *worse; // a line that must rank below it, or ""
};

std::ostream &operator<<(std::ostream &out, const RankCase &c) {
    return out << c.name;
}

// In Lab a negative a leans to green and a positive b to yellow, so these two differ mainly in a:
// 3 against -30.
constexpr Lab BeigeBody{75, 3, 22};
constexpr Lab GreenBody{60, -30, 20};

class Ranking : public testing::TestWithParam<RankCase> {};

// Calls Rank directly on the case's bands, so a failure here lies in the ranking and not in
// finding or classifying bands. The first candidate must match in page, line and direction.
TEST_P(Ranking, BestFirst) {
    const RankCase &c = GetParam();
    // The ends and width keep their defaults, since places along the body are already given in the
    // bands.
    Body body;
    body.colour = c.bodyColour;
    const std::vector<Candidate> candidates = Rank(c.bands, body);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(codes::Pages[candidates[0].page].caption, c.page);
    EXPECT_EQ(candidates[0].line, c.line);
    EXPECT_EQ(candidates[0].reversed, c.reversed);
    double total = 0;
    for (const Candidate &candidate : candidates)
        total += candidate.confidence;
    // Confidences are shares of one whole and may leave some of it unassigned; the margin allows
    // for rounding in the sum.
    EXPECT_LE(total, 1 + 1e-9);
    if (*c.worse != '\0') {
        // The weaker line must be present and strictly below the best. Its absence is a failure
        // too, so a case shows that the two were weighed against each other.
        const auto worse = std::find_if(candidates.begin(), candidates.end(),
                                        [&](const Candidate &x) { return x.line == c.worse; });
        ASSERT_NE(worse, candidates.end()) << c.worse;
        EXPECT_LT(worse->confidence, candidates[0].confidence);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, Ranking,
    testing::Values(
        RankCase{"tolerance band apart at the end",
                 {At(0.2, {{Yellow, 1}}), At(0.34, {{Viola, 1}}), At(0.48, {{Red, 1}}),
                  At(0.8, {{Gold, 1}})},
                 BeigeBody,
                 "R2",
                 "  4.70 kohm +/- 5%",
                 false,
                 ""},
        RankCase{"tolerance band first: read the other way",
                 {At(0.2, {{Gold, 1}}), At(0.52, {{Red, 1}}), At(0.66, {{Viola, 1}}),
                  At(0.8, {{Yellow, 1}})},
                 BeigeBody,
                 "R2",
                 "  4.70 kohm +/- 5%",
                 true,
                 ""},
        // Either way a 1 % value of the series: the spacing says which end
        // the tolerance band is at.
        RankCase{"spacing decides the direction",
                 {At(0.2, {{Brown, 1}}), At(0.34, {{Black, 1}}), At(0.48, {{Red, 1}}),
                  At(0.8, {{Brown, 1}})},
                 BeigeBody,
                 "R2",
                 "  1.00 kohm +/- 1%",
                 false,
                 " 12.00 ohm +/- 1%"},
        RankCase{"spacing decides the direction, the other way",
                 {At(0.2, {{Brown, 1}}), At(0.52, {{Red, 1}}), At(0.66, {{Black, 1}}),
                  At(0.8, {{Brown, 1}})},
                 BeigeBody,
                 "R2",
                 "  1.00 kohm +/- 1%",
                 true,
                 " 12.00 ohm +/- 1%"},
        RankCase{"spacing decides the direction, red first",
                 {At(0.2, {{Red, 1}}), At(0.34, {{Black, 1}}), At(0.48, {{Brown, 1}}),
                  At(0.8, {{Brown, 1}})},
                 BeigeBody,
                 "R2",
                 "200.00 ohm +/- 1%",
                 false,
                 " 11.00 ohm +/- 2%"},
        RankCase{"a value in the series before one that is not",
                 {At(0.2, {{Red, 1}}), At(0.34, {{Viola, 0.5}, {Gray, 0.5}}), At(0.48, {{Red, 1}}),
                  At(0.8, {{Gold, 1}})},
                 BeigeBody,
                 "R2",
                 "  2.70 kohm +/- 5%",
                 false,
                 "  2.80 kohm +/- 5%"},
        // A gray multiplier makes gigaohms, a dull silver one fractions.
        RankCase{"silver seen dull",
                 {At(0.2, {{Orange, 1}}), At(0.34, {{White, 1}}),
                  At(0.48, {{Gray, 0.6}, {Silver, 0.4}}), At(0.8, {{Gold, 1}})},
                 BeigeBody,
                 "R2",
                 "  0.39 ohm +/- 5%",
                 false,
                 "  3.90 Gohm +/- 5%"},
        // A shadow between the first two bands breaks their even spacing.
        RankCase{"a band out of step is left out",
                 {At(0.2, {{Yellow, 1}}), At(0.24, {{Gray, 1}}), At(0.34, {{Viola, 1}}),
                  At(0.48, {{Red, 1}}), At(0.8, {{Gold, 1}})},
                 BeigeBody,
                 "R2",
                 "  4.70 kohm +/- 5%",
                 false,
                 " 48.70 kohm +/- 5%"},
        RankCase{"no value starts with a zero",
                 {At(0.2, {{Black, 0.5}, {Brown, 0.5}}), At(0.34, {{Black, 1}}),
                  At(0.48, {{Red, 1}}), At(0.8, {{Gold, 1}})},
                 BeigeBody,
                 "R2",
                 "  1.00 kohm +/- 5%",
                 false,
                 "  0.00 ohm +/- 5%"},
        RankCase{"three bands",
                 {At(0.25, {{Orange, 1}}), At(0.4, {{Orange, 1}}), At(0.55, {{Brown, 1}})},
                 BeigeBody,
                 "R1",
                 "330.00 ohm +/- 20 %",
                 false,
                 ""},
        RankCase{"six bands",
                 {At(0.15, {{Orange, 1}}), At(0.27, {{Orange, 1}}), At(0.39, {{Black, 1}}),
                  At(0.51, {{Orange, 1}}), At(0.75, {{Green, 1}}), At(0.87, {{Red, 1}})},
                 BeigeBody,
                 "R4",
                 "330.00 kohm +/- 0.5% 50ppm",
                 false,
                 ""},
        RankCase{"a green body is an inductor's",
                 {At(0.2, {{Yellow, 1}}), At(0.34, {{Viola, 1}}), At(0.48, {{Gold, 1}}),
                  At(0.8, {{Gold, 1}})},
                 GreenBody,
                 "L",
                 "  4.70 uH +/- 5%",
                 false,
                 "  4.70 ohm +/- 5%"},
        RankCase{"a beige one a resistor's",
                 {At(0.2, {{Yellow, 1}}), At(0.34, {{Viola, 1}}), At(0.48, {{Gold, 1}}),
                  At(0.8, {{Gold, 1}})},
                 BeigeBody,
                 "R2",
                 "  4.70 ohm +/- 5%",
                 false,
                 "  4.70 uH +/- 5%"}),
    CaseName<RankCase>);

} // namespace
} // namespace tavrix::photo::test

namespace tavrix::photo::test {
namespace {

// Colours as a camera gives them in dim or cast light, each still plainly
// the one named: saturated ones keep their hue while losing chroma.
struct ClassifyCase {
    const char *name;
    Lab colour;
    // Passed to Classify beside the colour; it is 0 except in the silver case.
    double glint;
    Colour expected;
};

std::ostream &operator<<(std::ostream &out, const ClassifyCase &c) {
    return out << c.name;
}

class Classifying : public testing::TestWithParam<ClassifyCase> {};

// The expected colour must lead, by whatever margin. Unlike the confidences of Rank, the chances
// have to add up to 1 and not merely stay below it.
TEST_P(Classifying, NamesTheColour) {
    const ClassifyCase &c = GetParam();
    const std::vector<ColourChance> chances = Classify(c.colour, c.glint);
    ASSERT_FALSE(chances.empty());
    EXPECT_EQ(chances.front().colour, c.expected);
    double total = 0;
    for (const ColourChance &chance : chances)
        total += chance.chance;
    EXPECT_NEAR(total, 1, 1e-9);
}

// Gray and silver are both nearly neutral, with a and b close to 0, so the glint of 20 against 0
// helps to tell them apart. Red and brown lie close in lightness, 33 and 28, and differ in chroma:
// a is 40 for the red and 12 for the brown.
INSTANTIATE_TEST_SUITE_P(Colours, Classifying,
                         testing::Values(ClassifyCase{"dim red", {33, 40, 8}, 0, Red},
                                         ClassifyCase{"dull orange", {55, 30, 40}, 0, Orange},
                                         ClassifyCase{"pale yellow", {75, -5, 50}, 0, Yellow},
                                         ClassifyCase{"dark brown", {28, 12, 12}, 0, Brown},
                                         ClassifyCase{"glinting silver", {66, 0, 2}, 20, Silver},
                                         ClassifyCase{"flat gray", {50, 0, 0}, 0, Gray}),
                         CaseName<ClassifyCase>);

} // namespace
} // namespace tavrix::photo::test
