// Lines as tavrix-decode --batch reads them ("R2 yellow, violet red gold",
// "D3 yellow brown yellow gray no band", "C5 104K"), each read the way
// decode/main.cpp reads one: words split at blanks and commas, the page of
// the first, then on C5 a printed code, else an item per band, "no band"
// also as two words. A selection that reads decodes, and its items written
// back read again the same selection.
#include "checks.h"

#include <cstddef>
#include <cstdint>
#include <optional>

using namespace tavrix::codes;
using fuzz::Require;

namespace {

std::vector<std::string_view> ItemWords(std::string_view text) {
    return Words(text, " \t\r,");
}

// The selection of a line's words after the page, as the command line
// reads it; nothing when it would answer with an error.
std::optional<Selection> Items(const PageInfo &page, const std::vector<std::string_view> &words) {
    const auto &names = fuzz::EnglishNames();
    if (!words.empty() && words.size() <= 2 && TakesPrintedCode(page)) {
        std::string text(words[0]);
        if (words.size() == 2)
            text.append(" ").append(words[1]);
        QueryError error;
        if (const auto code = ReadPrintedCode(page, text, error)) {
            if (code->letter)
                return Selection{code->digits[0], code->digits[1], code->digits[2], *code->letter};
            return std::nullopt;
        }
        if (error.kind != QueryError::Kind::None)
            return std::nullopt;
    }
    Selection selection;
    std::size_t word = 0;
    for (std::size_t band = 0; band < BandCount(page); ++band) {
        if (word == words.size())
            return std::nullopt;
        int item = ResolveItem(page, band, words[word], names);
        std::size_t taken = 1;
        if (item < 0 && word + 1 < words.size()) {
            item = ResolveItem(
                page, band, std::string(words[word]) + " " + std::string(words[word + 1]), names);
            taken = 2;
        }
        if (item < 0)
            return std::nullopt;
        word += taken;
        selection.push_back(item);
    }
    if (word < words.size())
        return std::nullopt;
    return selection;
}

std::optional<Selection> ReadLine(std::string_view line, const PageInfo *&page) {
    const std::vector<std::string_view> words = ItemWords(line);
    page = words.empty() ? nullptr : FindPage(words[0]);
    if (!page)
        return std::nullopt;
    return Items(*page, {words.begin() + 1, words.end()});
}

void CheckLine(std::string_view line) {
    const PageInfo *page = nullptr;
    const auto selection = ReadLine(line, page);
    if (!selection)
        return;
    Require(selection->size() == BandCount(*page), "an item per band", line);
    for (std::size_t band = 0; band < selection->size(); ++band)
        Require((*selection)[band] >= 0 && std::size_t((*selection)[band]) < ItemCount(*page, band),
                "each item is one of its band's", line);
    const std::string decoded = DecodeLine(*page, *selection);
    Require(!decoded.empty() && decoded == LineText(Read(*page, *selection)),
            "the selection decodes to its reading's line", line);

    for (const std::string_view separator : {" ", ", ", ","}) {
        std::string written(page->caption);
        for (std::size_t band = 0; band < selection->size(); ++band)
            written += std::string(band == 0 ? " " : separator) +
                       ItemText(*page, band, (*selection)[band], fuzz::EnglishNames());
        const PageInfo *again = nullptr;
        const auto reread = ReadLine(written, again);
        Require(again == page && reread == selection,
                "the items written back read the same selection", line);
    }
}

} // namespace

// Each line of the input, as the batch reads them one after the other.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char *>(data), size);
    for (std::size_t end; (end = input.find('\n')) != std::string_view::npos;
         input.remove_prefix(end + 1))
        CheckLine(input.substr(0, end));
    CheckLine(input);
    return 0;
}
