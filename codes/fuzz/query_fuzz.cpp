// A page's caption, a blank, then a value as typed in a find field or on
// the command line ("R2 4k7 5%", "C5 104K", "R2 4.70 kohm +/- 5%"): read as
// one text, and as a value and the rest of a line split at the first tab.
#include "checks.h"

#include <cstddef>
#include <cstdint>

using namespace tavrix::codes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const auto [page, text] = fuzz::SplitPage(input);
    if (!page)
        return 0;
    fuzz::CheckQuery(*page, ParseQuery(*page, text), input);
    const std::size_t tab = text.find('\t');
    const std::string_view value = text.substr(0, tab);
    const ParsedQuery apart = ParseQuery(
        *page, value, tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1));
    fuzz::CheckQuery(*page, apart, input);
    fuzz::CheckValueText(*page, value, apart, input);
    return 0;
}
