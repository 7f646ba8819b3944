#include "catalogue.h"

#include <utility>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrix::i18n {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// The same magic number written in the other byte order.
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr std::uint64_t kHeaderSize = 28;
constexpr std::uint64_t kEntrySize = 8; // length and offset
constexpr std::uint64_t kHashEntrySize = 4;

// Header fields, by byte offset.
enum Field : std::uint64_t {
    MagicField = 0,
    CountField = 8,
    MsgidsField = 12,
    TranslationsField = 16,
    HashSizeField = 20,
    HashTableField = 24,
};

// The hash is searched by double hashing, so it needs at least 3 slots;
// a catalogue with fewer has none, and its sorted msgids are searched.
constexpr std::uint32_t kMinHashSize = 3;

// Slots a search visits at most.
constexpr std::uint64_t kMaxProbes = 128;

constexpr bool UsableSize(std::uint64_t size) {
    return size >= kHeaderSize && size <= kMaxCatalogueBytes;
}

// The whole file, opened once and checked as opened: the path may name
// something else by the time it is opened, and a pipe or a device must
// neither block start-up nor be read without end.
#ifdef _WIN32
std::optional<std::string> ReadRegularFile(const std::string &path) {
    // Not inherited by child processes, and no impersonation by whatever
    // serves a pipe of that name.
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | SECURITY_SQOS_PRESENT | SECURITY_ANONYMOUS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size) ||
        !UsableSize(static_cast<std::uint64_t>(size.QuadPart))) {
        CloseHandle(file);
        return std::nullopt;
    }
    std::string image(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD done = 0;
    const bool read =
        ReadFile(file, image.data(), static_cast<DWORD>(image.size()), &done, nullptr) != FALSE;
    CloseHandle(file);
    if (!read || done != image.size())
        return std::nullopt;
    return image;
}
#else
std::optional<std::string> ReadRegularFile(const std::string &path) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0)
        return std::nullopt;
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) ||
        !UsableSize(static_cast<std::uint64_t>(status.st_size))) {
        close(file);
        return std::nullopt;
    }
    std::string image(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    // A file that shrinks while it is read is no catalogue.
    while (done < image.size()) {
        const ssize_t got = read(file, image.data() + done, image.size() - done);
        if (got > 0)
            done += static_cast<std::size_t>(got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(file);
    if (done != image.size())
        return std::nullopt;
    return image;
}
#endif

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
    std::optional<std::string> image = ReadRegularFile(path); // closed before any lookup
    return image && Parse(std::move(*image));
}

bool Catalogue::Parse(std::string image) {
    image_ = std::move(image);
    const std::uint64_t size = image_.size();
    bigEndian_ = false;
    const std::uint32_t magic = UsableSize(size) ? Word(MagicField) : 0;
    if (magic != kMagic && magic != kSwappedMagic) {
        *this = {};
        return false;
    }
    bigEndian_ = magic == kSwappedMagic;
    count_ = Word(CountField);
    msgids_ = Word(MsgidsField);
    translations_ = Word(TranslationsField);
    hashSize_ = Word(HashSizeField);
    hashTable_ = Word(HashTableField);

    // 64-bit sums of 32-bit fields cannot overflow.
    const std::uint64_t tableBytes = kEntrySize * count_;
    if (hashSize_ < kMinHashSize)
        hashSize_ = 0;
    const bool fits = msgids_ + tableBytes <= size && translations_ + tableBytes <= size &&
                      (hashSize_ == 0 || hashTable_ + kHashEntrySize * hashSize_ <= size);
    if (!fits) {
        *this = {};
        return false;
    }
    // The header is the translation of the empty msgid.
    const std::optional<Charset> charset = HeaderCharset(Find(""));
    if (!charset) {
        *this = {};
        return false;
    }
    charset_ = *charset;
    return true;
}

std::string_view Catalogue::Lookup(std::string_view msgid) const {
    // The empty msgid holds the catalogue's header, no translation.
    return msgid.empty() ? std::string_view() : Find(msgid);
}

std::string Catalogue::Translation(std::string_view msgid) const {
    // Converting never shortens a text: a long one is dropped unread.
    const std::string_view stored = Lookup(msgid);
    if (stored.size() > kMaxTranslationBytes)
        return {};
    std::optional<std::string> text = ToUtf8(stored, charset_);
    if (!text || text->size() > kMaxTranslationBytes)
        return {};
    return std::move(*text);
}

std::string_view Catalogue::Find(std::string_view msgid) const {
    if (count_ == 0)
        return {};
    if (hashSize_ == 0)
        return Search(msgid);
    const std::uint32_t hash = MoHash(msgid);
    const std::uint64_t step = 1 + hash % (hashSize_ - 2);
    std::uint64_t slot = hash % hashSize_;
    // An intact table reaches msgid, or an empty slot, after at most one
    // slot per string, and msgfmt's, filled to three quarters, within a few
    // (more than kMaxProbes in one search in 10^16); beyond that, or once
    // every slot has been seen, the table is damaged, forged or full and
    // the search ends, so that no catalogue can make start-up slow.
    for (std::uint64_t probe = 0; probe < hashSize_ && probe <= count_ && probe < kMaxProbes;
         ++probe) {
        const std::uint32_t entry = Word(hashTable_ + kHashEntrySize * slot);
        if (entry == 0)
            return {};
        const std::uint32_t number = entry - 1;
        if (number < count_ && Entry(msgids_, number) == msgid)
            return TranslationOf(number);
        slot = (slot + step) % hashSize_;
    }
    return {};
}

// Without a hash table the msgids are in byte order: halve the range until
// msgid is found, or an entry outside the image ends the search.
std::string_view Catalogue::Search(std::string_view msgid) const {
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const std::optional<std::string_view> entry = Entry(msgids_, middle);
        if (!entry)
            return {};
        const int order = entry->compare(msgid);
        if (order == 0)
            return TranslationOf(middle);
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return {};
}

std::string_view Catalogue::TranslationOf(std::uint32_t number) const {
    const std::string_view translation = Entry(translations_, number).value_or("");
    return translation.substr(0, translation.find('\0'));
}

std::optional<std::string_view> Catalogue::Entry(std::uint64_t table, std::uint32_t index) const {
    const std::uint64_t entry = table + kEntrySize * index;
    const std::uint64_t length = Word(entry);
    const std::uint64_t offset = Word(entry + 4);
    if (offset + length > image_.size())
        return std::nullopt;
    return std::string_view(image_).substr(offset, length);
}

// In the catalogue's byte order whatever the host's; callers have checked
// the extent.
std::uint32_t Catalogue::Word(std::uint64_t offset) const {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word = (word << 8) |
               static_cast<unsigned char>(image_[offset + std::uint64_t(bigEndian_ ? i : 3 - i)]);
    return word;
}

} // namespace tavrix::i18n
