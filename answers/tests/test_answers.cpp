/*
 * Checks the answers functions against exact English texts and item indices, using the real page
 * tables. A change to a resource string, an item order or a number format therefore shows here
 * too. FindValue and ReadItems run over tables of cases, while the other tests build one input
 * each. ASSERT is used where later lines would index or dereference what it checks.
 */
#include "answers/answer.h"
#include "answers/find.h"
#include "answers/items.h"
#include "answers/pageview.h"
#include "answers/photo.h"
#include "answers/printed.h"
#include "strings/colournames.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrix;
using codes::PageId;
using codes::PageOf;
using codes::Selection;
using Lines = std::vector<std::string>;

// The English names, once the resource strings are there.
codes::ColourNameTable English() {
    // Being static inside the function, the names are fetched at the first call from a test rather
    // than while the program starts up.
    static const auto names = strings::ColourNameTexts();
    return names;
}

TEST(AnswerFor, ResistorWithItsDetailsAndReversedReading) {
    // An item index is a place in the band's list, not a digit: red is item 4 of the multiplier
    // band, and brown is item 2 of the tolerance band. The selection reads 100 x 100 = 10.00 kohm,
    // 1% either way of which is 9.90 to 10.10.
    const answers::Answer answer =
        answers::AnswerFor(PageOf(PageId::R3), Selection{1, 0, 0, 4, 2}, English());
    EXPECT_EQ(answer.items, (Lines{"brown", "black", "black", "red", "brown"}));
    EXPECT_EQ(answer.facts.line, " 10.00 kohm +/- 1%");
    EXPECT_EQ(answer.details,
              (Lines{"range: 9.90 to 10.10 kohm", "E-series: E6, E12, E24, E48, E96, E192",
                     "reversed: brown, red, black, black, brown = 120.00 ohm +/- 1%"}));
    // From the other end the digits are 1, 2, 0 and the multiplier black, so 120 x 1 ohm.
    EXPECT_EQ(answer.reversedItems, (Lines{"brown", "red", "black", "black", "brown"}));
    EXPECT_EQ(answer.unreadable, "");
    EXPECT_TRUE(answer.notes.empty());
}

TEST(AnswerFor, WhyNoReadingFromTheOtherEndAndChartNotes) {
    const answers::Answer r2 =
        answers::AnswerFor(PageOf(PageId::R2), Selection{4, 7, 4, 1}, English());
    // The two leading blanks belong to the line, whose number is padded on the left; the expected
    // text must keep them.
    EXPECT_EQ(r2.facts.line, "  4.70 kohm +/- 5%");
    // Gold is the last band here and can't stand for a digit, so the answer has a reason in place
    // of reversed items.
    EXPECT_EQ(r2.unreadable, "gold would become the first digit");
    EXPECT_TRUE(r2.reversedItems.empty());
    // The letters run C, D, F, G, J, K, M, Z, so item 4 is J. The third digit 8 is what brings the
    // chart note.
    const answers::Answer c5 =
        answers::AnswerFor(PageOf(PageId::C5), Selection{4, 7, 8, 4}, English());
    EXPECT_EQ(c5.items, (Lines{"4", "7", "8", "J"}));
    EXPECT_EQ(c5.notes,
              (Lines{"the third digit 8 is read as x10^8 here; most charts read it as x0.01"}));
}

struct FindCase {
    PageId page;
    std::string text;
    std::vector<Selection> matches;
    Lines status; // what the field says when there is no match to show
};

// The fixture has the function's name, so the test body must write answers::FindValue to reach the
// function.
class FindValue : public testing::TestWithParam<FindCase> {};

// Matches and status are both compared in every case, so a case with matches also proves that the
// field then says nothing.
TEST_P(FindValue, MatchesInOrderOrWhatIsWrong) {
    const answers::FindOutcome outcome =
        answers::FindValue(PageOf(GetParam().page), GetParam().text);
    EXPECT_EQ(outcome.matches, GetParam().matches);
    EXPECT_EQ(answers::FindStatus(outcome), GetParam().status);
}

// 1M is 10 x 10^5 as well as 01 x 10^6, and 104K is 10 x 10^4 as well as 01 x 10^5; the selection
// with the leading zero must come second. 4k75 needs three digits where R2 has two, so it falls
// between 4.70 and 4.80. 1N4148 has no neighbours and gives one line, and 4x7 fails in the parser
// before any search.
INSTANTIATE_TEST_SUITE_P(
    Pages, FindValue,
    testing::Values(
        FindCase{PageId::R2, "4k7 5%", {{4, 7, 4, 1}}, {}},
        FindCase{PageId::R2, "1M 5%", {{1, 0, 7, 1}, {0, 1, 8, 1}}, {}},
        FindCase{PageId::C5, "104K", {{1, 0, 4, 5}, {0, 1, 5, 5}}, {}},
        FindCase{PageId::R2,
                 "4k75 5%",
                 {},
                 {"No selection on this page gives this value",
                  "Nearest: 4.70\u00a0kohm, 4.80\u00a0kohm"}},
        // More digits than a number holds: just above 4.70 kohm, not at it.
        FindCase{PageId::R2,
                 "4700.0000000000000001 5%",
                 {},
                 {"No selection on this page gives this value",
                  "Nearest: 4.70\u00a0kohm, 4.80\u00a0kohm"}},
        FindCase{PageId::R2,
                 "4700.001",
                 {},
                 {"No selection on this page gives this value",
                  "Nearest: 4.70\u00a0kohm, 4.80\u00a0kohm"}},
        FindCase{PageId::D1, "1N4148", {}, {"No selection on this page gives this value"}},
        FindCase{
            PageId::R2, "4x7", {}, {"Not a value: unknown multiplier letter 'x' in \"4x7\""}}));

TEST(FindTexts, MatchCountAndEachPagesOwnExample) {
    EXPECT_EQ(answers::MatchText(1, 5), "Match 2 of 5");
    EXPECT_EQ(answers::FindHint(PageId::R2), "Value, e.g. 4k7 5%");
    EXPECT_EQ(answers::FindHint(PageId::D3), "Value, e.g. 1N4148");
}

// Each page's example finds something there.
TEST(FindTexts, EveryExampleFinds) {
    for (const codes::PageInfo &page : codes::Pages) {
        const std::string hint = answers::FindHint(page.id);
        // The example is whatever follows "e.g. ", which is five characters long. The English hint
        // must therefore contain that mark and end with the example, or the test would search for
        // the wrong text.
        const std::string example = hint.substr(hint.find("e.g. ") + 5);
        // The caption tells which page failed, as the loop runs over all of them.
        EXPECT_FALSE(answers::FindValue(page, example).matches.empty()) << page.caption;
    }
}

struct ItemsCase {
    PageId page;
    std::vector<std::string_view> words;
    std::optional<Selection> selection;
    std::string error;
};

class ReadItems : public testing::TestWithParam<ItemsCase> {};

// Selection and error are compared together, so neither a message beside a good selection nor a
// failure without its words can pass.
TEST_P(ReadItems, SelectionOrWhatWouldBeRight) {
    const answers::ItemsOutcome read =
        answers::ReadItems(PageOf(GetParam().page), GetParam().words, English());
    EXPECT_EQ(read.selection, GetParam().selection);
    EXPECT_EQ(read.error, GetParam().error);
}

// The good cases cover capitals, the aliases violet, grey and "-", "no band" as two words, a code
// split before its letter, and four single words, too many for a printed code. "104" is read as a
// code but lacks its letter, while "104X" fails with an error that ends the reading. "pink" is the
// last word, so no pair is tried. Three words run out at band index 3, hence "got 3".
INSTANTIATE_TEST_SUITE_P(
    Words, ReadItems,
    testing::Values(
        ItemsCase{PageId::R2, {"YELLOW", "violet", "red", "Gold"}, Selection{4, 7, 4, 1}, ""},
        ItemsCase{PageId::D3,
                  {"yellow", "brown", "yellow", "grey", "no", "band"},
                  Selection{4, 1, 4, 8, 9},
                  ""},
        ItemsCase{PageId::D1, {"orange", "yellow", "-"}, Selection{3, 4, 9}, ""},
        ItemsCase{PageId::C5, {"104", "k"}, Selection{1, 0, 4, 5}, ""},
        ItemsCase{PageId::C5, {"1", "0", "5", "z"}, Selection{1, 0, 5, 7}, ""},
        ItemsCase{PageId::C5,
                  {"104"},
                  std::nullopt,
                  "C5 \"104\": the printed code needs its tolerance letter, one of C, D, F, G, J, "
                  "K, M, Z"},
        ItemsCase{PageId::C5,
                  {"104X"},
                  std::nullopt,
                  "C5: \"104X\": X is not a tolerance letter; the letters are C D F G J K M Z"},
        ItemsCase{PageId::R2,
                  {"yellow", "violet", "red", "pink"},
                  std::nullopt,
                  "R2 band 4 (tolerance) has no item \"pink\"; its items are silver, gold, brown, "
                  "red, green, blue, viola, gray"},
        ItemsCase{PageId::R2,
                  {"yellow", "violet", "red"},
                  std::nullopt,
                  "R2 takes 4 items, one per band, and got 3; band 4 (tolerance) takes one of "
                  "silver, gold, brown, red, green, blue, viola, gray"},
        ItemsCase{PageId::R2,
                  {"yellow", "violet", "red", "gold", "brown"},
                  std::nullopt,
                  "R2 has 4 bands; \"brown\" is one item too many"}));

TEST(ItemWords, BlanksAndCommasSeparate) {
    // A run of separators counts as one, and those at either end add nothing, so " ,, " gives no
    // empty word that would be taken for an item.
    EXPECT_EQ(answers::ItemWords(" yellow,viola\tred ,, gold\r"),
              (std::vector<std::string_view>{"yellow", "viola", "red", "gold"}));
}

// The kind follows the code where only one kind reads it; otherwise the
// kind chosen reads it.
TEST(ReadFollowingCode, TheCodeSettlesTheKind) {
    // Resistor is chosen, yet the code wins: 104K is 10 x 10^4 pF, 100 nF, and only a capacitor
    // reads it.
    const answers::PrintedOutcome capacitor =
        answers::ReadFollowingCode(codes::Family::Resistor, "104K", English());
    ASSERT_TRUE(capacitor.reading);
    EXPECT_EQ(capacitor.kind, codes::Family::Capacitor);
    EXPECT_EQ(answers::ShownLine(capacitor, "104K"), "100.00 nF +/- 10%");
    // 4R7 doesn't settle its kind by itself, so the chosen one decides and gives the unit uH.
    const answers::PrintedOutcome inductor =
        answers::ReadFollowingCode(codes::Family::Inductor, "4R7", English());
    ASSERT_TRUE(inductor.reading);
    EXPECT_EQ(inductor.kind, codes::Family::Inductor);
    EXPECT_EQ(answers::ShownLine(inductor, "4R7"), "  4.70 uH");
}

TEST(ReadPrinted, AskedKindDetailsPagesAndErrors) {
    // 01 stands for the digits 100 and C for times 100, which makes 10.00 kohm.
    const answers::PrintedOutcome code =
        answers::ReadPrinted(codes::Family::Resistor, "01C", English());
    ASSERT_TRUE(code.reading);
    EXPECT_EQ(code.facts.line, " 10.00 kohm");
    // The size is asserted first because the next lines index up to 3.
    ASSERT_EQ(code.pages.size(), 4u);
    EXPECT_EQ(code.pages[0].page->caption, "R2");
    EXPECT_EQ(code.pages[3].page->caption, "R4");
    // The same-value lines follow the order of pages, so the last detail belongs to R4, the last
    // page.
    EXPECT_EQ(code.details.back(),
              "same value: R4 brown, black, black, red, brown, brown = 10.00 kohm");
    // Unlike ReadFollowingCode, ReadPrinted holds to the kind asked for. The code fails as a
    // resistor, and the error says what it would have been.
    const answers::PrintedOutcome other =
        answers::ReadPrinted(codes::Family::Resistor, "2A104J", English());
    EXPECT_FALSE(other.reading);
    EXPECT_EQ(other.error, "2A104J: not a resistor code; it reads as a capacitor (100.00 nF)");
    EXPECT_EQ(answers::ShownLine(other, "2A104J"), "Not a printed code: 2A104J: not a resistor "
                                                   "code; it reads as a capacitor (100.00 nF)");
    // A blank code is no reading either, but the field stays empty instead of showing an error.
    EXPECT_EQ(answers::ShownLine(answers::ReadPrinted(std::nullopt, " ", English()), " "), "");
}

TEST(ViewOf, C5GroupsItsCodeAndLetterUnderCaptions) {
    const answers::PageView view = answers::ViewOf(PageId::C5, English());
    EXPECT_EQ(view.caption, "C5");
    // Without band numbers a band's name is its meaning alone, as the name of band 3 shows below.
    EXPECT_FALSE(view.numberedBands);
    ASSERT_EQ(view.groups.size(), 2u);
    EXPECT_EQ(view.groups[0].caption, "number code");
    EXPECT_EQ(view.groups[0].bands, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(view.groups[1].caption, "tolerance");
    EXPECT_EQ(view.groups[1].bands, (std::vector<std::size_t>{3}));
    EXPECT_EQ(view.bands[3].name, "tolerance letter");
    EXPECT_EQ(view.bands[3].items[5].text, "K");
    // A printed letter has no colour, which the view marks with -1.
    EXPECT_EQ(view.bands[3].items[5].colour, -1);
    EXPECT_EQ(view.findHint, "Value, e.g. 100n");
}

TEST(ViewOf, NumberedBandsAreNamedByNumber) {
    const answers::PageView view = answers::ViewOf(PageId::R2, English());
    ASSERT_EQ(view.bands.size(), 4u);
    // Band index 3 is shown as 4, since people count bands from one.
    EXPECT_EQ(view.bands[3].name, "Band 4: tolerance");
    EXPECT_EQ(view.bands[3].meaning, "tolerance");
    EXPECT_EQ(view.bands[3].items[1].text, "gold");
    EXPECT_EQ(view.bands[3].items[1].meaning, "\u00b15%");
    // The colour is the enum's number, not the item index, which is 1 for gold in this list.
    EXPECT_EQ(view.bands[3].items[1].colour, int(codes::Gold));
    ASSERT_EQ(view.groups.size(), 1u);
    EXPECT_EQ(view.groups[0].caption, "Bands");
    EXPECT_EQ(view.decodes, "Resistor: 4 bands with tolerance");
}

// A reading of a picture decoded at half size, as every front end shows it:
// places in the user's pixels, each reading in words and in one sentence.
TEST(PhotoAnswerFor, ReadingInWordsAndInTheUsersPixels) {
    photo::PhotoReading reading;
    reading.body = photo::Body{{10, 20}, {110, 20}, 15, {}};
    photo::Band band;
    band.at = {30, 20};
    band.colour = codes::Viola;
    band.confidence = 0.7;
    reading.bands.push_back(band);
    photo::Candidate fourBands;
    // The page id is used as an index, so PageId must number the pages in the order of
    // codes::Pages.
    fourBands.page = std::size_t(PageId::R2);
    fourBands.items = {4, 7, 4, 1};
    fourBands.line = "  4.70 kohm +/- 5%";
    // The value is in the page's base unit: 4700 ohm here, and 1000 uH for the 1.00 mH below.
    fourBands.value = codes::DecimalOf("4700");
    // Chosen to need rounding: 0.834 becomes 83%, and lies between 0.5 and 0.9, so likely.
    fourBands.confidence = 0.834;
    photo::Candidate inductor;
    inductor.page = std::size_t(PageId::L);
    inductor.items = {1, 0, 3, 1};
    inductor.line = "  1.00 mH +/- 10 %";
    inductor.value = codes::DecimalOf("1000");
    inductor.confidence = 0.15;
    reading.candidates = {fourBands, inductor};

    const answers::PhotoAnswer answer = answers::PhotoAnswerFor(reading, English(), 2);
    ASSERT_TRUE(answer.body);
    // Doubling whole numbers is exact in floating point, so plain equality will do for the scaled
    // places.
    EXPECT_EQ(answer.body->from.x, 20);
    EXPECT_EQ(answer.body->from.y, 40);
    EXPECT_EQ(answer.body->to.x, 220);
    EXPECT_EQ(answer.body->width, 30);
    ASSERT_EQ(answer.bands.size(), 1u);
    EXPECT_EQ(answer.bands[0].at.x, 60);
    EXPECT_EQ(answer.bands[0].at.y, 40);
    EXPECT_EQ(answer.bands[0].colour, "viola");
    // The confidence must come through untouched by the scale of 2.
    EXPECT_EQ(answer.bands[0].confidence, 0.7);
    ASSERT_EQ(answer.candidates.size(), 2u);
    const answers::PhotoCandidate &first = answer.candidates[0];
    EXPECT_EQ(first.page, std::size_t(PageId::R2));
    EXPECT_EQ(first.caption, "R2");
    EXPECT_EQ(first.selection, (std::vector<int>{4, 7, 4, 1}));
    EXPECT_EQ(first.items, (Lines{"yellow", "viola", "red", "gold"}));
    EXPECT_EQ(first.line, "  4.70 kohm +/- 5%");
    EXPECT_EQ(first.value, codes::DecimalOf("4700"));
    EXPECT_EQ(first.unit, "ohm");
    EXPECT_EQ(first.text, "R2: yellow, viola, red, gold = 4.70 kohm +/- 5%; likely, 83%");
    EXPECT_EQ(answer.candidates[1].caption, "L");
    EXPECT_EQ(answer.candidates[1].unit, "uH");
    // Only the end of the sentence matters here: 0.15 is below 0.2, the lowest limit, and so
    // unlikely.
    EXPECT_EQ(answer.candidates[1].text.substr(answer.candidates[1].text.find(';')),
              "; unlikely, 15%");
}

// No part: nothing to show but that.
TEST(PhotoAnswerFor, NoPart) {
    // An empty reading has nothing for the scale of 4 to act on and must not bring forth a body at
    // the origin.
    const answers::PhotoAnswer answer = answers::PhotoAnswerFor({}, English(), 4);
    EXPECT_FALSE(answer.body);
    EXPECT_TRUE(answer.bands.empty());
    EXPECT_TRUE(answer.candidates.empty());
}

} // namespace
