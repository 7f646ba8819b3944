// Lines as tavrix-decode --batch reads them ("R2 yellow, violet red gold",
// "D3 yellow brown yellow gray no band", "C5 104K"), each read as the
// command line reads one, by ReadItems. A selection that reads decodes,
// and its items written back read again the same selection.
#include "checks.h"

#include "answers/items.h"

#include <cstddef>
#include <cstdint>
#include <optional>

using namespace tavrix::codes;
using fuzz::Require;

namespace {

std::optional<Selection> ReadLine(std::string_view line, const PageInfo *&page) {
    const std::vector<std::string_view> words = tavrix::answers::ItemWords(line);
    page = words.empty() ? nullptr : FindPage(words[0]);
    if (!page)
        return std::nullopt;
    return tavrix::answers::ReadItems(*page, {words.begin() + 1, words.end()}, fuzz::EnglishNames())
        .selection;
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
