// A GNU gettext MO catalogue held in memory and searched through its hash
// table. A damaged catalogue is never read outside its bytes: damage to the
// header or to the extents of its tables rejects it whole, a single string
// entry that lies outside it only drops that entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrix::i18n {

// The string hash of the MO hash table (GNU gettext's hashpjw).
std::uint32_t MoHash(std::string_view text);

class Catalogue {
public:
    // Reads the whole file at path; false, leaving the catalogue empty, when
    // it cannot be read or is not a usable little-endian MO file.
    bool Load(const std::string &path);

    // The same for an MO image already in memory.
    bool Parse(std::string image);

    // The translation of msgid up to its first zero byte; empty when msgid
    // is not in the catalogue or its translation is empty.
    std::string_view Lookup(std::string_view msgid) const;

private:
    // The string a (length, offset) table entry names, if it lies inside.
    std::optional<std::string_view> Entry(std::uint64_t table, std::uint32_t index) const;
    std::uint32_t Word(std::uint64_t offset) const;

    std::string image_;
    std::uint32_t count_ = 0;
    std::uint32_t msgids_ = 0;
    std::uint32_t translations_ = 0;
    std::uint32_t hashSize_ = 0;
    std::uint32_t hashTable_ = 0;
};

} // namespace tavrix::i18n
