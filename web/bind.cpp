// The core as a JavaScript module: each export is one plain function over
// page indices, item indices and texts, so that a later part of the core
// (a drawing, a printed code) is one more function here.
#include "answers/answer.h"
#include "answers/find.h"
#include "answers/pageview.h"
#include "answers/photo.h"
#include "answers/printed.h"
#include "codes/lookup.h"
#include "codes/printed.h"
#include "codes/text.h"
#include "drawing/colours.h"
#include "drawing/drawings.h"
#include "i18n/catalogue.h"
#include "i18n/i18n.h"
#include "photo/photo.h"
#include "strings/colournames.h"
#include "strings/explain.h"
#include "strings/pagetexts.h"
#include "strings/resourcestrings.h"
#include "tavrix/version.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using emscripten::val;
using namespace tavrix;
using codes::PageInfo;
using codes::Selection;

const PageInfo &Page(int index) {
    return codes::Pages.at(std::size_t(index));
}

// A selection from JavaScript, checked against the page: out of range is
// the first item, as a list can show nothing else.
Selection SelectionOf(const PageInfo &page, const val &items) {
    Selection selection(codes::BandCount(page));
    const std::vector<int> given = emscripten::vecFromJSArray<int>(items);
    for (std::size_t band = 0; band < selection.size(); ++band) {
        const int item = band < given.size() ? given[band] : 0;
        selection[band] = item >= 0 && std::size_t(item) < codes::ItemCount(page, band) ? item : 0;
    }
    return selection;
}

val Texts(const std::vector<std::string> &texts) {
    val array = val::array();
    for (const std::string &text : texts)
        array.call<void>("push", text);
    return array;
}

val SelectionValue(const Selection &selection) {
    val array = val::array();
    for (int item : selection)
        array.call<void>("push", item);
    return array;
}

val Number(const std::optional<codes::Decimal> &number) {
    return number ? val(codes::ToText(*number)) : val::null();
}

// Every resource string by id, in its current language.
val Strings() {
    val texts = val::object();
    for (const i18n::ResourceString &string : tavrix::strings::ResourceStrings())
        texts.set(string.id, string.current);
    return texts;
}

// English again, then the catalogue's translations by the desktop's rules;
// false, leaving English, when the bytes are no usable catalogue.
bool UseCatalogue(const val &bytes) {
    for (i18n::ResourceString &string : tavrix::strings::ResourceStrings())
        string.current = string.englishDefault;
    if (bytes.isNull() || bytes.isUndefined())
        return true;
    const std::vector<std::uint8_t> image =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    i18n::Catalogue catalogue;
    if (!catalogue.Parse(std::string(image.begin(), image.end())))
        return false;
    i18n::ApplyCatalogue(catalogue, tavrix::strings::ResourceStrings());
    return true;
}

// The colour names in English, as the command line and a link name items.
std::array<std::string, codes::ColourCount> EnglishColourNames() {
    std::array<std::string, codes::ColourCount> names;
    const auto strings = tavrix::strings::ResourceStrings();
    for (std::size_t colour = 0; colour < names.size(); ++colour)
        names[colour] =
            strings[std::size_t(tavrix::strings::ColourNameStrings[colour].text)].englishDefault;
    return names;
}

// A selection's items as a link spells them: their English texts.
val LinkItems(int index, const val &items) {
    const PageInfo &page = Page(index);
    const Selection selection = SelectionOf(page, items);
    return Texts(codes::SelectionTexts(page, selection, EnglishColourNames()));
}

// The selection that a link's words name, as tavrix-decode reads its
// arguments; null unless there is one word per band, each naming an item.
val ItemsNamed(int index, const val &words) {
    const PageInfo &page = Page(index);
    const std::vector<std::string> given = emscripten::vecFromJSArray<std::string>(words);
    if (given.size() != codes::BandCount(page))
        return val::null();
    const auto names = EnglishColourNames();
    Selection selection;
    for (std::size_t band = 0; band < given.size(); ++band) {
        const int item = codes::ResolveItem(page, band, given[band], names);
        if (item < 0)
            return val::null();
        selection.push_back(item);
    }
    return SelectionValue(selection);
}

// The thirteen pages as the desktop lays them out, in the current language.
val PageList() {
    const auto names = tavrix::strings::ColourNameTexts();
    val pages = val::array();
    for (const PageInfo &page : codes::Pages) {
        const answers::PageView view = answers::ViewOf(page.id, names);
        val bands = val::array();
        for (std::size_t index = 0; index < view.bands.size(); ++index) {
            const answers::BandView &band = view.bands[index];
            val items = val::array();
            for (const answers::ItemView &item : band.items) {
                val entry = val::object();
                entry.set("text", item.text);
                entry.set("meaning", item.meaning);
                entry.set("colour", item.colour);
                items.call<void>("push", entry);
            }
            val entry = val::object();
            entry.set("name", band.name);
            entry.set("meaning", band.meaning);
            entry.set("initial", band.initial);
            // The item each digit key picks, as in the window; -1 for none.
            const codes::BandList &list = page.code->bands[index];
            val digitItems = val::array();
            for (int digit = 0; digit <= 9; ++digit)
                digitItems.call<void>("push", codes::ItemForDigit(list, digit));
            entry.set("digitItems", digitItems);
            entry.set("items", items);
            bands.call<void>("push", entry);
        }
        val groups = val::array();
        for (const answers::GroupView &group : view.groups) {
            val members = val::array();
            for (std::size_t band : group.bands)
                members.call<void>("push", int(band));
            val entry = val::object();
            entry.set("caption", group.caption);
            entry.set("bands", members);
            groups.call<void>("push", entry);
        }
        val entry = val::object();
        entry.set("caption", view.caption);
        entry.set("decodes", view.decodes);
        entry.set("printedKind", codes::PrintedPlace(page.family));
        entry.set("numberedBands", view.numberedBands);
        entry.set("picture",
                  "pictures/" + std::string(drawing::Drawings[std::size_t(page.id)].svg));
        entry.set("drawing", view.drawing);
        entry.set("example", std::string(tavrix::strings::TextsOf(page.id).example));
        entry.set("findHint", view.findHint);
        entry.set("groups", groups);
        entry.set("bands", bands);
        pages.call<void>("push", entry);
    }
    return pages;
}

answers::Answer AnswerOf(int index, const val &items) {
    const PageInfo &page = Page(index);
    return answers::AnswerFor(page, SelectionOf(page, items), tavrix::strings::ColourNameTexts());
}

std::string Decode(int index, const val &items) {
    return AnswerOf(index, items).facts.line;
}

// The details as the desktop lists them, one text per line.
val DetailLines(int index, const val &items) {
    return Texts(AnswerOf(index, items).details);
}

// What a line says, with the fields and texts of tavrix-decode --json.
val ReadingOf(int index, const val &items) {
    const answers::Answer answer = AnswerOf(index, items);
    const codes::Details &facts = answer.facts;
    val reading = val::object();
    reading.set("page", std::string(answer.page->caption));
    reading.set("items", Texts(answer.items));
    reading.set("line", facts.line);
    reading.set("value", facts.numeric ? val(codes::ToText(facts.reading.value)) : val::null());
    reading.set("unit", facts.numeric ? val(std::string(facts.baseUnit)) : val::null());
    const std::string tolerance = codes::ToText(facts.reading.tolerance);
    reading.set("tolerance", tolerance.empty() ? val::null() : val(tolerance));
    reading.set("min", Number(facts.min));
    reading.set("max", Number(facts.max));
    reading.set("series", facts.seriesApply ? Texts(std::vector<std::string>(facts.series.begin(),
                                                                             facts.series.end()))
                                            : val::null());
    val reversed = val::null();
    if (facts.reversed) {
        reversed = val::object();
        reversed.set("items", Texts(answer.reversedItems));
        reversed.set("line", facts.reversedLine);
    } else if (facts.unreadable) {
        reversed = val::object();
        reversed.set("unreadable", answer.unreadable);
    }
    reading.set("reversed", reversed);
    reading.set("notes", Texts(answer.notes));
    return reading;
}

// Every selection of the page that shows the typed value, best first; the
// nearest values when none does; what is wrong with the text otherwise;
// and what the find field says about it.
val FindValue(int index, const std::string &text) {
    const answers::FindOutcome outcome = answers::FindValue(Page(index), text);
    val answer = val::object();
    answer.set("error", outcome.error);
    val matches = val::array();
    for (const Selection &selection : outcome.matches)
        matches.call<void>("push", SelectionValue(selection));
    answer.set("matches", matches);
    answer.set("nearest", Texts(outcome.nearest));
    answer.set("status", Texts(answers::FindStatus(outcome)));
    return answer;
}

// The pages where the typed value finds selections, in page order, with
// how many each has: where a value typed on the wrong page is found.
val FindEverywhere(const std::string &text) {
    val found = val::array();
    for (std::size_t index = 0; index < codes::Pages.size(); ++index) {
        const PageInfo &page = codes::Pages[index];
        const std::size_t count = answers::FindValue(page, text).matches.size();
        if (count == 0)
            continue;
        val entry = val::object();
        entry.set("index", int(index));
        entry.set("count", int(count));
        found.call<void>("push", entry);
    }
    return found;
}

// "Match 2 of 5" for match 1 (from 0) of 5.
std::string MatchText(int match, int count) {
    return answers::MatchText(std::size_t(std::max(match, 0)), std::size_t(std::max(count, 0)));
}

val PrintedValue(const answers::PrintedOutcome &outcome, const std::string &code) {
    val answer = val::object();
    answer.set("error", outcome.error);
    answer.set("shown", answers::ShownLine(outcome, code));
    answer.set("kind", codes::PrintedPlace(outcome.kind));
    if (outcome.reading) {
        answer.set("line", outcome.facts.line);
        answer.set("details", Texts(outcome.details));
    }
    return answer;
}

// A code printed on a part, as tavrix-decode --code reads it: kind 0, 1, 2
// for resistor, capacitor, inductor, or -1 for whatever the code settles;
// its line and details, or what is wrong with it.
val PrintedCode(int kind, const std::string &text) {
    std::optional<codes::Family> asked;
    if (kind >= 0 && std::size_t(kind) < codes::PrintedFamilies.size())
        asked = codes::PrintedFamilies[std::size_t(kind)];
    return PrintedValue(answers::ReadPrinted(asked, text, tavrix::strings::ColourNameTexts()),
                        text);
}

// A code typed in the page's printed-code field beside its kind list, as
// the window's dialog reads it: the kind read, the line shown (empty for
// no code), the details and the first colour page that gives the value.
val PrintedFollowing(int chosen, const std::string &text) {
    const std::size_t kind = chosen >= 0 && std::size_t(chosen) < codes::PrintedFamilies.size()
                                 ? std::size_t(chosen)
                                 : 0;
    const answers::PrintedOutcome outcome = answers::ReadFollowingCode(
        codes::PrintedFamilies[kind], text, tavrix::strings::ColourNameTexts());
    val answer = PrintedValue(outcome, text);
    answer.set("line", answers::ShownLine(outcome, text));
    answer.set("details", Texts(outcome.details));
    val colourPage = val::null();
    if (!outcome.pages.empty()) {
        colourPage = val::object();
        colourPage.set("index", int(outcome.pages.front().page->id));
        colourPage.set("selection", SelectionValue(outcome.pages.front().selection));
    }
    answer.set("colourPage", colourPage);
    return answer;
}

val PointValue(photo::Point point) {
    val value = val::object();
    value.set("x", point.x);
    value.set("y", point.y);
    return value;
}

// A photo's pixels as a canvas gives them (RGBA, rows without padding), and
// the two ends the user marked or null: where the body lies, the bands on
// it and the readings, most likely first, each with its page's index and
// items and its text in words.
val ReadPhoto(const val &rgba, int width, int height, const val &hint) {
    const std::vector<std::uint8_t> bytes =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(rgba);
    std::optional<photo::Hint> ends;
    if (!hint.isNull() && !hint.isUndefined())
        ends = photo::Hint{{hint[0]["x"].as<double>(), hint[0]["y"].as<double>()},
                           {hint[1]["x"].as<double>(), hint[1]["y"].as<double>()}};
    const photo::Pixels pixels{bytes, width, height, std::ptrdiff_t(width) * 4,
                               photo::PixelFormat::Rgba};
    val answer = val::object();
    answer.set("error", photo::CheckPixels(pixels));
    const answers::PhotoAnswer reading =
        answers::PhotoAnswerFor(photo::Read(pixels, ends), tavrix::strings::ColourNameTexts());
    val body = val::null();
    if (reading.body) {
        body = val::object();
        body.set("from", PointValue(reading.body->from));
        body.set("to", PointValue(reading.body->to));
        body.set("width", reading.body->width);
    }
    answer.set("body", body);
    val bands = val::array();
    for (const answers::PhotoBand &band : reading.bands) {
        val value = PointValue(band.at);
        value.set("colour", band.colour);
        value.set("confidence", band.confidence);
        bands.call<void>("push", value);
    }
    answer.set("bands", bands);
    val candidates = val::array();
    for (const answers::PhotoCandidate &candidate : reading.candidates) {
        val value = val::object();
        value.set("index", int(candidate.page));
        value.set("selection", SelectionValue(candidate.selection));
        value.set("line", candidate.line);
        value.set("text", candidate.text);
        value.set("confidence", candidate.confidence);
        candidates.call<void>("push", value);
    }
    answer.set("candidates", candidates);
    return answer;
}

// The pattern with its %1 to %9 filled in, by the one substitution of
// every front end.
std::string Substituted(const std::string &pattern, const val &values) {
    const std::vector<std::string> texts = emscripten::vecFromJSArray<std::string>(values);
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return tavrix::strings::Substitute(pattern, views);
}

// The page's drawing in the chosen colours, as the desktop draws it; empty
// for a page whose picture shows no bands (C5).
std::string Drawing(int index, const val &items) {
    const std::size_t page = std::size_t(index);
    if (!drawing::IsLive(page))
        return {};
    return drawing::Svg(page, SelectionOf(Page(index), items));
}

// How each colour looks, by Colour, as CSS colours: the desktop's swatches.
val Colours() {
    val colours = val::array();
    for (const drawing::ColourLook &look : drawing::Looks) {
        char top[8], bottom[8];
        std::snprintf(top, sizeof top, "#%06x", unsigned(look.top));
        std::snprintf(bottom, sizeof bottom, "#%06x", unsigned(look.bottom));
        val entry = val::object();
        entry.set("drawn", look.drawn);
        entry.set("top", std::string(top));
        entry.set("bottom", std::string(bottom));
        colours.call<void>("push", entry);
    }
    return colours;
}

std::string ProgramVersion() {
    return tavrix::Version;
}

} // namespace

EMSCRIPTEN_BINDINGS(tavrix) {
    emscripten::function("version", &ProgramVersion);
    emscripten::function("strings", &Strings);
    emscripten::function("useCatalogue", &UseCatalogue);
    emscripten::function("pages", &PageList);
    emscripten::function("decode", &Decode);
    emscripten::function("details", &DetailLines);
    emscripten::function("reading", &ReadingOf);
    emscripten::function("find", &FindValue);
    emscripten::function("findEverywhere", &FindEverywhere);
    emscripten::function("drawing", &Drawing);
    emscripten::function("colours", &Colours);
    emscripten::function("printedCode", &PrintedCode);
    emscripten::function("printedFollowing", &PrintedFollowing);
    emscripten::function("readPhoto", &ReadPhoto);
    // The picture's longer side the reader needs: a larger photo is decoded smaller.
    emscripten::constant("photoSide", photo::EnoughSide);
    emscripten::function("matchText", &MatchText);
    emscripten::function("substitute", &Substituted);
    emscripten::function("linkItems", &LinkItems);
    emscripten::function("itemsNamed", &ItemsNamed);
}
