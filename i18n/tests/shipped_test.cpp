/*
 * Checks the catalogues that ship with the program against its table of resource strings. For each
 * language the tests load the file, look up every English default, and apply the catalogue to a
 * copy of the table. They show that no string lacks a translation, that each translation is really
 * taken over, and that the program's own table keeps its English text.
 */
#include "i18n/catalogue.h"
#include "i18n/i18n.h"
#include "strings/resourcestrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix::i18n {
namespace {

struct ShippedCase {
    const char *language;
    const char *red; // two samples of the translation
    const char *close;
};

class ShippedCatalogueTest : public ::testing::TestWithParam<ShippedCase> {
protected:
    // The file name comes from the parameter, so hu reads shipped-hu.mo.
    void SetUp() override {
        path = std::string(TAVRIX_SHIPPED_MO_DIR) + "/shipped-" + GetParam().language + ".mo";
    }
    std::string path;
};

TEST_P(ShippedCatalogueTest, TranslatesEveryResourceString) {
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Load(path));
    for (const ResourceString &string : tavrix::strings::ResourceStrings())
        EXPECT_NE(catalogue.Lookup(string.englishDefault), "") << string.id;
}

// Each has its original's placeholders, so none stays English.
TEST_P(ShippedCatalogueTest, EveryTranslationIsUsed) {
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.Load(path));
    // A copy, because ApplyCatalogue writes the current text of the strings it is given.
    std::vector<ResourceString> strings(tavrix::strings::ResourceStrings().begin(),
                                        tavrix::strings::ResourceStrings().end());
    ApplyCatalogue(catalogue, strings);
    for (const ResourceString &string : strings)
        EXPECT_EQ(string.current, catalogue.Translation(string.englishDefault)) << string.id;
}

TEST_P(ShippedCatalogueTest, ApplyingItLeavesTheProgramsOwnStringsAlone) {
    std::vector<ResourceString> strings(tavrix::strings::ResourceStrings().begin(),
                                        tavrix::strings::ResourceStrings().end());
    ApplyCatalogue(path, strings);
    // The enum value serves as the index, so the table must keep the order of Rs.
    EXPECT_EQ(strings[static_cast<std::size_t>(tavrix::strings::Rs::Red)].current, GetParam().red);
    EXPECT_EQ(strings[static_cast<std::size_t>(tavrix::strings::Rs::CloseButton)].current,
              GetParam().close);
    EXPECT_EQ(tavrix::strings::ResourceText(tavrix::strings::Rs::Red), "red");
}

// The German literal is split because the e after \x9f is a hexadecimal digit and would be read as
// part of the escape.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedCatalogueTest,
                         ::testing::Values(ShippedCase{"hu", "piros", "Bez\xc3\xa1r\xc3\xa1s"},
                                           ShippedCase{"de", "rot",
                                                       "Schlie\xc3\x9f"
                                                       "en"}),
                         [](const auto &info) { return std::string(info.param.language); });

} // namespace
} // namespace tavrix::i18n
