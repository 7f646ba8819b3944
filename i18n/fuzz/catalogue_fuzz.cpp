// Feeds arbitrary bytes to the catalogue reader as an MO image in memory.
#include "i18n/catalogue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Texts the program looks up, and a few that tend to sit next to them.
constexpr std::string_view kKeys[] = {
    "Bands",
    "black",
    "blue",
    "brown",
    "Close",
    "gold",
    "gray",
    "green",
    "no band",
    "no colour",
    "orange",
    "red",
    "silver",
    "viola",
    "pink",
    "white",
    "yellow",
    "About",
    "Colour code decoder",
    "tolerance",
    "number code",
    "Free software under the MIT licence.",
    "",
    "colour\x04gold",
    "wei\xc3\x9f",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    tavrix::i18n::Catalogue catalogue;
    if (!catalogue.Parse(std::string(reinterpret_cast<const char *>(data), size)))
        return 0;
    // Read every byte of every translation, so the sanitizer sees any that
    // lies outside the image; a translation ends at its first zero byte.
    for (const std::string_view key : kKeys)
        for (const char c : catalogue.Lookup(key))
            if (c == '\0')
                __builtin_trap();
    return 0;
}
