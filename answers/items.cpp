/*
 * Turns typed words into one item index per band. ReadItems tries a printed code first where the
 * page takes one, then walks bands and words side by side, a band taking one word or two. It stops
 * at the first problem, and the message names the page and, where it helps, lists the items that
 * would fit.
 */
#include "items.h"

#include "codes/query.h"
#include "codes/text.h"
#include "strings/echoed.h"
#include "strings/explain.h"
#include "strings/pagetexts.h"

namespace tavrix::answers {
namespace {

// Typed text as a message repeats it: escaped and cut.
std::string Quoted(std::string_view text) {
    return "\"" + strings::Echoed(text) + "\"";
}

ItemsOutcome Wrong(std::string error) {
    return {std::nullopt, std::move(error)};
}

} // namespace

std::vector<std::string_view> ItemWords(std::string_view text) {
    return codes::Words(text, " \t\r,");
}

std::string BandLabel(const codes::PageInfo &page, std::size_t band) {
    return "band " + std::to_string(band + 1) + " (" +
           strings::ResourceText(strings::BandMeaning(page, band)) + ")";
}

std::string ItemList(const codes::PageInfo &page, std::size_t band, codes::ColourNameTable names) {
    return codes::Joined(codes::ItemTexts(page, band, names), ", ");
}

ItemsOutcome ReadItems(const codes::PageInfo &page, const std::vector<std::string_view> &words,
                       codes::ColourNameTable names) {
    const std::string caption(page.caption);
    // A code may be split before its letter, so "104" and "k" are tried as "104 k". Three or more
    // words are read band by band.
    if (!words.empty() && words.size() <= 2 && codes::TakesPrintedCode(page)) {
        std::string text(words[0]);
        if (words.size() == 2)
            text.append(" ").append(words[1]);
        codes::QueryError why;
        if (const auto code = codes::ReadPrintedCode(page, text, why)) {
            if (code->letter)
                return {codes::Selection{code->digits[0], code->digits[1], code->digits[2],
                                         *code->letter},
                        {}};
            return Wrong(caption + " " + Quoted(text) +
                         ": the printed code needs its tolerance letter, one of " +
                         ItemList(page, 3, names));
        }
        // A failure of kind None falls through to the band reading; another kind is final and
        // reported as it is.
        if (why.kind != codes::QueryError::Kind::None)
            return Wrong(caption + ": " + strings::QueryErrorText(why));
    }
    codes::Selection selection;
    std::size_t word = 0;
    for (std::size_t band = 0; band < codes::BandCount(page); ++band) {
        // band equals the number of items read so far, which is less than the words used once "no
        // band" took two of them.
        if (word == words.size())
            return Wrong(caption + " takes " + std::to_string(codes::BandCount(page)) +
                         " items, one per band, and got " + std::to_string(band) + "; " +
                         BandLabel(page, band) + " takes one of " + ItemList(page, band, names));
        int item = codes::ResolveItem(page, band, words[word], names);
        std::size_t taken = 1;
        // The pair is tried only after the single word fails, so a one-word item never swallows
        // its neighbour. "no" followed by "band" moves word on by 2.
        if (item < 0 && word + 1 < words.size()) {
            const std::string pair = std::string(words[word]) + " " + std::string(words[word + 1]);
            item = codes::ResolveItem(page, band, pair, names);
            taken = 2;
        }
        if (item < 0)
            return Wrong(caption + " " + BandLabel(page, band) + " has no item " +
                         Quoted(words[word]) + "; its items are " + ItemList(page, band, names));
        word += taken;
        selection.push_back(item);
    }
    if (word < words.size())
        return Wrong(caption + " has " + std::to_string(codes::BandCount(page)) + " bands; " +
                     Quoted(words[word]) + " is one item too many");
    return {std::move(selection), {}};
}

} // namespace tavrix::answers
