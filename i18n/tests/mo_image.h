// Builds MO catalogues byte by byte, so tests can damage them at will.
#pragma once

#include "i18n/catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace tavrix::i18n::testing {

struct MoEntry {
    std::string msgid;
    std::string msgstr;
};

// Header, msgid table, translation table, hash table, then the msgids and
// the translations, each followed by a zero byte.
class MoImage {
public:
    static constexpr std::uint64_t kCountField = 8;
    static constexpr std::uint64_t kMsgidsField = 12;
    static constexpr std::uint64_t kTranslationsField = 16;
    static constexpr std::uint64_t kHashSizeField = 20;
    static constexpr std::uint64_t kHashTableField = 24;

    explicit MoImage(std::vector<MoEntry> entries, std::uint32_t hashSize = 7,
                     bool bigEndian = false)
        : count_(static_cast<std::uint32_t>(entries.size()))
        , hashSize_(hashSize)
        , bigEndian_(bigEndian) {
        bytes.assign(StringsStart(), '\0');
        Put(0, 0x950412de);
        Put(kCountField, count_);
        Put(kMsgidsField, static_cast<std::uint32_t>(MsgidEntry(0)));
        Put(kTranslationsField, static_cast<std::uint32_t>(TranslationEntry(0)));
        Put(kHashSizeField, hashSize_);
        Put(kHashTableField, static_cast<std::uint32_t>(HashSlot(0)));
        for (std::uint32_t i = 0; i < count_; ++i)
            AddString(MsgidEntry(i), entries[i].msgid);
        for (std::uint32_t i = 0; i < count_; ++i)
            AddString(TranslationEntry(i), entries[i].msgstr);
        for (std::uint32_t i = 0; i < count_ && hashSize_ > 2; ++i)
            Hash(entries[i].msgid, i);
    }

    std::uint64_t MsgidEntry(std::uint32_t i) const { return 28 + 8 * std::uint64_t{i}; }
    std::uint64_t TranslationEntry(std::uint32_t i) const { return MsgidEntry(count_ + i); }
    std::uint64_t HashSlot(std::uint32_t i) const {
        return MsgidEntry(2 * count_) + 4 * std::uint64_t{i};
    }
    std::uint32_t hashSize() const { return hashSize_; }

    // The slot where msgid is, or would go, probing as a reader does.
    std::uint64_t HashSlotOf(const std::string &msgid) const {
        const std::uint32_t hash = MoHash(msgid);
        std::uint32_t slot = hash % hashSize_;
        while (Get(HashSlot(slot)) != 0 && !SlotHolds(slot, msgid))
            slot = (slot + 1 + hash % (hashSize_ - 2)) % hashSize_;
        return HashSlot(slot);
    }

    void Put(std::uint64_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[offset + (bigEndian_ ? 3 - i : i)] = static_cast<char>(value >> (8 * i));
    }

    std::uint32_t Get(std::uint64_t offset) const {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |=
                std::uint32_t{static_cast<unsigned char>(bytes[offset + (bigEndian_ ? 3 - i : i)])}
                << (8 * i);
        return value;
    }

    std::string bytes;

private:
    std::uint64_t StringsStart() const { return HashSlot(hashSize_); }

    void AddString(std::uint64_t entry, const std::string &text) {
        Put(entry, static_cast<std::uint32_t>(text.size()));
        Put(entry + 4, static_cast<std::uint32_t>(bytes.size()));
        bytes += text;
        bytes += '\0';
    }

    bool SlotHolds(std::uint32_t slot, const std::string &msgid) const {
        const std::uint64_t entry = MsgidEntry(Get(HashSlot(slot)) - 1);
        return bytes.compare(Get(entry + 4), Get(entry), msgid) == 0;
    }

    void Hash(const std::string &msgid, std::uint32_t number) {
        Put(HashSlotOf(msgid), number + 1);
    }

    std::uint32_t count_;
    std::uint32_t hashSize_;
    bool bigEndian_;
};

// A path in the temporary folder of this test alone: named after the test
// and this run, since ctest runs each test in a process of its own, side by
// side with others, and other builds may share the folder.
inline std::filesystem::path TestTempPath(const std::string &suffix) {
    const ::testing::TestInfo &test = *::testing::UnitTest::GetInstance()->current_test_info();
    static const std::string run = std::to_string(std::random_device()());
    std::string name = std::string(test.test_suite_name()) + "." + test.name() + "." + run + suffix;
    for (char &c : name)
        if (c == '/')
            c = '_';
    return std::filesystem::path(::testing::TempDir()) / name;
}

// A file holding some bytes for as long as the object lives.
class ScopedFile {
public:
    explicit ScopedFile(const std::string &bytes) {
        path_ = TestTempPath(".mo").string();
        std::ofstream(path_, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~ScopedFile() { std::filesystem::remove(path_); }
    ScopedFile(const ScopedFile &) = delete;
    ScopedFile &operator=(const ScopedFile &) = delete;

    const std::string &path() const { return path_; }

private:
    std::string path_;
};

} // namespace tavrix::i18n::testing
