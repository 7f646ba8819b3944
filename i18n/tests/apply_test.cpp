/*
 * Runs the start-up translation pass over small arrays of resource strings and compares their
 * current values with what the pass should leave behind. Catalogues come from the compiled sample
 * at TAVRIX_SAMPLE_MO or are built in memory by MoImage and put on disk through ScopedFile. Google
 * Test makes a new fixture object for each test, so the strings start out fresh and a test may
 * change them freely. The later fixture adds a program folder, where the choice among several
 * languages is tried.
 */
#include "i18n/i18n.h"
#include "mo_image.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace tavrix::i18n {
namespace {

using testing::MoEntry;
using testing::MoImage;
using testing::ScopedFile;

// Two ids share one English text, one id is itself a key of the catalogue,
// and one text was changed before the pass.
class ApplyCatalogueTest : public ::testing::Test {
protected:
    // The tests address these by index (0 "red", 2 "Close", 3 "Bands", 4 "blue"), so a new string
    // belongs at the end, with untouched and the expected array extended to match.
    std::array<ResourceString, 6> strings{{
        {"frmmain.red", "red", "red"},
        {"frmmain.red2", "red", "red"},
        {"frmmain.closew", "Close", "Close"},
        {"frmmain.bands", "Bands", "Bands"},
        {"frmmain.blue", "blue", "blue"},
        {"frmmain.gold", "gold", "earlier"},
    }};

    std::array<std::string, 6> Currents() const {
        std::array<std::string, 6> currents;
        for (std::size_t i = 0; i < strings.size(); ++i)
            currents[i] = strings[i].current;
        return currents;
    }

    // Repeats the third column of strings; the two must be changed together.
    const std::array<std::string, 6> untouched{"red", "red", "Close", "Bands", "blue", "earlier"};
};

TEST_F(ApplyCatalogueTest, TranslatesByEnglishTextOnly) {
    ApplyCatalogue(TAVRIX_SAMPLE_MO, strings);
    // In the sample, "blue" is a key only as the id "frmmain.blue" and "gold" only with a context,
    // so neither matches by its English text; "Bands" has no translation there.
    const std::array<std::string, 6> expected{"piros", "piros", "Bez\xc3\xa1r\xc3\xa1s",
                                              "Bands", "blue",  "earlier"};
    EXPECT_EQ(Currents(), expected);
}

TEST_F(ApplyCatalogueTest, EmptyTranslationKeepsTheText) {
    // The literal is split after \x9f because a hex escape takes every hex digit that follows, and
    // the "e" of "en" is one.
    const ScopedFile file(MoImage({MoEntry{"Bands", ""},
                                   {"Close", "Schlie\xc3\x9f"
                                             "en"}})
                              .bytes);
    ApplyCatalogue(file.path(), strings);
    EXPECT_EQ(strings[2].current, "Schlie\xc3\x9f"
                                  "en");
    EXPECT_EQ(strings[3].current, "Bands");
}

TEST_F(ApplyCatalogueTest, TranslationsArriveInUtf8) {
    // In ISO-8859-2 the byte 0xe1 is U+00E1, in UTF-8 c3 a1, and 0xf5 is U+0151, in UTF-8 c5 91.
    const ScopedFile file(MoImage({MoEntry{"", "Content-Type: text/plain; charset=ISO-8859-2\n"},
                                   {"Close", "Bez\xe1r\xe1s"},
                                   {"red", "\xf5"}})
                              .bytes);
    ApplyCatalogue(file.path(), strings);
    EXPECT_EQ(strings[2].current, "Bez\xc3\xa1r\xc3\xa1s");
    EXPECT_EQ(strings[0].current, "\xc5\x91");
}

TEST_F(ApplyCatalogueTest, TranslationThatDoesNotConvertOrIsTooLongKeepsTheText) {
    // CP1252 has no character for 0x81, and 300 bytes exceed the limit of 256; "blau" shows that
    // the pass still reaches the other strings.
    const ScopedFile file(MoImage({MoEntry{"", "Content-Type: text/plain; charset=CP1252\n"},
                                   {"Close", "Schlie\x81"},
                                   {"red", std::string(300, 'r')},
                                   {"blue", "blau"}})
                              .bytes);
    ApplyCatalogue(file.path(), strings);
    EXPECT_EQ(strings[2].current, "Close");
    EXPECT_EQ(strings[0].current, "red");
    EXPECT_EQ(strings[4].current, "blau");
}

TEST_F(ApplyCatalogueTest, UnusableCatalogueChangesNothing) {
    // 27 bytes end one byte short of the 28-byte header.
    const ScopedFile damaged(MoImage({MoEntry{"red", "piros"}}).bytes.substr(0, 27));
    for (const std::string &path :
         {damaged.path(), ::testing::TempDir() + "no-such-catalogue.mo", std::string()}) {
        ApplyCatalogue(path, strings);
        EXPECT_EQ(Currents(), untouched) << path;
    }
}

// An empty span in front of the fixture's strings: a pass that wrote past
// its end would translate them.
TEST_F(ApplyCatalogueTest, NoStringsIsFine) {
    ApplyCatalogue(TAVRIX_SAMPLE_MO, std::span(strings).first(0));
    EXPECT_EQ(Currents(), untouched);
}

// A program folder with message/dor_<code>.mo for the given catalogues.
class FirstCatalogueTest : public ApplyCatalogueTest {
protected:
    void SetUp() override {
        folder = testing::TestTempPath("");
        // A run that was cut off leaves its folder behind, and copy_file below fails when its
        // target exists.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "message");
        // Hungarian is there but unusable; German reads.
        std::ofstream(folder / "message/dor_hu.mo", std::ios::binary) << "not a catalogue";
        // The sample under the German name still holds Hungarian translations, hence the "piros"
        // expected from "de".
        std::filesystem::copy_file(TAVRIX_SAMPLE_MO, folder / "message/dor_de.mo");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // SetUp creates no such file: just the directory part of the path matters for finding the
    // catalogues.
    std::string Executable() const { return (folder / "tavrix").string(); }

    std::filesystem::path folder;
};

TEST_F(FirstCatalogueTest, TheFirstLanguageWithAUsableCatalogueWins) {
    const std::vector<std::string> languages{"fr", "hu", "de", "it"};
    EXPECT_EQ(ApplyFirstCatalogue(Executable(), languages, strings), "de");
    EXPECT_EQ(strings[0].current, "piros");
}

TEST_F(FirstCatalogueTest, WithoutAnyTheTextsStayEnglish) {
    const std::vector<std::string> languages{"fr", "hu"};
    EXPECT_EQ(ApplyFirstCatalogue(Executable(), languages, strings), "");
    EXPECT_EQ(Currents(), untouched);
    EXPECT_EQ(ApplyFirstCatalogue(Executable(), {}, strings), "");
    EXPECT_EQ(Currents(), untouched);
}

// --- Placeholders of a translation --------------------------------------

struct PlaceholderCase {
    const char *name;
    // Also the catalogue key and the starting value of the string.
    const char *original;
    const char *translation;
    bool used;
};

class PlaceholderTest : public ::testing::TestWithParam<PlaceholderCase> {};

// Used only with the placeholders of its original, none more often.
TEST_P(PlaceholderTest, TranslationIsUsedOnlyWithTheOriginalsPlaceholders) {
    const PlaceholderCase &c = GetParam();
    // Default and current value start equal, so a refused translation shows as the unchanged text.
    std::array<ResourceString, 1> strings{{{"id", c.original, c.original}}};
    const ScopedFile file(MoImage({MoEntry{c.original, c.translation}}).bytes);
    ApplyCatalogue(file.path(), strings);
    EXPECT_EQ(strings[0].current, c.used ? c.translation : c.original);
}

// A percent sign counts only with a digit from 1 to 9 right behind it: "100% %1 %%" holds a single
// %1. In "%%%1" the third sign forms %1, which leaves %2 without a counterpart.
INSTANTIATE_TEST_SUITE_P(
    Builder, PlaceholderTest,
    ::testing::Values(PlaceholderCase{"None", "red", "piros", true},
                      PlaceholderCase{"Same", "Not a value: %1", "Nem Ã©rtÃ©k: %1", true},
                      PlaceholderCase{"Reordered", "Match %1 of %2", "%2/%1", true},
                      PlaceholderCase{"RepeatedAsInTheOriginal",
                                      "%1 would become band %2, which has no %1", "%1: %2 (%1)",
                                      true},
                      PlaceholderCase{"PercentSignsAlone", "%1 lines", "100% %1 %%", true},
                      PlaceholderCase{"Repeated", "Not a value: %1", "%1%1", false},
                      PlaceholderCase{"RepeatedMoreThanTheOriginal",
                                      "%1 would become band %2, which has no %1", "%1 %1 %1 %2",
                                      false},
                      PlaceholderCase{"Missing", "Match %1 of %2", "Match %1", false},
                      PlaceholderCase{"Added", "red", "%1", false},
                      PlaceholderCase{"Other", "Nearest: %1", "Nearest: %2", false},
                      PlaceholderCase{"FormedAroundPercent", "Band %1: %2", "%%%1", false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrix::i18n
