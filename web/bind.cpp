// The core as a JavaScript module: each export is one plain function over
// page indices, item indices and texts, so that a later part of the core
// (a drawing, a printed code) is one more function here.
#include "codes/lookup.h"
#include "codes/printed.h"
#include "codes/text.h"
#include "drawing/colours.h"
#include "drawing/drawings.h"
#include "i18n/catalogue.h"
#include "i18n/i18n.h"
#include "strings/colournames.h"
#include "strings/explain.h"
#include "strings/pagetexts.h"
#include "strings/resourcestrings.h"
#include "tavrix/version.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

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

std::vector<std::string> ItemTexts(const PageInfo &page, const Selection &selection) {
    const auto names = tavrix::strings::ColourNameTexts();
    std::vector<std::string> texts;
    for (std::size_t band = 0; band < selection.size(); ++band)
        texts.push_back(codes::ItemText(page, band, selection[band], names));
    return texts;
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
    const auto names = EnglishColourNames();
    std::vector<std::string> texts;
    for (std::size_t band = 0; band < selection.size(); ++band)
        texts.push_back(codes::ItemText(page, band, selection[band], names));
    return Texts(texts);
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

// The thirteen pages with their bands and items, in the current language.
val PageList() {
    const auto names = tavrix::strings::ColourNameTexts();
    val pages = val::array();
    for (std::size_t index = 0; index < codes::Pages.size(); ++index) {
        const PageInfo &page = codes::Pages[index];
        val bands = val::array();
        for (std::size_t band = 0; band < codes::BandCount(page); ++band) {
            const codes::BandList &list = page.code->bands[band];
            val items = val::array();
            for (std::size_t item = 0; item < codes::ItemCount(page, band); ++item) {
                val entry = val::object();
                entry.set("text", codes::ItemText(page, band, int(item), names));
                entry.set("meaning", codes::MeaningText(list, item));
                entry.set("colour", list.items.empty() ? -1 : int(list.items[item].colour));
                items.call<void>("push", entry);
            }
            val entry = val::object();
            entry.set("meaning",
                      tavrix::strings::ResourceText(tavrix::strings::BandMeaning(page, band)));
            entry.set("initial", list.initialSelection);
            // The item each digit key picks, as in the window; -1 for none.
            val digitItems = val::array();
            for (int digit = 0; digit <= 9; ++digit)
                digitItems.call<void>("push", codes::ItemForDigit(list, digit));
            entry.set("digitItems", digitItems);
            entry.set("items", items);
            bands.call<void>("push", entry);
        }
        val entry = val::object();
        entry.set("caption", std::string(page.caption));
        entry.set("decodes",
                  tavrix::strings::ResourceText(tavrix::strings::PageTextTable[index].decodes));
        entry.set("printedKind", codes::PrintedPlace(page.family));
        entry.set("numberedBands", tavrix::strings::NumberedBands(page));
        entry.set("picture", "pictures/" + std::string(drawing::Drawings[index].svg));
        entry.set("drawing",
                  tavrix::strings::ResourceText(tavrix::strings::PageTextTable[index].drawing));
        entry.set("example", std::string(tavrix::strings::PageTextTable[index].example));
        entry.set("bands", bands);
        pages.call<void>("push", entry);
    }
    return pages;
}

std::string Decode(int page, const val &items) {
    return codes::DecodeLine(Page(page), SelectionOf(Page(page), items));
}

// The details as the desktop lists them, one text per line.
val DetailLines(int index, const val &items) {
    const PageInfo &page = Page(index);
    const codes::Details details = codes::Describe(page, SelectionOf(page, items));
    return Texts(tavrix::strings::DetailLines(page, details, tavrix::strings::ColourNameTexts()));
}

// What a line says, with the fields and texts of tavrix-decode --json.
val ReadingOf(int index, const val &items) {
    const PageInfo &page = Page(index);
    const Selection selection = SelectionOf(page, items);
    const codes::Details facts = codes::Describe(page, selection);
    const auto names = tavrix::strings::ColourNameTexts();
    val reading = val::object();
    reading.set("page", std::string(page.caption));
    reading.set("items", Texts(ItemTexts(page, selection)));
    reading.set("line", facts.line);
    reading.set("value", facts.numeric ? val(codes::ToText(facts.value)) : val::null());
    reading.set("unit", facts.numeric ? val(std::string(facts.baseUnit)) : val::null());
    const std::string tolerance = codes::ToText(facts.tolerance);
    reading.set("tolerance", tolerance.empty() ? val::null() : val(tolerance));
    reading.set("min", Number(facts.min));
    reading.set("max", Number(facts.max));
    reading.set("series", facts.seriesApply ? Texts(std::vector<std::string>(facts.series.begin(),
                                                                             facts.series.end()))
                                            : val::null());
    val reversed = val::null();
    if (facts.reversed) {
        reversed = val::object();
        reversed.set("items", Texts(ItemTexts(page, *facts.reversed)));
        reversed.set("line", facts.reversedLine);
    } else if (facts.unreadable) {
        reversed = val::object();
        reversed.set("unreadable", tavrix::strings::UnreadableText(*facts.unreadable, names));
    }
    reading.set("reversed", reversed);
    std::vector<std::string> notes;
    for (codes::ChartNote note : facts.chartNotes)
        notes.push_back(tavrix::strings::NoteText(note));
    reading.set("notes", Texts(notes));
    return reading;
}

// Every selection of the page that shows the typed value, best first; the
// nearest values when none does; what is wrong with the text otherwise.
val FindValue(int index, const std::string &text) {
    const PageInfo &page = Page(index);
    val answer = val::object();
    const codes::ParsedQuery parsed = codes::ParseQuery(page, text);
    answer.set("error", tavrix::strings::QueryErrorText(parsed.error));
    val matches = val::array();
    val nearest = val::array();
    if (parsed.query) {
        for (const Selection &selection : codes::Find(page, *parsed.query))
            matches.call<void>("push", SelectionValue(selection));
        if (matches["length"].as<int>() == 0)
            nearest = Texts(codes::NearestValues(page, *parsed.query));
    }
    answer.set("matches", matches);
    answer.set("nearest", nearest);
    return answer;
}

// The pages where the typed value finds selections, in page order, with
// how many each has: where a value typed on the wrong page is found.
val FindEverywhere(const std::string &text) {
    val found = val::array();
    for (std::size_t index = 0; index < codes::Pages.size(); ++index) {
        const PageInfo &page = codes::Pages[index];
        const codes::ParsedQuery parsed = codes::ParseQuery(page, text);
        if (!parsed.query)
            continue;
        const std::size_t count = codes::Find(page, *parsed.query).size();
        if (count == 0)
            continue;
        val entry = val::object();
        entry.set("index", int(index));
        entry.set("count", int(count));
        found.call<void>("push", entry);
    }
    return found;
}

// A code printed on a part, as the desktop's dialog reads it: kind 0, 1, 2
// for resistor, capacitor, inductor, or -1 for whatever the code settles;
// its line and details, or what is wrong with it.
val PrintedCode(int kind, const std::string &text) {
    std::optional<codes::Family> asked;
    if (kind >= 0 && std::size_t(kind) < codes::PrintedFamilies.size())
        asked = codes::PrintedFamilies[std::size_t(kind)];
    const codes::PrintedResult result = codes::Read(asked, text);
    val answer = val::object();
    answer.set("error", tavrix::strings::PrintedErrorText(result.error));
    if (result.reading) {
        answer.set("kind", codes::PrintedPlace(result.reading->kind));
        answer.set("line", codes::LineText(*result.reading));
        answer.set("details", Texts(tavrix::strings::DetailLines(
                                  *result.reading, tavrix::strings::ColourNameTexts())));
    }
    return answer;
}

// A code typed in the page's printed-code field beside its kind list, as
// the window's dialog reads it: the code alone settles the kind where only
// one kind reads it, otherwise the kind chosen (0, 1, 2 for resistor,
// capacitor, inductor) reads it. The kind read, the line shown (empty for
// no code), the details and the first colour page that gives the value.
val PrintedFollowing(int chosen, const std::string &text) {
    const std::size_t kind = chosen >= 0 && std::size_t(chosen) < codes::PrintedFamilies.size()
                                 ? std::size_t(chosen)
                                 : 0;
    codes::PrintedResult result = codes::Read(std::nullopt, text);
    const bool blank = codes::Trim(text).empty();
    if (!result.reading && (!result.kinds.empty() || blank))
        result = codes::Read(codes::PrintedFamilies[kind], text);
    val answer = val::object();
    val details = val::array();
    val colourPage = val::null();
    if (result.reading) {
        answer.set("kind", codes::PrintedPlace(result.reading->kind));
        answer.set("line", codes::LineText(*result.reading));
        details = Texts(
            tavrix::strings::DetailLines(*result.reading, tavrix::strings::ColourNameTexts()));
        const std::vector<codes::ColourMatch> matches = codes::ColourPages(*result.reading);
        if (!matches.empty()) {
            colourPage = val::object();
            colourPage.set("index", int(codes::PageIndex(*matches.front().page)));
            colourPage.set("selection", SelectionValue(matches.front().selection));
        }
    } else {
        answer.set("kind", int(kind));
        const std::string error = tavrix::strings::PrintedErrorText(result.error);
        answer.set("line",
                   blank ? std::string()
                         : tavrix::strings::Substitute(
                               tavrix::strings::ResourceText(tavrix::strings::Rs::NotAPrintedCode),
                               {std::string_view(error)}));
    }
    answer.set("details", details);
    answer.set("colourPage", colourPage);
    return answer;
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
    emscripten::function("linkItems", &LinkItems);
    emscripten::function("itemsNamed", &ItemsNamed);
}
