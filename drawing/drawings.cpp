#include "drawings.h"

#include "colours.h"

#include <cstdio>
#include <utility>

namespace tavrix::drawing {

// The texts of resources/pictures, compiled in (svgtexts.cpp is made from
// the files at build time).
std::string_view EmbeddedSvg(std::string_view file);

namespace {

std::string Hex(std::uint32_t rgb) {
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
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = svg.find(key, start);
    if (at != std::string::npos && at < end) {
        const std::size_t from = at + key.size();
        const std::size_t to = svg.find('"', from);
        svg.replace(from, to - from, value);
        end = end + value.size() - (to - from);
        return;
    }
    const std::size_t insertAt = svg[end - 1] == '/' ? end - 1 : end;
    const std::string attribute = key + std::string(value) + "\"";
    svg.insert(insertAt, attribute);
    end += attribute.size();
}

// Gives the element with the id the colour's look.
void Colour(std::string &svg, std::string_view id, const ColourLook &look) {
    const std::size_t at = svg.find(" id=\"" + std::string(id) + "\"");
    if (at == std::string::npos)
        return; // the tests see to it that every place has its element
    const std::size_t start = svg.rfind('<', at);
    std::size_t end = svg.find('>', at);
    if (!look.drawn) {
        SetAttribute(svg, start, end, "visibility", "hidden");
        return;
    }
    SetAttribute(svg, start, end, "fill",
                 IsMetal(look) ? "url(#" + GradientId(look.colour) + ")" : Hex(look.top));
    if (look.outlined) {
        SetAttribute(svg, start, end, "stroke", Hex(Outline));
        SetAttribute(svg, start, end, "stroke-width", "0.6");
    }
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
    const std::size_t root = svg.find('>', svg.find("<svg"));
    svg.insert(root + 1, "<defs>" + gradients + "</defs>");
}

} // namespace

bool IsLive(std::size_t page) {
    if (page >= Drawings.size())
        return false;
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
        const int item = band < selection.size() ? selection[band] : -1;
        colours.push_back(item >= 0 && std::size_t(item) < items.size()
                              ? items[std::size_t(item)].colour
                              : codes::NoBand);
    }
    return colours;
}

std::string Svg(std::size_t page, codes::BandSelection selection) {
    std::string svg(SourceSvg(page));
    if (!IsLive(page))
        return svg;
    const std::vector<codes::Colour> colours = ChosenColours(page, selection);
    std::array<bool, codes::ColourCount> defined{};
    std::string gradients;
    for (std::size_t band = 0; band < colours.size(); ++band) {
        const ColourLook &look = Looks[colours[band]];
        const BandPlace &place = Drawings[page].bands[band];
        for (std::string_view id : {place.id, place.alsoId})
            if (!id.empty())
                Colour(svg, id, look);
        if (look.drawn && IsMetal(look) && !std::exchange(defined[look.colour], true))
            gradients += Gradient(look);
    }
    Define(svg, gradients);
    return svg;
}

std::string Svg(const codes::PageInfo &page, codes::BandSelection selection) {
    return Svg(std::size_t(page.id), selection);
}

} // namespace tavrix::drawing
