// Feeds arbitrary bytes to the catalogue reader as an MO image in memory.
#include "frmmain/resourcestrings.h"
#include "i18n/catalogue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A few keys that tend to sit next to the program's own: empty, with a
// context, not ASCII.
constexpr std::string_view kNeighbourKeys[] = {
    "",
    "colour\x04gold",
    "wei\xc3\x9f",
};

// Reads every byte of the translation, so the sanitizer sees any that lies
// outside the image; a translation ends at its first zero byte.
void ReadTranslation(const tavrix::i18n::Catalogue &catalogue, std::string_view key) {
    for (const char c : catalogue.Lookup(key))
        if (c == '\0')
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    tavrix::i18n::Catalogue catalogue;
    if (!catalogue.Parse(std::string(reinterpret_cast<const char *>(data), size)))
        return 0;
    for (const tavrix::i18n::ResourceString &string : tavrix::frmmain::ResourceStrings())
        ReadTranslation(catalogue, string.englishDefault);
    for (const std::string_view key : kNeighbourKeys)
        ReadTranslation(catalogue, key);
    return 0;
}
