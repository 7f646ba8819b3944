/*
 * Recolours a page's SVG by searching and editing its text, without an XML parser. Svg copies the
 * embedded picture, then either writes the printed digits into one element or makes two passes
 * over the bands: the first fills or hides elements and gathers gradients, the second reads those
 * fills back to decide on outlines. The helpers find an element by its id and work with offsets
 * into the string, which hold only until the text before them changes. Page numbers index Drawings
 * and codes::Pages alike, so both tables must keep the same order.
 */
#include "drawings.h"

#include "colours.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace tavrix::drawing {

// The texts of resources/pictures, compiled in (svgtexts.cpp is made from
// the files at build time).
std::string_view EmbeddedSvg(std::string_view file);

namespace {

std::string Hex(std::uint32_t rgb) {
    // Exactly enough for '#', six digits and the closing null; the mask below keeps a higher byte
    // from adding digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(rgb & 0xffffffu));
    return text;
}

std::string GradientId(codes::Colour colour) {
    return "metal" + std::to_string(int(colour));
}

// A metal's sheen across the band: bright above its middle, darker below.
std::string Gradient(const ColourLook &look) {
    const std::string top = Hex(look.top);
    return "<linearGradient id=\"" + GradientId(look.colour) +
           "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + top +
           "\"/><stop offset=\"0.35\" stop-color=\"" + top +
           "\"/><stop offset=\"1\" stop-color=\"" + Hex(look.bottom) + "\"/></linearGradient>";
}

// Sets the attribute in the tag [start, end), or adds it at the tag's end;
// end follows the tag's new end.
void SetAttribute(std::string &svg, std::size_t start, std::size_t &end, std::string_view name,
                  std::string_view value) {
    // The leading space and the equals sign make the name match whole: "stroke" does not hit
    // "stroke-width", and "width" does not hit its tail.
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = svg.find(key, start);
    // The search runs on through the whole text, so a hit past end belongs to a later element and
    // must not be changed.
    if (at != std::string::npos && at < end) {
        const std::size_t from = at + key.size();
        const std::size_t to = svg.find('"', from);
        svg.replace(from, to - from, value);
        // Going from "#22c4fa" to "url(#metal11)" replaces 7 characters with 13 and moves end by
        // 6.
        end = end + value.size() - (to - from);
        return;
    }
    // In a self-closing tag the attribute has to go before the slash, or the tag would no longer
    // be valid XML.
    const std::size_t insertAt = svg[end - 1] == '/' ? end - 1 : end;
    const std::string attribute = key + std::string(value) + "\"";
    svg.insert(insertAt, attribute);
    end += attribute.size();
}

// The tag of the element with the id: [start, end) from '<' to '>'.
bool FindTag(const std::string &svg, std::string_view id, std::size_t &start, std::size_t &end) {
    const std::size_t at = svg.find(" id=\"" + std::string(id) + "\"");
    if (at == std::string::npos)
        return false; // the tests see to it that every place has its element
    // Finds the tag's bounds from inside it, which works as long as its attribute values hold no
    // raw angle brackets.
    start = svg.rfind('<', at);
    end = svg.find('>', at);
    return true;
}

// Gives the element with the id the colour's look.
void Colour(std::string &svg, std::string_view id, const ColourLook &look) {
    std::size_t start = 0;
    std::size_t end = 0;
    if (!FindTag(svg, id, start, end))
        return;
    // The fill stays as it was; Fill tests for the hidden mark first, so a band lying on this one
    // is compared with the plate instead.
    if (!look.drawn) {
        SetAttribute(svg, start, end, "visibility", "hidden");
        return;
    }
    SetAttribute(svg, start, end, "fill",
                 IsMetal(look) ? "url(#" + GradientId(look.colour) + ")" : Hex(look.top));
}

std::vector<std::uint32_t> Shades(const ColourLook &look) {
    if (IsMetal(look))
        return {look.top, look.bottom};
    return {look.top};
}

// The colours the element shows as now filled; the plate where there is
// none or nothing is drawn.
std::vector<std::uint32_t> Fill(const std::string &svg, std::string_view id) {
    std::size_t start = 0;
    std::size_t end = 0;
    // An empty id is how a BandPlace says that the band lies on the plate.
    if (id.empty() || !FindTag(svg, id, start, end))
        return {Plate};
    const std::string tag = svg.substr(start, end - start);
    if (tag.find(" visibility=\"hidden\"") != std::string::npos)
        return {Plate};
    const std::string key = " fill=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos)
        return {Plate};
    const std::string fill =
        tag.substr(at + key.size(), tag.find('"', at + key.size()) - at - key.size());
    // The form Hex writes: '#' and six digits, read here from after the '#'.
    if (fill.size() == 7 && fill[0] == '#')
        return {std::uint32_t(std::strtoul(fill.c_str() + 1, nullptr, 16))};
    // A metal's fill only names its gradient, so the shades come from Looks; the gradients
    // themselves are not in the text until Define runs.
    for (const ColourLook &look : Looks)
        if (IsMetal(look) && fill == "url(#" + GradientId(look.colour) + ")")
            return Shades(look);
    return {Plate};
}

// The least difference between any shade of one and any of the other.
double Difference(const std::vector<std::uint32_t> &one, const std::vector<std::uint32_t> &other) {
    // Above any distance two RGB colours can have, so the first pair compared replaces it.
    double least = 1000;
    for (std::uint32_t a : one)
        for (std::uint32_t b : other)
            least = std::min(least, DeltaE(a, b));
    return least;
}

// Outlines the element where its colour would be lost on its ground: in
// black or white, whichever stands out from both.
void OutlineWhereLost(std::string &svg, std::string_view id, std::string_view on,
                      const ColourLook &look) {
    const std::vector<std::uint32_t> band = Shades(look);
    const std::vector<std::uint32_t> ground = Fill(svg, on);
    if (!look.drawn || Difference(band, ground) >= Distinguishable)
        return;
    const auto standsOut = [&](std::uint32_t outline) {
        // An outline is only as good as its weaker side. For gray 8c8c8c on 808080, with lightness
        // 58.25 and 53.59, black scores 53.59 and white 41.75, so black is taken.
        return std::min(Difference({outline}, band), Difference({outline}, ground));
    };
    const std::uint32_t outline = standsOut(0x000000) >= standsOut(0xffffff) ? 0x000000 : 0xffffff;
    std::size_t start = 0;
    std::size_t end = 0;
    if (!FindTag(svg, id, start, end))
        return;
    // SetAttribute moves end along with the tag, so the second call can use the same offsets.
    SetAttribute(svg, start, end, "stroke", Hex(outline));
    SetAttribute(svg, start, end, "stroke-width", "1");
}

// Writes the text as the element's content.
void SetText(std::string &svg, std::string_view id, std::string_view text) {
    std::size_t start = 0;
    std::size_t end = 0;
    if (!FindTag(svg, id, start, end))
        return;
    // The content is taken to be plain text: it ends at the next opening bracket, which is then
    // the element's own closing tag.
    const std::size_t close = svg.find('<', end);
    svg.replace(end + 1, close - end - 1, text);
}

// Adds the gradients to the drawing's definitions.
void Define(std::string &svg, const std::string &gradients) {
    if (gradients.empty())
        return;
    const std::size_t defs = svg.find("</defs>");
    if (defs != std::string::npos) {
        svg.insert(defs, gradients);
        return;
    }
    // Starting at the root's name skips the closing bracket of an XML declaration or comment
    // before it.
    const std::size_t root = svg.find('>', svg.find("<svg"));
    svg.insert(root + 1, "<defs>" + gradients + "</defs>");
}

} // namespace

bool IsLive(std::size_t page) {
    if (page >= Drawings.size())
        return false;
    if (!Drawings[page].printed.empty())
        return true;
    for (const BandPlace &place : Drawings[page].bands)
        if (!place.id.empty())
            return true;
    return false;
}

std::string_view SourceSvg(std::size_t page) {
    return page < Drawings.size() ? EmbeddedSvg(Drawings[page].svg) : std::string_view();
}

std::vector<codes::Colour> ChosenColours(std::size_t page, codes::BandSelection selection) {
    std::vector<codes::Colour> colours;
    if (page >= codes::Pages.size())
        return colours;
    const auto bands = codes::Pages[page].code->bands;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const auto items = bands[band].items;
        // A selection shorter than the band list counts as -1 for the missing bands, which gives
        // NoBand just as an index past the list does.
        const int item = band < selection.size() ? selection[band] : -1;
        colours.push_back(item >= 0 && std::size_t(item) < items.size()
                              ? items[std::size_t(item)].colour
                              : codes::NoBand);
    }
    return colours;
}

std::string PrintedCode(std::size_t page, codes::BandSelection selection) {
    std::string code;
    if (page >= Drawings.size() || Drawings[page].printed.empty())
        return code;
    const auto bands = codes::Pages[page].code->bands;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const auto items = bands[band].formItems;
        const int item = band < selection.size() ? selection[band] : -1;
        // A band without a valid item adds nothing, so the code gets shorter and no gap is left.
        if (item >= 0 && std::size_t(item) < items.size())
            code += items[std::size_t(item)].text;
    }
    return code;
}

std::string Svg(std::size_t page, codes::BandSelection selection) {
    std::string svg(SourceSvg(page));
    if (!IsLive(page))
        return svg;
    if (!Drawings[page].printed.empty()) {
        SetText(svg, Drawings[page].printed, PrintedCode(page, selection));
        return svg;
    }
    const std::vector<codes::Colour> colours = ChosenColours(page, selection);
    std::array<bool, codes::ColourCount> defined{};
    std::string gradients;
    for (std::size_t band = 0; band < colours.size(); ++band) {
        // The colour's number is the row number, so Looks must stay in the order of the
        // codes::Colour values.
        const ColourLook &look = Looks[colours[band]];
        const BandPlace &place = Drawings[page].bands[band];
        for (std::string_view id : {place.id, place.alsoId})
            if (!id.empty())
                Colour(svg, id, look);
        // The exchange is reached for drawn metals only and gives false just the first time, so
        // two gold bands share one gradient and its id stays unique.
        if (look.drawn && IsMetal(look) && !std::exchange(defined[look.colour], true))
            gradients += Gradient(look);
    }
    // Once every band has its colour: some lie on others.
    for (std::size_t band = 0; band < colours.size(); ++band) {
        // In C4 band1 and band2 each lie on the other, so no single pass in band order could know
        // both fills in time.
        const BandPlace &place = Drawings[page].bands[band];
        const ColourLook &look = Looks[colours[band]];
        OutlineWhereLost(svg, place.id, place.on, look);
        if (!place.alsoId.empty())
            OutlineWhereLost(svg, place.alsoId, place.alsoOn, look);
    }
    Define(svg, gradients);
    return svg;
}

std::string Svg(const codes::PageInfo &page, codes::BandSelection selection) {
    return Svg(std::size_t(page.id), selection);
}

} // namespace tavrix::drawing
