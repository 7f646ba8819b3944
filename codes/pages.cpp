/*
 * Answers questions about one decoding page from the constant Pages table: which page has a
 * caption, what its bands hold, and which item a text or a digit key means. A band keeps its
 * entries either as coloured items or as form items, and an empty colour list means the form items
 * are used. Item numbers are indexes into those lists, so texts, lookups and selections depend on
 * their order.
 */
#include "pages.h"

#include "text.h"

#include <algorithm>
#include <variant>

namespace tavrix::codes {

const PageInfo *FindPage(std::string_view caption) {
    for (const PageInfo &page : Pages)
        if (SameLetters(page.caption, caption))
            return &page;
    return nullptr;
}

// The index is a difference of addresses, so the page must be the element inside Pages, as
// FindPage and PageOf return it; a copy would give a meaningless number.
std::size_t PageIndex(const PageInfo &page) {
    return std::size_t(&page - Pages.data());
}

std::size_t BandCount(const PageInfo &page) {
    return page.code->bands.size();
}

std::size_t ItemCount(const PageInfo &page, std::size_t band) {
    return ItemCount(page.code->bands[band]);
}

BandRole RoleOf(const PageInfo &page, std::size_t band) {
    return RoleOf(page.code->bands[band]);
}

std::size_t DigitPlace(const PageInfo &page, std::size_t band) {
    std::size_t place = 0;
    // Counts the earlier bands of the same role: with two digit bands ahead, the third gets place
    // 2.
    for (std::size_t before = 0; before < band; ++before)
        place += RoleOf(page, before) == RoleOf(page, band) ? 1 : 0;
    return place;
}

std::string ItemText(const PageInfo &page, std::size_t band, int item, ColourNameTable names) {
    const BandList &list = page.code->bands[band];
    // The item number is not checked, so the -1 of ResolveItem must be sorted out before it gets
    // here.
    if (list.items.empty())
        return list.formItems[std::size_t(item)].text;
    return names[list.items[std::size_t(item)].colour];
}

std::vector<std::string> ItemTexts(const PageInfo &page, std::size_t band, ColourNameTable names) {
    std::vector<std::string> texts;
    for (std::size_t item = 0; item < ItemCount(page, band); ++item)
        texts.push_back(ItemText(page, band, int(item), names));
    return texts;
}

std::vector<std::string> SelectionTexts(const PageInfo &page, BandSelection selection,
                                        ColourNameTable names) {
    std::vector<std::string> texts;
    for (std::size_t band = 0; band < selection.size(); ++band)
        texts.push_back(ItemText(page, band, selection[band], names));
    return texts;
}

int ResolveItem(const PageInfo &page, std::size_t band, std::string_view text,
                ColourNameTable names) {
    text = Trim(text);
    const BandList &list = page.code->bands[band];
    // The caller's names are tried before the aliases, so a translated name wins over an alias
    // spelled the same.
    for (std::size_t item = 0; item < ItemCount(list); ++item)
        if (SameLetters(list.items.empty() ? std::string_view(list.formItems[item].text)
                                           : std::string_view(names[list.items[item].colour]),
                        text))
            return int(item);
    struct Alias {
        std::string_view text;
        Colour colour;
    };
    constexpr std::array<Alias, 4> Aliases{
        {{"violet", Viola}, {"grey", Gray}, {"none", NoBand}, {"-", NoBand}}};
    // The span is empty for a form list, so an alias finds nothing there and the result is -1.
    const std::span<const BandItem> items = list.items;
    for (const Alias &alias : Aliases)
        if (SameLetters(alias.text, text))
            for (std::size_t item = 0; item < items.size(); ++item)
                if (items[item].colour == alias.colour)
                    return int(item);
    return -1;
}

int ItemForDigit(const BandList &band, int digit) {
    for (std::size_t item = 0; item < band.items.size(); ++item)
        if (band.items[item].colour == Colour(digit))
            return int(item);
    for (std::size_t item = 0; item < band.formItems.size(); ++item) {
        // A printed power of ten is its digit.
        const Meaning &meaning = band.formItems[item].meaning;
        // get_if gives null for the other meanings, which are skipped; key 2 takes a printed 2 or
        // 10^2, whichever stands first.
        const auto *printed = std::get_if<Digit>(&meaning);
        const auto *power = std::get_if<Multiplier>(&meaning);
        if ((printed && printed->value == digit) || (power && power->exponent == digit))
            return int(item);
    }
    return -1;
}

Reading Read(const PageInfo &page, BandSelection selection) {
    DecodeRun run;
    page.code->decode(run, selection);
    return std::move(run.reading);
}

std::string DecodeLine(const PageInfo &page, BandSelection selection) {
    return DecodeLine(*page.code, selection);
}

} // namespace tavrix::codes
