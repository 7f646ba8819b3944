// The Windows layer of i18n through the real Windows interfaces, and the
// program's version resource and icon as Windows reads them.
#include "i18n/i18n.h"
#include "tavrix/version.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tavrix::i18n {
namespace {

// An unset variable comes back as an empty string, because building a std::string from the null
// that getenv returns would be undefined. Callers therefore cannot tell unset from empty.
std::string Environment(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Keeps the trailing backslash, so "C:\a\b.exe" gives "C:\a\" and a relative name can be appended
// directly. Without a backslash, npos + 1 wraps to 0 and the result is empty.
std::string Directory(const std::string &path) {
    return path.substr(0, path.find_last_of('\\') + 1);
}

// --- User locale: one run per locale, the expected values from ctest ---------

class UserLocale : public ::testing::Test {
protected:
    void SetUp() override {
        language_ = Environment("TAVRIX_EXPECT_LANGUAGE");
        abbreviation_ = Environment("TAVRIX_EXPECT_ABBREVIATION");
        // A skip in SetUp also keeps the test body from running, so a run without both values
        // reports a skip instead of comparing against empty strings.
        if (language_.empty() || abbreviation_.empty())
            GTEST_SKIP() << "run through ctest, which sets the locale and the expected values";
    }

    std::string language_;
    std::string abbreviation_;
};

// Checks the locale of the run itself, without calling the i18n code: if this fails too, suspect
// the locale setting before GetLanguageCodes.
TEST_F(UserLocale, AbbreviatedLanguageName) {
    std::array<char, 16> buffer{};
    // The return value counts the characters written, including the terminating null; 0 means the
    // call failed.
    ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, buffer.data(),
                             static_cast<int>(buffer.size())),
              0);
    EXPECT_EQ(std::string(buffer.data()), abbreviation_);
}

TEST_F(UserLocale, GivesTheLanguageCode) {
    EXPECT_EQ(GetLanguageCodes(), std::vector<std::string>{language_});
}

TEST_F(UserLocale, NamesTheCatalogueOfThatLanguage) {
    const std::vector<std::string> languages = GetLanguageCodes();
    // Must stop the test here, since languages[0] below is undefined on an empty vector.
    ASSERT_EQ(languages.size(), 1u);
    const std::string path = CataloguePath(ExecutablePath(), languages[0]);
    EXPECT_EQ(path, Directory(ExecutablePath()) + "message\\dor_" + language_ + ".mo");
}

// --- Executable path and catalogue path ---------------------------------------

TEST(ExecutablePathTest, IsTheFullWindowsPathOfThisProgram) {
    const std::string path = ExecutablePath();
    // The two raw literals join into one pattern: a drive letter, a colon and a backslash, then
    // any number of directories each ending in a backslash, then the file name. A forward slash
    // within a directory name fails the match.
    EXPECT_TRUE(std::regex_match(path, std::regex(R"([A-Za-z]:\\([^\\/]+\\)*)"
                                                  R"(tavrix_windows_tests\.exe)",
                                                  std::regex::icase)))
        << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
}

TEST(CataloguePathTest, IsInMessageBesideTheExecutable) {
    const std::string executable = ExecutablePath();
    const std::string path = CataloguePath(executable, "hu");
    EXPECT_EQ(path, Directory(executable) + "message\\dor_hu.mo");
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;
    EXPECT_TRUE(path.ends_with("\\message\\dor_hu.mo")) << path;
}

// --- A catalogue beside the executable ------------------------------------------

struct TranslationCase {
    const char *english;
    const char *expected;
};

TEST(CatalogueBesideTheExecutable, IsApplied) {
    // Not a language code any locale gives: only this test's catalogue has it.
    const std::string path = CataloguePath(ExecutablePath(), "xx");
    // Without this check, a catalogue that was not put beside the program would show up only as
    // wrong translations below.
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;

    // The accented letters are spelled out as UTF-8 bytes. A hex escape runs on through every hex
    // digit, so a letter from a to f straight after one would be swallowed; r and s end it.
    constexpr std::array cases{
        TranslationCase{"Close", "Bez\xc3\xa1r\xc3\xa1s"}, TranslationCase{"red", "piros"},
        TranslationCase{"black", "black"}, // not in the catalogue
    };
    std::vector<ResourceString> strings;
    strings.reserve(cases.size());
    // All the fields start as the English text, so "black" passes only if ApplyCatalogue leaves
    // its current text alone. The order follows cases, which lets the loop below pair the two by
    // index.
    for (const TranslationCase &c : cases)
        strings.push_back({c.english, c.english, c.english});
    ApplyCatalogue(path, strings);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(strings[i].current, cases[i].expected) << cases[i].english;
}

// --- Version resource and icon ---------------------------------------------------

class VersionResource : public ::testing::Test {
protected:
    // Loads the whole version block into data_, which Query then searches. The size has to be
    // asked for first, and 0 means there is no resource to read.
    void SetUp() override {
        const std::string path = ExecutablePath();
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
        ASSERT_GT(size, 0u) << "no version resource in " << path;
        data_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, data_.data()));
    }

    // The value at a sub-block, or null.
    const void *Query(const std::string &block, UINT *length = nullptr) {
        void *value = nullptr;
        UINT size = 0;
        // On success, value points into data_, so it stays valid only while the fixture lives and
        // data_ is not resized. On failure, length is left untouched.
        if (!VerQueryValueA(data_.data(), block.c_str(), &value, &size))
            return nullptr;
        if (length != nullptr)
            *length = size;
        return value;
    }

private:
    std::vector<char> data_;
};

// The version's three parts and a fourth, 0, as Windows stores them: the
// high word first.
TEST_F(VersionResource, FileAndProductVersionAreTheProgramsVersion) {
    const auto *info = static_cast<const VS_FIXEDFILEINFO *>(Query("\\"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->dwSignature, 0xfeef04bdu);
    // MAKELONG takes the low word first, hence minor before major. Version 2.5.1 would give high
    // 0x00020005 and low 0x00010000.
    const DWORD high = MAKELONG(tavrix::VersionMinor, tavrix::VersionMajor);
    const DWORD low = MAKELONG(0, tavrix::VersionPatch);
    EXPECT_EQ(info->dwFileVersionMS, high);
    EXPECT_EQ(info->dwFileVersionLS, low);
    EXPECT_EQ(info->dwProductVersionMS, high);
    EXPECT_EQ(info->dwProductVersionLS, low);
}

TEST_F(VersionResource, IsUsEnglishInCodePage1252) {
    UINT length = 0;
    const auto *translation =
        static_cast<const WORD *>(Query("\\VarFileInfo\\Translation", &length));
    ASSERT_NE(translation, nullptr);
    // The length is in bytes here, so this guards the reading of both words, language and code
    // page.
    ASSERT_GE(length, 2 * sizeof(WORD));
    EXPECT_EQ(translation[0], 0x409);
    EXPECT_EQ(translation[1], 1252);
}

struct StringCase {
    const char *name;
    const char *value;
};

TEST_F(VersionResource, CarriesTheNamesOfTheProgram) {
    // Must outlive cases, which holds bare pointers into this string.
    const std::string version = std::string(tavrix::Version) + ".0";
    const std::array cases{
        StringCase{"FileDescription", "Colour code decoder"},
        StringCase{"InternalName", "Tavrix"},
        StringCase{"OriginalFilename", "dor.exe"},
        StringCase{"ProductName", "Tavrix - Colour code decoder"},
        StringCase{"FileVersion", version.c_str()},
        StringCase{"ProductVersion", version.c_str()},
    };
    for (const StringCase &c : cases) {
        // The block name is the language and code page from the translation test, in hex: 0409,
        // then 04E4 for 1252. If either changes in the resource, this path must change too.
        const auto *value =
            static_cast<const char *>(Query(std::string("\\StringFileInfo\\040904E4\\") + c.name));
        ASSERT_NE(value, nullptr) << c.name;
        EXPECT_STREQ(value, c.value) << c.name;
    }
}

TEST(MainIcon, IsAnIconGroupNamedMAINICON) {
    // A null module means the running program's own file. FindResourceA proves the name and type
    // exist; LoadIconA then proves that an icon can be loaded from the group.
    EXPECT_NE(FindResourceA(nullptr, "MAINICON", RT_GROUP_ICON), nullptr);
    EXPECT_NE(LoadIconA(GetModuleHandleA(nullptr), "MAINICON"), nullptr);
}

} // namespace
} // namespace tavrix::i18n
