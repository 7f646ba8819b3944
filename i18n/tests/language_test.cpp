/*
 * Checks how the user's languages are found and where the catalogue of a language lies.
 * PosixLanguages takes the values of the locale variables as arguments, so its rules are tested
 * from tables without touching the environment; one fixture then sets the real variables to check
 * that GetLanguageCodes reads them. CataloguePath likewise takes a path style, so Windows and
 * POSIX paths are both tested on either platform. An empty language list stands for English, the
 * language that needs no catalogue.
 */
#include "i18n/i18n.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::i18n {
namespace {

// --- Language code from an abbreviation ----------------------------------

struct AbbreviationCase {
    const char *name;
    // A view and not a C string, so that a case can hold a zero byte inside the text.
    std::string_view abbreviation;
    const char *code;
};

class AbbreviationTest : public ::testing::TestWithParam<AbbreviationCase> {};

TEST_P(AbbreviationTest, GivesTwoLowerCaseLettersOrEnglish) {
    EXPECT_EQ(LanguageCodeFromAbbreviation(GetParam().abbreviation), GetParam().code);
}

// The first two letters are taken and lowered: HUN gives hu. If either is not an ASCII letter the
// answer is en, which also keeps "../" out of the file name built from the code. '[' follows 'Z'
// and '@' precedes 'A' in ASCII, so those two cases catch a range that is one too wide.
INSTANTIATE_TEST_SUITE_P(
    Codes, AbbreviationTest,
    ::testing::Values(
        AbbreviationCase{"ENU", "ENU", "en"}, AbbreviationCase{"HUN", "HUN", "hu"},
        AbbreviationCase{"DEU", "DEU", "de"}, AbbreviationCase{"Lower", "hu", "hu"},
        AbbreviationCase{"Mixed", "hU", "hu"}, AbbreviationCase{"Empty", "", "en"},
        AbbreviationCase{"OneLetter", "H", "en"}, AbbreviationCase{"ParentDirectory", "../", "en"},
        AbbreviationCase{"Digit", "h1", "en"}, AbbreviationCase{"LeadingDigit", "1h", "en"},
        AbbreviationCase{"Separator", "h/", "en"}, AbbreviationCase{"NonAscii", "\xc3\xa9s", "en"},
        AbbreviationCase{"ZeroByte", std::string_view("h\0u", 3), "en"},
        AbbreviationCase{"PastZ", "[[", "en"}, AbbreviationCase{"BeforeA", "@@", "en"}),
    [](const auto &info) { return std::string(info.param.name); });

// --- POSIX locale variables, without LANGUAGE ------------------------------

struct LocaleCase {
    const char *name;
    // In the three variables null stands for unset, and an empty string has to count as unset too.
    const char *lcAll;
    const char *lcMessages;
    const char *lang;
    std::vector<std::string> languages; // empty: English
};

class PosixLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(PosixLocaleTest, FirstSetVariableGivesTheLanguage) {
    const LocaleCase &c = GetParam();
    EXPECT_EQ(PosixLanguages(nullptr, c.lcAll, c.lcMessages, c.lang), c.languages);
}

// The order is LC_ALL, LC_MESSAGES, LANG, and the first one that is not empty decides alone: C in
// LC_ML's place would do as C in LC_ALL does here, ending the search with no language although
// LANG says hu_HU. Only a two-letter language counts, so fil_PH gives nothing and is not cut to
// "fi".
INSTANTIATE_TEST_SUITE_P(
    Variables, PosixLocaleTest,
    ::testing::Values(LocaleCase{"NothingSet", nullptr, nullptr, nullptr, {}},
                      LocaleCase{"AllEmpty", "", "", "", {}},
                      LocaleCase{"LangOnly", nullptr, nullptr, "hu_HU.UTF-8", {"hu"}},
                      LocaleCase{"MessagesOverLang", nullptr, "de_DE.UTF-8", "hu_HU.UTF-8", {"de"}},
                      LocaleCase{
                          "AllOverMessages", "hu_HU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", {"hu"}},
                      LocaleCase{"EmptyAllIsUnset", "", "de_DE", "hu_HU", {"de"}},
                      LocaleCase{"EmptyMessagesIsUnset", nullptr, "", "hu_HU", {"hu"}},
                      LocaleCase{"CWins", "C", nullptr, "hu_HU.UTF-8", {}},
                      LocaleCase{"Posix", nullptr, nullptr, "POSIX", {}},
                      LocaleCase{"CUtf8", nullptr, nullptr, "C.UTF-8", {}},
                      LocaleCase{"LanguageOnly", nullptr, nullptr, "de", {"de"}},
                      LocaleCase{"Codeset", nullptr, nullptr, "hu.UTF-8", {"hu"}},
                      LocaleCase{"Modifier", nullptr, nullptr, "de_DE@euro", {"de"}},
                      LocaleCase{"UpperCase", nullptr, nullptr, "HU_HU", {"hu"}},
                      LocaleCase{"ThreeLetterLanguage", nullptr, nullptr, "fil_PH.UTF-8", {}},
                      LocaleCase{"Path", nullptr, nullptr, "../../x", {}},
                      LocaleCase{"DigitInLanguage", nullptr, nullptr, "h1_HU", {}}),
    [](const auto &info) { return std::string(info.param.name); });

// --- LANGUAGE, the priority list ---------------------------------------------

struct LanguageListCase {
    const char *name;
    // Entries are separated by colons; null and empty both mean that the locale variables decide.
    const char *language;
    const char *lcAll;
    const char *lcMessages;
    const char *lang;
    std::vector<std::string> languages;
};

class LanguageListTest : public ::testing::TestWithParam<LanguageListCase> {};

TEST_P(LanguageListTest, ListsTheLanguagesToTryInOrder) {
    const LanguageListCase &c = GetParam();
    EXPECT_EQ(PosixLanguages(c.language, c.lcAll, c.lcMessages, c.lang), c.languages);
}

// Each entry is reduced to its language before duplicates are dropped, so "de:de_AT:de_CH" gives
// de once. Invalid entries are skipped, but C or POSIX ends the list: "de:C:hu" gives de alone,
// since English comes before hu there. The list counts only under a real locale: if the locale
// variables give C or POSIX, or none is set, the result is empty whatever LANGUAGE says.
INSTANTIATE_TEST_SUITE_P(
    Lists, LanguageListTest,
    ::testing::Values(
        LanguageListCase{"Unset", nullptr, nullptr, nullptr, "hu_HU.UTF-8", {"hu"}},
        LanguageListCase{"EmptyIsUnset", "", nullptr, nullptr, "hu_HU.UTF-8", {"hu"}},
        LanguageListCase{"OneEntry", "de", nullptr, nullptr, "hu_HU.UTF-8", {"de"}},
        LanguageListCase{
            "InOrder", "fr:de:hu", nullptr, nullptr, "hu_HU.UTF-8", {"fr", "de", "hu"}},
        LanguageListCase{"AheadOfLcAll", "de", "hu_HU.UTF-8", nullptr, nullptr, {"de"}},
        LanguageListCase{"AheadOfLcMessages", "de", nullptr, "hu_HU", "fr_FR", {"de"}},
        LanguageListCase{
            "FullLocaleNames", "de_AT.UTF-8:hu_HU@euro", nullptr, nullptr, "fr_FR", {"de", "hu"}},
        LanguageListCase{"TheLocaleIsNotAdded", "de", nullptr, nullptr, "hu_HU", {"de"}},
        LanguageListCase{"UpperCase", "DE:Hu", nullptr, nullptr, "fr_FR", {"de", "hu"}},
        LanguageListCase{"Duplicates", "de:de_AT:de_CH", nullptr, nullptr, "fr_FR", {"de"}},
        LanguageListCase{"EmptyEntries", "::de::hu:", nullptr, nullptr, "fr_FR", {"de", "hu"}},
        LanguageListCase{
            "InvalidEntriesSkipped", "../x:fil:h1:\xc3\xa9s:de", nullptr, nullptr, "fr_FR", {"de"}},
        LanguageListCase{"CEntryEndsTheList", "de:C:hu", nullptr, nullptr, "fr_FR", {"de"}},
        LanguageListCase{"PosixEntryEndsTheList", "POSIX:hu", nullptr, nullptr, "fr_FR", {}},
        LanguageListCase{"IgnoredUnderC", "de", "C", nullptr, "hu_HU", {}},
        LanguageListCase{"IgnoredUnderPosix", "de", nullptr, nullptr, "POSIX", {}},
        LanguageListCase{"IgnoredUnderCUtf8", "de", "C.UTF-8", nullptr, nullptr, {}},
        LanguageListCase{"IgnoredWithoutALocale", "de", nullptr, nullptr, nullptr, {}},
        LanguageListCase{"IgnoredWithEmptyLocales", "de", "", "", "", {}},
        LanguageListCase{"CLocaleButLcAllEmpty", "de", "", nullptr, "C", {}},
        LanguageListCase{"LocaleWithoutTwoLetters", nullptr, nullptr, nullptr, "fil_PH", {}}),
    [](const auto &info) { return std::string(info.param.name); });

#ifndef _WIN32
// Sets the four variables for one test and puts the old values back.
class LocaleEnvironmentTest : public ::testing::Test {
protected:
    // A variable that was not set stays nullopt, which TearDown needs to tell it from one that was
    // set but empty.
    void SetUp() override {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (const char *value = std::getenv(kNames[i]))
                saved_[i] = value;
    }

    // Runs after a failed check as well, so the changed values do not reach later tests in the
    // same process.
    void TearDown() override {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }

    // A null value removes the variable; the 1 makes setenv replace a value that is already there.
    static void Set(const char *name, const char *value) {
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    static constexpr std::array<const char *, 4> kNames{"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                        "LANG"};
    // Copies in the order of kNames, because the text getenv points to may change once setenv or
    // unsetenv is called.
    std::array<std::optional<std::string>, 4> saved_;
};

// Each step builds on the variables set before it. With LC_MESSAGES empty, LANG gives hu; LANGUAGE
// then takes over with de and hu; last, C.UTF-8 in LC_ALL switches LANGUAGE off although it is
// still set.
TEST_F(LocaleEnvironmentTest, GetLanguageCodesReadsTheEnvironment) {
    Set("LANGUAGE", nullptr);
    Set("LC_ALL", nullptr);
    Set("LC_MESSAGES", "");
    Set("LANG", "hu_HU.UTF-8");
    EXPECT_EQ(GetLanguageCodes(), std::vector<std::string>{"hu"});
    Set("LANGUAGE", "de:hu");
    // The outer parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(GetLanguageCodes(), (std::vector<std::string>{"de", "hu"}));
    Set("LC_ALL", "C.UTF-8");
    EXPECT_EQ(GetLanguageCodes(), std::vector<std::string>{});
}
#endif

// --- Executable and catalogue paths -----------------------------------------

TEST(ExecutablePathTest, NamesThisTestProgram) {
    const std::filesystem::path path = ExecutablePath();
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    // The stem leaves out an extension such as .exe. The name is that of the test program, so
    // renaming the program means changing it here.
    EXPECT_EQ(path.stem(), "tavrix_i18n_tests");
}

struct PathCase {
    const char *name;
    PathStyle style;
    std::string executable;
    const char *code;
    std::string catalogue;
};

class CataloguePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(CataloguePathTest, IsBesideTheExecutable) {
    const PathCase &c = GetParam();
    EXPECT_EQ(CataloguePath(c.executable, c.code, c.style), c.catalogue);
}

// With 300 characters this is longer than Windows' MAX_PATH of 260, so a result held in a buffer
// of that size would be cut short.
const std::string kLongDirectory(300, 'd');

// What follows the last separator is replaced by the message folder and the file name. Windows
// paths may be split at a slash, a backslash or a drive's colon, but what is added uses a
// backslash: "C:/Tools/dor.exe" gives "C:/Tools/message\dor_hu.mo". After "C:" no separator is
// added, since that would turn a path relative to the drive's current folder into one from its
// root.
INSTANTIATE_TEST_SUITE_P(
    Paths, CataloguePathTest,
    ::testing::Values(
        PathCase{"Posix", PathStyle::Posix, "/usr/bin/tavrix", "hu", "/usr/bin/message/dor_hu.mo"},
        PathCase{"PosixRoot", PathStyle::Posix, "/tavrix", "de", "/message/dor_de.mo"},
        PathCase{"PosixNoDirectory", PathStyle::Posix, "tavrix", "en", "message/dor_en.mo"},
        PathCase{"PosixBackslashIsAName", PathStyle::Posix, "/opt/a\\b", "hu",
                 "/opt/message/dor_hu.mo"},
        PathCase{"PosixLong", PathStyle::Posix, "/" + kLongDirectory + "/tavrix", "hu",
                 "/" + kLongDirectory + "/message/dor_hu.mo"},
        PathCase{"Windows", PathStyle::Windows, "C:\\Tools\\dor.exe", "hu",
                 "C:\\Tools\\message\\dor_hu.mo"},
        PathCase{"WindowsDriveOnly", PathStyle::Windows, "C:dor.exe", "de", "C:message\\dor_de.mo"},
        PathCase{"WindowsSlash", PathStyle::Windows, "C:/Tools/dor.exe", "hu",
                 "C:/Tools/message\\dor_hu.mo"},
        PathCase{"WindowsUnc", PathStyle::Windows, "\\\\server\\share\\dor.exe", "hu",
                 "\\\\server\\share\\message\\dor_hu.mo"},
        PathCase{"WindowsLong", PathStyle::Windows, "C:\\" + kLongDirectory + "\\dor.exe", "hu",
                 "C:\\" + kLongDirectory + "\\message\\dor_hu.mo"}),
    [](const auto &info) { return std::string(info.param.name); });

// Without a style, the platform's: on POSIX a backslash is part of a name.
TEST(CataloguePathTest, NativeFormUsesThePlatformsStyle) {
#ifdef _WIN32
    EXPECT_EQ(CataloguePath("C:\\Tools\\dor.exe", "hu"), "C:\\Tools\\message\\dor_hu.mo");
    EXPECT_EQ(CataloguePath("/usr/bin/tavrix", "hu"), "/usr/bin/message\\dor_hu.mo");
#else
    // The whole text is one file name here, so no directory is left and the result is relative.
    EXPECT_EQ(CataloguePath("C:\\Tools\\dor.exe", "hu"), "message/dor_hu.mo");
    EXPECT_EQ(CataloguePath("/usr/bin/tavrix", "hu"), "/usr/bin/message/dor_hu.mo");
#endif
}

} // namespace
} // namespace tavrix::i18n
