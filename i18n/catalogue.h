// A GNU gettext MO catalogue of either byte order, held in memory and
// searched through its hash table, or its sorted msgids when it has none. A damaged catalogue is
// never read outside its bytes: damage to the header or to the extents of its tables rejects it
// whole, a single string entry that lies outside it only drops that entry.
#pragma once

#include "charset.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrix::i18n {

// The string hash of the MO hash table (GNU gettext's hashpjw).
std::uint32_t MoHash(std::string_view text);

// Far beyond any real catalogue of this program (a few KB), so that no
// file can make start-up slow.
inline constexpr std::size_t kMaxCatalogueBytes = std::size_t{1} << 20;

// Longer translations are no honest text of this window and stay English.
inline constexpr std::size_t kMaxTranslationBytes = 256;

class Catalogue {
public:
    // Reads the whole file at path, opened once without blocking and checked
    // as opened to be a regular file of at most kMaxCatalogueBytes; false,
    // leaving the catalogue empty, when it cannot be read or is not a usable
    // MO file in a charset that Translation converts.
    bool Load(const std::string &path);

    // The same for an MO image already in memory.
    bool Parse(std::string image);

    // The translation of msgid up to its first zero byte, as stored; empty
    // when msgid is not in the catalogue or its translation is empty.
    std::string_view Lookup(std::string_view msgid) const;

    // The same in UTF-8, converted from the catalogue's charset; empty also
    // when it does not convert or is longer than kMaxTranslationBytes.
    std::string Translation(std::string_view msgid) const;

private:
    std::string_view Find(std::string_view msgid) const;
    std::string_view Search(std::string_view msgid) const;
    std::string_view TranslationOf(std::uint32_t number) const;
    // The string a (length, offset) table entry names, if it lies inside.
    std::optional<std::string_view> Entry(std::uint64_t table, std::uint32_t index) const;
    std::uint32_t Word(std::uint64_t offset) const;

    std::string image_;
    std::uint32_t count_ = 0;
    std::uint32_t msgids_ = 0;
    std::uint32_t translations_ = 0;
    std::uint32_t hashSize_ = 0;
    std::uint32_t hashTable_ = 0; // hashSize_ 0: no hash table
    bool bigEndian_ = false;
    Charset charset_ = Charset::Utf8;
};

} // namespace tavrix::i18n
