#include "i18n/catalogue.h"
#include "mo_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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
    void SetUp() override { ASSERT_TRUE(catalogue.Load(TAVRIX_SAMPLE_MO)); }
    Catalogue catalogue;
};

TEST_P(SampleCatalogueTest, LooksUpByExactEnglishText) {
    EXPECT_EQ(catalogue.Lookup(GetParam().msgid), GetParam().translation);
}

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

TEST(CatalogueLoadTest, RejectsWhatIsNoLittleEndianSearchableCatalogue) {
    Catalogue catalogue;
    EXPECT_FALSE(catalogue.Load(TAVRIX_SAMPLE_BIG_ENDIAN_MO));
    EXPECT_FALSE(catalogue.Load(TAVRIX_SAMPLE_NO_HASH_MO));
    EXPECT_FALSE(catalogue.Load(::testing::TempDir() + "no-such-catalogue.mo"));
    EXPECT_FALSE(catalogue.Load(::testing::TempDir()));
    EXPECT_FALSE(catalogue.Load(""));
    EXPECT_FALSE(catalogue.Load(ScopedFile("").path()));
    EXPECT_EQ(catalogue.Lookup("red"), "");
}

TEST(CatalogueLoadTest, FailedLoadForgetsThePreviousCatalogue) {
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Load(TAVRIX_SAMPLE_MO));
    EXPECT_FALSE(catalogue.Load(TAVRIX_SAMPLE_BIG_ENDIAN_MO));
    EXPECT_EQ(catalogue.Lookup("red"), "");
}

TEST(MoHashTest, IsGettextsHashpjw) {
    EXPECT_EQ(MoHash(""), 0u);
    EXPECT_EQ(MoHash("a"), 0x61u);
    EXPECT_EQ(MoHash("red"), 0x78b4u);
    // Long enough that the top nibble folds back in; bytes count unsigned.
    EXPECT_EQ(MoHash("Colour code decoder"), 0x07c091a2u);
    EXPECT_EQ(MoHash("\xff"), 0xffu);
}

// --- Built catalogues, intact and damaged ---------------------------------

// Three translated texts; "red" is the last entry, its translation the last
// string of the file.
MoImage Standard(std::uint32_t hashSize = 7) {
    return MoImage(
        {{"Bands", "S\xc3\xa1vok"}, {"Close", "Bez\xc3\xa1r\xc3\xa1s"}, {"red", "piros"}},
        hashSize);
}

constexpr const char *kRed = "piros";
constexpr const char *kClose = "Bez\xc3\xa1r\xc3\xa1s";

struct DamageCase {
    const char *name;
    std::function<void(MoImage &)> damage;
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
    return [size](MoImage &image) { Truncate(image, size); };
}

std::function<void(MoImage &)> PutAt(std::uint64_t offset, std::uint32_t value) {
    return [offset, value](MoImage &image) { image.Put(offset, value); };
}

// Entry 2 is "red", entry 1 "Close".
std::function<void(MoImage &)> PutMsgid(std::uint32_t length, std::uint32_t offset) {
    return [=](MoImage &image) {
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
    return [value](MoImage &image) { image.Put(image.HashSlotOf("red"), value); };
}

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
    {"HashSize0", PutAt(MoImage::kHashSizeField, 0), false, "", ""},
    {"HashSize1", PutAt(MoImage::kHashSizeField, 1), false, "", ""},
    {"HashSize2", PutAt(MoImage::kHashSizeField, 2), false, "", ""},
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
    ASSERT_TRUE(catalogue.Parse(Standard(3).bytes));
    EXPECT_EQ(catalogue.Lookup("red"), kRed);
    EXPECT_EQ(catalogue.Lookup("Bands"), "S\xc3\xa1vok");
    EXPECT_EQ(catalogue.Lookup("blue"), "");
    EXPECT_EQ(catalogue.Lookup("gray"), "");
}

TEST(BuiltCatalogueTest, FullTableOfNonPrimeSizeStillEnds) {
    // 8 slots: some steps visit only part of them; every one names "red".
    MoImage image({{"red", "piros"}}, 8);
    for (std::uint32_t slot = 0; slot < 8; ++slot)
        image.Put(image.HashSlot(slot), 1);
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Parse(image.bytes));
    for (const char *text : {"blue", "gray", "green", "black", "white", "brown"})
        EXPECT_EQ(catalogue.Lookup(text), "") << text;
}

TEST(BuiltCatalogueTest, TranslationEndsAtItsFirstZeroByte) {
    Catalogue catalogue;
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

TEST(BuiltCatalogueTest, BigEndianImageIsRejected) {
    Catalogue catalogue;
    EXPECT_TRUE(catalogue.Parse(MoImage({MoEntry{"red", "piros"}}, 7, false).bytes));
    EXPECT_FALSE(catalogue.Parse(MoImage({MoEntry{"red", "piros"}}, 7, true).bytes));
    EXPECT_EQ(catalogue.Lookup("red"), "");
}

} // namespace
} // namespace tavrix::i18n
