#include "catalogue.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace tavrix::i18n {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint64_t kHeaderSize = 28;
constexpr std::uint64_t kEntrySize = 8; // length and offset
constexpr std::uint64_t kHashEntrySize = 4;
// Far beyond any real catalogue of this program; keeps a stray huge file
// from being read into memory at start-up.
constexpr std::uint64_t kMaxFileSize = std::uint64_t{64} * 1024 * 1024;

// Header fields, by byte offset.
enum Field : std::uint64_t {
    MagicField = 0,
    CountField = 8,
    MsgidsField = 12,
    TranslationsField = 16,
    HashSizeField = 20,
    HashTableField = 24,
};

// The hash is searched by double hashing, so it needs at least 3 slots.
constexpr std::uint32_t kMinHashSize = 3;

} // namespace

std::uint32_t MoHash(std::string_view text) {
    std::uint32_t hval = 0;
    for (const char c : text) {
        hval = (hval << 4) + static_cast<unsigned char>(c);
        if (const std::uint32_t g = hval & (0xfU << 28); g != 0) {
            hval ^= g >> 24;
            hval ^= g;
        }
    }
    return hval;
}

bool Catalogue::Load(const std::string &path) {
    *this = {};
    std::error_code error;
    // A directory or a pipe is no catalogue, and reading a pipe could block.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::string image;
    {
        std::ifstream file(path, std::ios::binary);
        if (!file.seekg(0, std::ios::end))
            return false;
        const std::streamoff size = file.tellg();
        if (size < static_cast<std::streamoff>(kHeaderSize) ||
            static_cast<std::uint64_t>(size) > kMaxFileSize || !file.seekg(0))
            return false;
        image.resize(static_cast<std::size_t>(size));
        if (!file.read(image.data(), size))
            return false;
    } // closed before anything is looked up
    return Parse(std::move(image));
}

bool Catalogue::Parse(std::string image) {
    image_ = std::move(image);
    const std::uint64_t size = image_.size();
    if (size < kHeaderSize || Word(MagicField) != kMagic) {
        *this = {};
        return false;
    }
    count_ = Word(CountField);
    msgids_ = Word(MsgidsField);
    translations_ = Word(TranslationsField);
    hashSize_ = Word(HashSizeField);
    hashTable_ = Word(HashTableField);

    // 64-bit sums of 32-bit fields cannot overflow.
    const std::uint64_t tableBytes = kEntrySize * count_;
    const bool fits = msgids_ + tableBytes <= size && translations_ + tableBytes <= size &&
                      hashTable_ + kHashEntrySize * hashSize_ <= size;
    if (!fits || hashSize_ < kMinHashSize) {
        *this = {};
        return false;
    }
    return true;
}

std::string_view Catalogue::Lookup(std::string_view msgid) const {
    // The empty msgid holds the catalogue's header, no translation.
    if (msgid.empty() || hashSize_ < kMinHashSize)
        return {};
    const std::uint32_t hash = MoHash(msgid);
    const std::uint64_t step = 1 + hash % (hashSize_ - 2);
    std::uint64_t slot = hash % hashSize_;
    // Every slot at most once: a full table, or a step that cycles short of
    // the whole table, ends the search too.
    for (std::uint32_t probe = 0; probe < hashSize_; ++probe) {
        const std::uint32_t entry = Word(hashTable_ + kHashEntrySize * slot);
        if (entry == 0)
            return {};
        const std::uint32_t number = entry - 1;
        if (number < count_ && Entry(msgids_, number) == msgid) {
            const std::string_view translation = Entry(translations_, number).value_or("");
            return translation.substr(0, translation.find('\0'));
        }
        slot = (slot + step) % hashSize_;
    }
    return {};
}

std::optional<std::string_view> Catalogue::Entry(std::uint64_t table, std::uint32_t index) const {
    const std::uint64_t entry = table + kEntrySize * index;
    const std::uint64_t length = Word(entry);
    const std::uint64_t offset = Word(entry + 4);
    if (offset + length > image_.size())
        return std::nullopt;
    return std::string_view(image_).substr(offset, length);
}

// Little-endian whatever the host; callers have checked the extent.
std::uint32_t Catalogue::Word(std::uint64_t offset) const {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i)
        word = (word << 8) | static_cast<unsigned char>(image_[offset + i]);
    return word;
}

} // namespace tavrix::i18n
