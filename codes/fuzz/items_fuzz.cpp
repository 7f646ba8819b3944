// A page's caption, a band's number and an item name as typed on the
// command line ("R2 1 Violet", "D3 5 no band", "C5 4 k"). An item resolves
// only from its own text or an alias of it, in any letter case; an item's
// own text always resolves to it.
#include "checks.h"

#include <cstddef>
#include <cstdint>

using namespace tavrix::codes;
using fuzz::Require;

namespace {

// The aliases the command line takes, typed out here: alias, then the
// English name it stands for.
constexpr std::array<std::array<std::string_view, 2>, 4> Aliases{{
    {"violet", "viola"},
    {"grey", "gray"},
    {"none", "no band"},
    {"-", "no band"},
}};

std::string Lowered(std::string_view text) {
    std::string lowered;
    for (const char c : text)
        lowered += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return lowered;
}

std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

// Whether the typed text names that item text, by hand.
bool Names(std::string_view typed, const std::string &item) {
    const std::string name = Lowered(WithoutBlanks(typed));
    if (name == Lowered(item))
        return true;
    for (const auto &[alias, english] : Aliases)
        if (name == alias && Lowered(item) == english)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const auto [page, rest] = fuzz::SplitPage(input);
    if (!page || rest.size() < 2 || rest[0] < '1' || rest[1] != ' ' ||
        std::size_t(rest[0] - '1') >= BandCount(*page))
        return 0;
    const std::size_t band = std::size_t(rest[0] - '1');
    const std::string_view text = rest.substr(2);
    const auto &names = fuzz::EnglishNames();

    const int item = ResolveItem(*page, band, text, names);
    Require(item >= -1 && item < int(ItemCount(*page, band)), "an item of the band or none", input);
    if (item < 0) {
        for (std::size_t other = 0; other < ItemCount(*page, band); ++other)
            Require(!Names(text, ItemText(*page, band, int(other), names)),
                    "an item's own text resolves", input);
        return 0;
    }
    const std::string own = ItemText(*page, band, item, names);
    Require(Names(text, own), "an item resolves from its own text or an alias", input);
    for (const std::string &spelling : {own, "\t" + Lowered(own) + " ", std::string(text)})
        Require(ResolveItem(*page, band, spelling, names) == item,
                "the item's text written back resolves to it", input);
    return 0;
}
