// Writes catalogues an attacker might put beside the program, each just
// under the 1 MiB a catalogue may have, for timing start-up with them:
//   bench-hostile-mo KIND FILE.mo
// full-hash     one text, "red", named by every slot of a full hash table:
//               every other lookup probes a full table
// many-strings  30 000 strings, each the msgid "x", and a full hash table
//               naming them in turn: every lookup probes as far as allowed
// oversized     the About page's description translated as a text of
//               nearly 1 MiB
// longest       every text translated as 256 bytes, the longest a
//               translation may be
// markup        every text translated as an image of /dev/zero
#include "i18n/catalogue.h"
#include "strings/resourcestrings.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tavrix::i18n::kMaxCatalogueBytes;

constexpr std::uint32_t kHeaderSize = 28;

struct Entry {
    std::string msgid;
    std::string msgstr;
};

void Put(std::string &image, std::size_t offset, std::uint32_t word) {
    for (int i = 0; i < 4; ++i)
        image[offset + i] = char(word >> (8 * i));
}

// Header, both tables, a hash table of hashSize slots, then the strings.
// Entries are hashed in as msgfmt does, unless fill names what every slot
// holds (a string number + 1, given the slot).
template <typename Fill>
std::string Image(const std::vector<Entry> &entries, std::uint32_t hashSize, Fill fill) {
    const auto count = std::uint32_t(entries.size());
    const std::uint32_t msgids = kHeaderSize;
    const std::uint32_t translations = msgids + 8 * count;
    const std::uint32_t hash = translations + 8 * count;
    std::string image(hash + std::size_t{4} * hashSize, '\0');
    const std::uint32_t fields[] = {0x950412de, 0, count, msgids, translations, hashSize, hash};
    for (std::size_t i = 0; i < 7; ++i)
        Put(image, 4 * i, fields[i]);
    const auto add = [&image](std::size_t entry, const std::string &text) {
        Put(image, entry, std::uint32_t(text.size()));
        Put(image, entry + 4, std::uint32_t(image.size()));
        image += text;
        image += '\0';
    };
    for (std::uint32_t i = 0; i < count; ++i)
        add(msgids + 8 * i, entries[i].msgid);
    for (std::uint32_t i = 0; i < count; ++i)
        add(translations + 8 * i, entries[i].msgstr);
    for (std::uint32_t slot = 0; slot < hashSize; ++slot)
        Put(image, hash + 4 * slot, fill(slot));
    return image;
}

// The smallest prime above four thirds of count, as msgfmt sizes its table:
// every step of the probe then reaches every slot.
std::uint32_t HashSizeFor(std::size_t count) {
    const auto isPrime = [](std::uint32_t n) {
        for (std::uint32_t d = 2; d * d <= n; ++d)
            if (n % d == 0)
                return false;
        return n > 2;
    };
    std::uint32_t size = std::uint32_t(count * 4 / 3 + 1);
    while (!isPrime(size))
        ++size;
    return size;
}

std::string Hashed(const std::vector<Entry> &entries, std::uint32_t hashSize) {
    std::vector<std::uint32_t> slots(hashSize, 0);
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const std::uint32_t h = tavrix::i18n::MoHash(entries[i].msgid);
        std::uint32_t slot = h % hashSize;
        while (slots[slot] != 0)
            slot = (slot + 1 + h % (hashSize - 2)) % hashSize;
        slots[slot] = i + 1;
    }
    return Image(entries, hashSize, [&slots](std::uint32_t slot) { return slots[slot]; });
}

// Every text of the program translated as text.
std::vector<Entry> EveryText(const std::string &text) {
    std::vector<Entry> entries;
    for (const auto &string : tavrix::strings::ResourceStrings())
        entries.push_back({string.englishDefault, text});
    return entries;
}

// The hash table slots that fit beside the rest, for a catalogue of size.
std::uint32_t SlotsLeft(std::size_t rest) {
    return std::uint32_t((kMaxCatalogueBytes - rest) / 4);
}

std::string Make(std::string_view kind) {
    if (kind == "full-hash")
        return Image({{"red", "XRED"}}, SlotsLeft(kHeaderSize + 16 + 9),
                     [](std::uint32_t) { return 1U; });
    if (kind == "many-strings") {
        constexpr std::uint32_t Count = 30000;
        std::vector<Entry> entries(Count, {"x", "y"});
        return Image(entries, SlotsLeft(kHeaderSize + 20 * std::size_t{Count}),
                     [](std::uint32_t slot) { return 1 + slot % Count; });
    }
    if (kind == "oversized")
        return Hashed({{"Colour code decoder", std::string(kMaxCatalogueBytes - 200, 'x')}}, 3);
    if (kind == "longest")
        return Hashed(EveryText(std::string(256, 'x')),
                      HashSizeFor(tavrix::strings::ResourceStringCount));
    if (kind == "markup")
        return Hashed(EveryText("<img src=/dev/zero>"),
                      HashSizeFor(tavrix::strings::ResourceStringCount));
    return {};
}

} // namespace

int main(int argc, char *argv[]) {
    const std::string image = argc == 3 ? Make(argv[1]) : std::string();
    if (image.empty()) {
        std::fprintf(stderr, "usage: %s full-hash|many-strings|oversized|longest|markup FILE.mo\n",
                     argv[0]);
        return 2;
    }
    if (image.size() > kMaxCatalogueBytes) {
        std::fprintf(stderr, "%s: %zu bytes, over the cap\n", argv[1], image.size());
        return 1;
    }
    std::ofstream(argv[2], std::ios::binary).write(image.data(), std::streamsize(image.size()));
    return 0;
}
