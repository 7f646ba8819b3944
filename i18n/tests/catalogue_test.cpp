/*
 * Feeds the catalogue reader files from msgfmt, images built in memory by MoImage and things that
 * are no catalogue, then checks which texts it finds. Load and Parse replace whatever the object
 * held, so several tests reuse one Catalogue to see that nothing of the earlier content survives.
 * Lookup is checked for the bytes as stored, Translation for the same text in UTF-8 and within the
 * length limit. The damage tests alter an intact image in a few known places, so that a result can
 * be traced to its cause.
 */
#include "i18n/catalogue.h"
#include "mo_image.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrix::i18n {
namespace {

using testing::MoEntry;
using testing::MoImage;
using testing::ScopedFile;

// --- Catalogues made by msgfmt -------------------------------------------

struct SampleCase {
    const char *name;
    std::string msgid;
    std::string translation;
};

class SampleCatalogueTest : public ::testing::TestWithParam<SampleCase> {
protected:
    // A failed assertion here keeps the test body from running on an empty catalogue.
    void SetUp() override { ASSERT_TRUE(catalogue.Load(TAVRIX_SAMPLE_MO)); }
    Catalogue catalogue;
};

TEST_P(SampleCatalogueTest, LooksUpByExactEnglishText) {
    EXPECT_EQ(catalogue.Lookup(GetParam().msgid), GetParam().translation);
}

// The byte 0x04 joins a context to its msgid, so "gold" alone misses the entry "colour\x04gold".
// msgfmt leaves out fuzzy and untranslated entries, and the header, stored under the empty msgid,
// is not handed out as a translation.
INSTANTIATE_TEST_SUITE_P(
    Msgfmt, SampleCatalogueTest,
    ::testing::Values(SampleCase{"Ascii", "red", "piros"},
                      SampleCase{"Utf8Translation", "Close", "Bez\xc3\xa1r\xc3\xa1s"},
                      SampleCase{"Utf8Msgid", "wei\xc3\x9f", "feh\xc3\xa9r"},
                      SampleCase{"OtherCase", "close", ""}, SampleCase{"TrailingBlank", "red ", ""},
                      SampleCase{"Prefix", "re", ""}, SampleCase{"Absent", "blue", ""},
                      SampleCase{"Id", "frmmain.blue", "k\xc3\xa9k (by id)"},
                      SampleCase{"ContextOnly", "gold", ""},
                      SampleCase{"WithContext", "colour\x04gold", "arany"},
                      SampleCase{"Fuzzy", "silver", ""}, SampleCase{"Untranslated", "Bands", ""},
                      SampleCase{"HeaderIsNoTranslation", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// msgfmt's other byte order and its catalogues without a hash table read
// as the native one does.
TEST(CatalogueLoadTest, ReadsEitherByteOrderWithOrWithoutHashTable) {
    for (const char *path :
         {TAVRIX_SAMPLE_MO, TAVRIX_SAMPLE_BIG_ENDIAN_MO, TAVRIX_SAMPLE_NO_HASH_MO}) {
        Catalogue catalogue;
        ASSERT_TRUE(catalogue.Load(path)) << path;
        EXPECT_EQ(catalogue.Lookup("red"), "piros") << path;
        EXPECT_EQ(catalogue.Lookup("Close"), "Bez\xc3\xa1r\xc3\xa1s") << path;
        EXPECT_EQ(catalogue.Lookup("wei\xc3\x9f"), "feh\xc3\xa9r") << path;
        EXPECT_EQ(catalogue.Lookup("colour\x04gold"), "arany") << path;
        EXPECT_EQ(catalogue.Lookup("gold"), "") << path;
        EXPECT_EQ(catalogue.Lookup("re"), "") << path;
        EXPECT_EQ(catalogue.Lookup("red "), "") << path;
        EXPECT_EQ(catalogue.Lookup("blue"), "") << path;
        EXPECT_EQ(catalogue.Lookup("zzz"), "") << path;
        EXPECT_EQ(catalogue.Lookup(""), "") << path;
    }
}

// Written out byte by byte: big-endian, one text, no hash table. The
// header (magic, revision, count, msgid table, translation table, hash
// size, hash table), the two tables' entries (length, offset), then "red"
// and "piros".
TEST(CatalogueLoadTest, ReadsAHandMadeBigEndianCatalogueWithoutHashTable) {
    // The header takes 28 bytes, so the msgid table starts at 0x1c, the translation table 8 bytes
    // on at 0x24 and the strings at 0x2c. "red" with its zero byte fills four bytes, which puts
    // "piros" at 0x30; the lengths 3 and 5 leave the zero byte out.
    const unsigned char bytes[] = {
        0x95, 0x04, 0x12, 0xde, 0, 0, 0, 0,    0,   0,    0,   1, 0,   0,   0,   0x1c, 0,   0,
        0,    0x24, 0,    0,    0, 0, 0, 0,    0,   0x2c, 0,   0, 0,   3,   0,   0,    0,   0x2c,
        0,    0,    0,    5,    0, 0, 0, 0x30, 'r', 'e',  'd', 0, 'p', 'i', 'r', 'o',  's', 0};
    Catalogue catalogue;
    // The size is passed along because the bytes contain zeros, at which a string made from the
    // pointer alone would end.
    ASSERT_TRUE(catalogue.Parse(std::string(reinterpret_cast<const char *>(bytes), sizeof bytes)));
    EXPECT_EQ(catalogue.Lookup("red"), "piros");
    EXPECT_EQ(catalogue.Translation("red"), "piros");
    EXPECT_EQ(catalogue.Lookup("blue"), "");
}

TEST(CatalogueLoadTest, RejectsWhatIsNoCatalogue) {
    Catalogue catalogue;
    EXPECT_FALSE(catalogue.Load(::testing::TempDir() + "no-such-catalogue.mo"));
    EXPECT_FALSE(catalogue.Load(::testing::TempDir()));
    EXPECT_FALSE(catalogue.Load(""));
    // The temporary lives to the end of the full expression, so it outlasts the Load call.
    EXPECT_FALSE(catalogue.Load(ScopedFile("").path()));
    EXPECT_EQ(catalogue.Lookup("red"), "");
}

TEST(CatalogueLoadTest, FailedLoadForgetsThePreviousCatalogue) {
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Load(TAVRIX_SAMPLE_MO));
    EXPECT_FALSE(catalogue.Load(ScopedFile("not a catalogue").path()));
    EXPECT_EQ(catalogue.Lookup("red"), "");
}

// Padded with zero bytes to a given size: still an intact catalogue.
std::string PaddedTo(std::size_t size) {
    std::string bytes = MoImage({MoEntry{"red", "piros"}}).bytes;
    // The tables and strings keep their offsets, since the zeros go behind the last string. A size
    // below that of the image would cut it instead.
    bytes.resize(size, '\0');
    return bytes;
}

TEST(CatalogueLoadTest, TakesCataloguesUpToOneMebibyte) {
    Catalogue catalogue;
    EXPECT_TRUE(catalogue.Load(ScopedFile(PaddedTo(std::size_t{1024} * 1024)).path()));
    EXPECT_EQ(catalogue.Lookup("red"), "piros");
    EXPECT_FALSE(catalogue.Load(ScopedFile(PaddedTo(std::size_t{1024} * 1024 + 1)).path()));
    EXPECT_EQ(catalogue.Lookup("red"), "");
    // Parse keeps the limit too, for bytes that did not come through Load.
    EXPECT_FALSE(catalogue.Parse(PaddedTo(std::size_t{1024} * 1024 + 1)));
}

#ifndef _WIN32
// Runs load on a thread of its own and gives its result, or nothing when it
// has not returned after a generous while (the thread is then left behind).
std::optional<bool> LoadWithoutHanging(std::string path) {
    // Shared with the thread, which may outlive this call after a timeout; a promise on this stack
    // would then be gone when set_value runs.
    auto result = std::make_shared<std::promise<bool>>();
    // A future from std::async could wait for its thread when destroyed and bring back the hang;
    // one from a promise does not.
    std::future<bool> loaded = result->get_future();
    std::thread([path = std::move(path), result] {
        Catalogue catalogue;
        result->set_value(catalogue.Load(path));
    }).detach();
    // An empty result stands for a hang and differs from both true and false, so a comparison with
    // false fails on it.
    if (loaded.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
        return std::nullopt;
    return loaded.get();
}

// A named pipe where the catalogue should be, for as long as it lives.
class ScopedFifo {
public:
    ScopedFifo()
        : path_(::testing::TempDir() + "tavrix-catalogue-fifo-" + std::to_string(getpid())) {
        unlink(path_.c_str());
        // Not a fatal assertion, because those return from the function in a way a constructor
        // does not allow.
        if (mkfifo(path_.c_str(), 0600) != 0)
            ADD_FAILURE() << "cannot make " << path_;
    }
    ~ScopedFifo() { unlink(path_.c_str()); }
    ScopedFifo(const ScopedFifo &) = delete;
    ScopedFifo &operator=(const ScopedFifo &) = delete;

    const std::string &path() const { return path_; }

private:
    std::string path_;
};

TEST(CatalogueLoadTest, PipeIsRejectedWithoutBlocking) {
    const ScopedFifo fifo;
    // An ordinary open for reading waits here until a writer turns up, which would show as an
    // empty optional.
    EXPECT_EQ(LoadWithoutHanging(fifo.path()), std::optional(false)) << "nobody writing";
    // Someone holding it open to write, as after a swap behind a check.
    const int writer = open(fifo.path().c_str(), O_RDWR | O_NONBLOCK);
    // Open both ways, the descriptor needs no other reader, where a non-blocking open for writing
    // alone would fail with nobody reading.
    ASSERT_GE(writer, 0);
    const std::string image = MoImage({MoEntry{"red", "piros"}}).bytes;
    // What waits in the pipe is an intact catalogue, so the refusal must come from the kind of
    // file and not from its content.
    ASSERT_EQ(write(writer, image.data(), image.size()), static_cast<ssize_t>(image.size()));
    EXPECT_EQ(LoadWithoutHanging(fifo.path()), std::optional(false)) << "with a writer";
    close(writer);
}

TEST(CatalogueLoadTest, DevicesAreRejectedWithoutReading) {
    // The first two never reach an end of file, so reading them whole would not finish; the third
    // ends at once.
    for (const char *device : {"/dev/zero", "/dev/urandom", "/dev/null"})
        EXPECT_EQ(LoadWithoutHanging(device), std::optional(false)) << device;
}
#endif

TEST(MoHashTest, IsGettextsHashpjw) {
    EXPECT_EQ(MoHash(""), 0u);
    EXPECT_EQ(MoHash("a"), 0x61u);
    // Each step shifts the hash left by four bits and adds the byte: 0x72, then 0x720 + 0x65 =
    // 0x785, then 0x7850 + 0x64 = 0x78b4.
    EXPECT_EQ(MoHash("red"), 0x78b4u);
    // Long enough that the top nibble folds back in; bytes count unsigned.
    EXPECT_EQ(MoHash("Colour code decoder"), 0x07c091a2u);
    EXPECT_EQ(MoHash("\xff"), 0xffu);
}

// --- Built catalogues, intact and damaged ---------------------------------

// Three translated texts; "red" is the last entry, its translation the last
// string of the file.
MoImage Standard(std::uint32_t hashSize = 7) {
    // The msgids are in byte order, which the search without a hash table relies on. With seven
    // slots the strings begin at 28 + 24 + 24 + 28 = 104.
    return MoImage(
        {{"Bands", "S\xc3\xa1vok"}, {"Close", "Bez\xc3\xa1r\xc3\xa1s"}, {"red", "piros"}},
        hashSize);
}

constexpr const char *kRed = "piros";
constexpr const char *kClose = "Bez\xc3\xa1r\xc3\xa1s";

struct DamageCase {
    const char *name;
    std::function<void(MoImage &)> damage;
    // Whether Load should accept the damaged image; a bad string entry alone does not make it
    // refuse.
    bool loads;
    const char *red;   // translation found for "red"
    const char *close; // and for "Close"
};

class DamagedCatalogueTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedCatalogueTest, NeverReadsOutsideAndKeepsIntactEntries) {
    MoImage image = Standard();
    GetParam().damage(image);
    const ScopedFile file(image.bytes);
    Catalogue catalogue;
    EXPECT_EQ(catalogue.Load(file.path()), GetParam().loads);
    EXPECT_EQ(catalogue.Lookup("red"), GetParam().red);
    EXPECT_EQ(catalogue.Lookup("Close"), GetParam().close);
    EXPECT_EQ(catalogue.Lookup("blue"), "");
}

void Truncate(MoImage &image, std::uint64_t size) {
    image.bytes.resize(size);
}

std::function<void(MoImage &)> TruncateAt(std::uint64_t size) {
    // The value is captured by copy, as the function runs long after this call has returned.
    return [size](MoImage &image) { Truncate(image, size); };
}

std::function<void(MoImage &)> PutAt(std::uint64_t offset, std::uint32_t value) {
    return [offset, value](MoImage &image) { image.Put(offset, value); };
}

// Entry 2 is "red", entry 1 "Close".
std::function<void(MoImage &)> PutMsgid(std::uint32_t length, std::uint32_t offset) {
    return [=](MoImage &image) {
        // A table entry is two 32-bit numbers, the length first and the offset four bytes on.
        image.Put(image.MsgidEntry(2), length);
        image.Put(image.MsgidEntry(2) + 4, offset);
    };
}

std::function<void(MoImage &)> PutTranslation(std::uint32_t length, std::uint32_t offset) {
    return [=](MoImage &image) {
        image.Put(image.TranslationEntry(2), length);
        image.Put(image.TranslationEntry(2) + 4, offset);
    };
}

std::function<void(MoImage &)> PutRedHashEntry(std::uint32_t value) {
    // A slot holds the string's number counted from 1, with 0 for an empty slot, so "red" is
    // normally 3 here and "Close" 2.
    return [value](MoImage &image) { image.Put(image.HashSlotOf("red"), value); };
}

// The wrapping cases pick numbers whose 32-bit product or sum comes out small: 0x20000000 entries
// of 8 bytes and 0x40000000 slots of 4 bytes both give 0, and 0xfffffff8 + 0x10 gives 8, so a
// check in 32 bits would let them through. With the magic swapped the whole header is read in the
// other byte order, and the count 3 becomes 0x03000000. Losing the last zero byte does no harm,
// since the length comes from the entry.
const DamageCase kDamageCases[] = {
    {"Intact", [](MoImage &) {}, true, kRed, kClose},
    // Cut short.
    {"Empty", TruncateAt(0), false, "", ""},
    {"InMagic", TruncateAt(3), false, "", ""},
    {"InHeader", TruncateAt(27), false, "", ""},
    {"HeaderOnly", TruncateAt(28), false, "", ""},
    {"InMsgidTable", TruncateAt(28 + 12), false, "", ""},
    {"InTranslationTable", TruncateAt(28 + 24 + 4), false, "", ""},
    {"InHashTable", TruncateAt(28 + 48 + 4 * 6 + 2), false, "", ""},
    {"BeforeStrings", TruncateAt(28 + 48 + 4 * 7), true, "", ""},
    {"InLastString", [](MoImage &image) { Truncate(image, image.bytes.size() - 3); }, true, "",
     kClose},
    {"LastZeroByte", [](MoImage &image) { Truncate(image, image.bytes.size() - 1); }, true, kRed,
     kClose},
    // Header fields.
    {"BadMagic", PutAt(0, 0x950412df), false, "", ""},
    {"ByteSwappedMagic", PutAt(0, 0xde120495), false, "", ""},
    {"HugeCount", PutAt(MoImage::kCountField, 0xffffffff), false, "", ""},
    {"CountWrapping32Bits", PutAt(MoImage::kCountField, 0x20000000), false, "", ""},
    {"CountOneTooMany", PutAt(MoImage::kCountField, 4), true, kRed, kClose},
    {"ZeroCount", PutAt(MoImage::kCountField, 0), true, "", ""},
    {"MsgidTablePastEnd", PutAt(MoImage::kMsgidsField, 0xfffffff0), false, "", ""},
    {"TranslationTablePastEnd", PutAt(MoImage::kTranslationsField, 0xfffffff0), false, "", ""},
    {"HashTablePastEnd", PutAt(MoImage::kHashTableField, 0xfffffff0), false, "", ""},
    {"HugeHashSize", PutAt(MoImage::kHashSizeField, 0xffffffff), false, "", ""},
    {"HashSizeWrapping32Bits", PutAt(MoImage::kHashSizeField, 0x40000000), false, "", ""},
    // Fewer than three slots: no hash table, the sorted msgids are searched.
    {"HashSize0", PutAt(MoImage::kHashSizeField, 0), true, kRed, kClose},
    {"HashSize1", PutAt(MoImage::kHashSizeField, 1), true, kRed, kClose},
    {"HashSize2", PutAt(MoImage::kHashSizeField, 2), true, kRed, kClose},
    {"NoHashTableAndItsOffsetPastEnd",
     [](MoImage &image) {
         // Without slots the table is not used, so its offset must not count against the file.
         image.Put(MoImage::kHashSizeField, 0);
         image.Put(MoImage::kHashTableField, 0xfffffff0);
     },
     true, kRed, kClose},
    {"NoHashTableAndMsgidPastEnd",
     [](MoImage &image) {
         image.Put(MoImage::kHashSizeField, 0);
         PutMsgid(3, 0xfffffff0)(image);
     },
     true, "", kClose},
    {"NoHashTableAndMsgidsOutOfOrder",
     [](MoImage &image) {
         // "Bands" and "red" swapped: "red" is now looked for below "Close".
         image.Put(MoImage::kHashSizeField, 0);
         // Saved first, because entry 0 is overwritten before entry 2 receives its values. The
         // translation table stays as it is, so a search that did find "red" at entry 0 would
         // answer with the translation of "Bands".
         const std::uint32_t length = image.Get(image.MsgidEntry(0));
         const std::uint32_t offset = image.Get(image.MsgidEntry(0) + 4);
         image.Put(image.MsgidEntry(0), image.Get(image.MsgidEntry(2)));
         image.Put(image.MsgidEntry(0) + 4, image.Get(image.MsgidEntry(2) + 4));
         PutMsgid(length, offset)(image);
     },
     true, "", kClose},
    // One string entry out of range: only that text stays English.
    {"MsgidPastEnd", PutMsgid(3, 0xfffffff0), true, "", kClose},
    {"MsgidLengthPastEnd", PutMsgid(0xffffffff, 0), true, "", kClose},
    {"MsgidWrapping32Bits", PutMsgid(0xfffffff8, 0x10), true, "", kClose},
    {"TranslationPastEnd", PutTranslation(5, 0xfffffff0), true, "", kClose},
    {"TranslationWrapping32Bits", PutTranslation(0xfffffff8, 0x10), true, "", kClose},
    // Hash entries naming the wrong string.
    {"HashEntryPastCount", PutRedHashEntry(4), true, "", kClose},
    {"HashEntryMaximal", PutRedHashEntry(0xffffffff), true, "", kClose},
    {"HashEntryOfAnotherString", PutRedHashEntry(2), true, "", kClose},
    {"FullHashTableWithoutRed",
     [](MoImage &image) {
         // Every slot names "Close", so a search for "red" meets no empty slot to stop at and must
         // be ended by its own limit.
         for (std::uint32_t slot = 0; slot < image.hashSize(); ++slot)
             image.Put(image.HashSlot(slot), 2);
     },
     true, "", kClose},
};

INSTANTIATE_TEST_SUITE_P(Builder, DamagedCatalogueTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(BuiltCatalogueTest, SmallestSearchableHashTableFullOfOtherTexts) {
    // Three strings in three slots: a miss visits each slot once and stops.
    Catalogue catalogue;
    // With three slots the step is 1 + hash % 1 = 1, so the probe passes through all three
    // whatever the hash.
    ASSERT_TRUE(catalogue.Parse(Standard(3).bytes));
    EXPECT_EQ(catalogue.Lookup("red"), kRed);
    EXPECT_EQ(catalogue.Lookup("Bands"), "S\xc3\xa1vok");
    EXPECT_EQ(catalogue.Lookup("blue"), "");
    EXPECT_EQ(catalogue.Lookup("gray"), "");
}

TEST(BuiltCatalogueTest, FullTableOfNonPrimeSizeStillEnds) {
    // 8 slots: some steps visit only part of them; every one names "red".
    MoImage image({{"red", "piros"}}, 8);
    // The step is 1 + hash % 6, from 1 to 6; with step 4, for example, a probe goes back and forth
    // between two of the eight slots, so a search waiting to have seen all of them would never
    // end.
    for (std::uint32_t slot = 0; slot < 8; ++slot)
        image.Put(image.HashSlot(slot), 1);
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Parse(image.bytes));
    for (const char *text : {"blue", "gray", "green", "black", "white", "brown"})
        EXPECT_EQ(catalogue.Lookup(text), "") << text;
}

TEST(BuiltCatalogueTest, ProbeEndsAfterMoreSlotsThanStrings) {
    // Two strings, but the probe for "red" meets "Bands" in its first three
    // slots: an intact table of two strings never makes it look that far.
    MoImage image({{"Bands", "S\xc3\xa1vok"}, {"red", "piros"}}, 101);
    // Clears the slots MoImage filled in, so that the probe meets just what is written below.
    for (std::uint32_t slot = 0; slot < image.hashSize(); ++slot)
        image.Put(image.HashSlot(slot), 0);
    const std::uint32_t hash = MoHash("red");
    const std::uint32_t step = 1 + hash % (101 - 2);
    std::uint32_t slot = hash % 101;
    for (int probe = 0; probe < 3; ++probe, slot = (slot + step) % 101)
        image.Put(image.HashSlot(slot), 1);
    // The loop leaves slot at the fourth place of the probe.
    image.Put(image.HashSlot(slot), 2);
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Parse(image.bytes));
    // Two strings allow three visits, one more than there are strings; the fourth slot is not
    // reached.
    EXPECT_EQ(catalogue.Lookup("red"), "");
    // The same with "red" third: found.
    image.Put(image.HashSlot((hash % 101 + 2 * step) % 101), 2);
    ASSERT_TRUE(catalogue.Parse(image.bytes));
    EXPECT_EQ(catalogue.Lookup("red"), "piros");
}

// "red" behind other texts in the slots its search visits: found after 127
// of them, not after 128, the most a search visits.
TEST(BuiltCatalogueTest, SearchEndsAfter128Slots) {
    for (const std::uint32_t before : {127u, 128u}) {
        std::vector<MoEntry> entries{{"red", "piros"}};
        // 300 strings keep the limit of one visit more than the number of strings out of the way,
        // so that the one of 128 decides.
        for (int i = 0; i < 299; ++i)
            entries.push_back({"x" + std::to_string(i), "y"});
        MoImage image(entries, 401);
        const std::uint32_t hash = MoHash("red");
        std::uint32_t slot = hash % 401;
        // Slots before the last get the numbers 2, 3 and so on, each another "x" text, and the
        // last gets 1, the number of "red". With before = 127 that is the 128th slot of the probe,
        // with 128 the 129th.
        for (std::uint32_t probe = 0; probe <= before;
             ++probe, slot = (slot + 1 + hash % 399) % 401)
            image.Put(image.HashSlot(slot), probe == before ? 1 : 2 + probe);
        Catalogue catalogue;
        ASSERT_TRUE(catalogue.Parse(image.bytes));
        EXPECT_EQ(catalogue.Lookup("red"), before < 128 ? "piros" : "") << before;
    }
}

TEST(BuiltCatalogueTest, TranslationEndsAtItsFirstZeroByte) {
    Catalogue catalogue;
    // The length 9 keeps the zero byte inside the literal in the string: 5 + 1 + 3. gettext
    // separates plural forms this way, so the first form is the one found.
    ASSERT_TRUE(catalogue.Parse(MoImage({MoEntry{"red", std::string("piros\0rot", 9)}}).bytes));
    EXPECT_EQ(catalogue.Lookup("red"), "piros");
}

TEST(BuiltCatalogueTest, ContextIsPartOfTheKey) {
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Parse(MoImage({MoEntry{"ctx\x04text", "X"}}).bytes));
    EXPECT_EQ(catalogue.Lookup("text"), "");
    EXPECT_EQ(catalogue.Lookup("ctx\x04text"), "X");
}

TEST(BuiltCatalogueTest, EmptyTranslationFindsNothing) {
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Parse(MoImage({MoEntry{"Bands", ""}, {"red", "piros"}}).bytes));
    EXPECT_EQ(catalogue.Lookup("Bands"), "");
    EXPECT_EQ(catalogue.Lookup("red"), "piros");
}

TEST(BuiltCatalogueTest, BigEndianImageIsRead) {
    Catalogue catalogue;
    // Seven slots try the hash table and none the search through the sorted msgids, as either
    // reads its numbers in the file's byte order.
    for (const std::uint32_t hashSize : {7u, 0u}) {
        ASSERT_TRUE(catalogue.Parse(
            MoImage({{"Close", "Bez\xc3\xa1r\xc3\xa1s"}, {"red", "piros"}}, hashSize, true).bytes));
        EXPECT_EQ(catalogue.Lookup("red"), "piros") << hashSize;
        EXPECT_EQ(catalogue.Lookup("Close"), "Bez\xc3\xa1r\xc3\xa1s") << hashSize;
        EXPECT_EQ(catalogue.Lookup("blue"), "") << hashSize;
    }
    // A little-endian one read after it is not taken as big-endian.
    ASSERT_TRUE(catalogue.Parse(MoImage({MoEntry{"red", "piros"}}).bytes));
    EXPECT_EQ(catalogue.Lookup("red"), "piros");
}

// --- Charset and length of the translations ---------------------------------

MoEntry Header(const std::string &charset) {
    // The charset is followed by another header line, so the reader has to end the name at the
    // line break.
    return {"", "Project-Id-Version: Tavrix\nContent-Type: text/plain; charset=" + charset +
                    "\nContent-Transfer-Encoding: 8bit\n"};
}

struct CharsetCase {
    const char *name;
    const char *charset;
    std::string stored;     // the translation of "Bands" as the catalogue holds it
    std::string translated; // in UTF-8, or empty when it stays English
};

class CatalogueCharsetTest : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(CatalogueCharsetTest, TranslationIsConvertedToUtf8) {
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Load(
        ScopedFile(MoImage({Header(GetParam().charset), {"Bands", GetParam().stored}}).bytes)
            .path()));
    // Lookup hands out the stored bytes even where Translation refuses them.
    EXPECT_EQ(catalogue.Lookup("Bands"), GetParam().stored);
    EXPECT_EQ(catalogue.Translation("Bands"), GetParam().translated);
    EXPECT_EQ(catalogue.Translation("red"), "");
}

// A single byte becomes up to three: 0xfb in ISO-8859-2 is U+0171, c5 b1, and 0x80 in CP1252 is
// U+20AC, e2 82 ac. One byte without a character, such as 0x81 in CP1252 or 0xe1 in ASCII, makes
// the whole translation unusable.
INSTANTIATE_TEST_SUITE_P(
    Builder, CatalogueCharsetTest,
    ::testing::Values(CharsetCase{"Utf8", "UTF-8", "S\xc3\xa1vok", "S\xc3\xa1vok"},
                      CharsetCase{"Latin2", "ISO-8859-2", "S\xe1vok t\xfbr\xe9s",
                                  "S\xc3\xa1vok t\xc5\xb1r\xc3\xa9s"},
                      CharsetCase{"Latin2LowerCaseName", "iso-8859-2", "\xfb", "\xc5\xb1"},
                      CharsetCase{"Latin1", "ISO-8859-1", "wei\xdf", "wei\xc3\x9f"},
                      CharsetCase{"Cp1250", "CP1250", "\x9a\x84", "\xc5\xa1\xe2\x80\x9e"},
                      CharsetCase{"Cp1252", "CP1252", "\x80 \x84wei\xdf\x93",
                                  "\xe2\x82\xac \xe2\x80\x9ewei\xc3\x9f\xe2\x80\x9c"},
                      CharsetCase{"Cp1252ByteWithoutCharacter", "CP1252", "S\x81vok", ""},
                      CharsetCase{"AsciiWithHighByte", "ASCII", "S\xe1vok", ""},
                      CharsetCase{"Ascii", "ASCII", "Savok", "Savok"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CatalogueCharsetTest, UnknownCharsetIsNoCatalogue) {
    Catalogue catalogue;
    for (const char *charset : {"KOI8-R", "CHARSET", "", "UTF-16"}) {
        // The catalogue is refused as a whole, even when the charset is named but empty; with no
        // charset field at all it is accepted, as the next test shows.
        EXPECT_FALSE(catalogue.Parse(MoImage({Header(charset), {"Bands", "S\xe1vok"}}).bytes))
            << charset;
        EXPECT_EQ(catalogue.Translation("Bands"), "") << charset;
    }
}

TEST(CatalogueCharsetTest, NoHeaderOrNoCharsetTakesTheBytesAsTheyAre) {
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Parse(MoImage({MoEntry{"Bands", "S\xc3\xa1vok"}}).bytes));
    EXPECT_EQ(catalogue.Translation("Bands"), "S\xc3\xa1vok");
    // A header entry that names no charset counts the same as having no header.
    ASSERT_TRUE(catalogue.Parse(
        MoImage({{"", "Content-Type: text/plain\n"}, {"Bands", "S\xc3\xa1vok"}}).bytes));
    EXPECT_EQ(catalogue.Translation("Bands"), "S\xc3\xa1vok");
}

TEST(CatalogueLengthTest, LongerTranslationsThan256BytesStayEnglish) {
    Catalogue catalogue;
    // The limit counts bytes after conversion: 86 euro signs are stored in 86 bytes but take 258,
    // while 85 of them and an "x" take 85 * 3 + 1 = 256 and just fit.
    ASSERT_TRUE(catalogue.Parse(MoImage({Header("CP1252"),
                                         {"Bands", std::string(256, 'x')},
                                         {"Close", std::string(257, 'x')},
                                         {"red", std::string(86, '\x80')}, // 258 bytes in UTF-8
                                         {"blue", std::string(85, '\x80') + "x"}})
                                    .bytes));
    EXPECT_EQ(catalogue.Translation("Bands"), std::string(256, 'x'));
    EXPECT_EQ(catalogue.Translation("Close"), "");
    EXPECT_EQ(catalogue.Translation("red"), "");
    EXPECT_EQ(catalogue.Translation("blue").size(), 256u);
}

} // namespace
} // namespace tavrix::i18n
