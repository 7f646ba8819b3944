#include "i18n.h"

#include "catalogue.h"
#include "placeholders.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
// MinGW-w64's libstdc++ defines it already.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace tavrix::i18n {
namespace {

constexpr std::string_view kDefaultLanguage = "en";
// Far beyond any real path; ends the growing of the buffer.
constexpr std::size_t kMaxPathBuffer = 1 << 20;

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

#ifdef _WIN32
constexpr PathStyle kNativeStyle = PathStyle::Windows;
#else
constexpr PathStyle kNativeStyle = PathStyle::Posix;
#endif

} // namespace

std::string LanguageCodeFromAbbreviation(std::string_view abbreviation) {
    // The code becomes part of a file name: nothing but two letters.
    if (abbreviation.size() < 2 || !IsAsciiLetter(abbreviation[0]) ||
        !IsAsciiLetter(abbreviation[1]))
        return std::string(kDefaultLanguage);
    return {AsciiLower(abbreviation[0]), AsciiLower(abbreviation[1])};
}

namespace {

// Two ASCII letters before the territory, codeset or modifier, in lower
// case; empty for anything else.
std::string TwoLetterLanguage(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.size() != 2 || !IsAsciiLetter(language[0]) || !IsAsciiLetter(language[1]))
        return {};
    return {AsciiLower(language[0]), AsciiLower(language[1])};
}

// "C" and "POSIX", also with a codeset ("C.UTF-8"): the locale of
// untranslated output.
bool IsCLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find('.'));
    return name == "C" || name == "POSIX";
}

// Every string the catalogue translates, to its non-empty translation
// with the original's placeholders; the others stay as they are.
void Translate(const Catalogue &catalogue, std::span<ResourceString> strings) {
    for (ResourceString &string : strings)
        if (std::string translation = catalogue.Translation(string.englishDefault);
            !translation.empty() && SamePlaceholders(string.englishDefault, translation))
            string.current = std::move(translation);
}

const char *FirstSet(std::initializer_list<const char *> values) {
    for (const char *value : values)
        if (value != nullptr && *value != '\0')
            return value;
    return nullptr;
}

} // namespace

std::vector<std::string> PosixLanguages(const char *language, const char *lcAll,
                                        const char *lcMessages, const char *lang) {
    const char *locale = FirstSet({lcAll, lcMessages, lang});
    if (locale == nullptr || IsCLocale(locale))
        return {};
    std::vector<std::string> languages;
    if (language == nullptr || *language == '\0') {
        if (std::string code = TwoLetterLanguage(locale); !code.empty())
            languages.push_back(std::move(code));
        return languages;
    }
    std::string_view list(language);
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (entry == "C" || entry == "POSIX")
            break;
        std::string code = TwoLetterLanguage(entry);
        if (!code.empty() && std::find(languages.begin(), languages.end(), code) == languages.end())
            languages.push_back(std::move(code));
    }
    return languages;
}

#ifdef _WIN32
namespace {

// The language of the Windows user locale; "en" when it has none.
std::string UserLocaleLanguage() {
    std::string abbreviation;
    // The first call yields the length needed, terminating zero included.
    if (const int length = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, nullptr, 0);
        length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length));
        if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, buffer.data(), length) > 0)
            abbreviation = buffer.data();
    }
    return LanguageCodeFromAbbreviation(abbreviation);
}

} // namespace

std::vector<std::string> GetLanguageCodes() {
    return {UserLocaleLanguage()};
}

std::string ExecutablePath() {
    // A truncated result fills the whole buffer: grow and ask again.
    for (DWORD size = MAX_PATH; size <= kMaxPathBuffer; size *= 2) {
        std::vector<char> buffer(size);
        const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), size);
        if (length == 0)
            return {};
        if (length < size)
            return {buffer.data(), length};
    }
    return {};
}
#else
std::vector<std::string> GetLanguageCodes() {
    return PosixLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                          std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string ExecutablePath() {
    // readlink does not say whether it truncated: a full buffer may have.
    for (std::size_t size = 256; size <= kMaxPathBuffer; size *= 2) {
        std::vector<char> buffer(size);
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), size);
        if (length < 0)
            return {};
        if (static_cast<std::size_t>(length) < size)
            return {buffer.data(), static_cast<std::size_t>(length)};
    }
    return {};
}
#endif

std::string CataloguePath(const std::string &executablePath, const std::string &languageCode,
                          PathStyle style) {
    const bool windows = style == PathStyle::Windows;
    const std::size_t cut = executablePath.find_last_of(windows ? "\\/:" : "/");
    const std::string directory =
        cut == std::string::npos ? std::string() : executablePath.substr(0, cut + 1);
    return directory + "message" + (windows ? '\\' : '/') + "dor_" + languageCode + ".mo";
}

std::string CataloguePath(const std::string &executablePath, const std::string &languageCode) {
    return CataloguePath(executablePath, languageCode, kNativeStyle);
}

void ApplyCatalogue(const std::string &path, std::span<ResourceString> strings) {
    Catalogue catalogue;
    if (catalogue.Load(path))
        Translate(catalogue, strings);
}

void ApplyCatalogue(const Catalogue &catalogue, std::span<ResourceString> strings) {
    Translate(catalogue, strings);
}

std::string ApplyFirstCatalogue(const std::string &executablePath,
                                std::span<const std::string> languageCodes,
                                std::span<ResourceString> strings) {
    for (const std::string &code : languageCodes) {
        Catalogue catalogue;
        if (!catalogue.Load(CataloguePath(executablePath, code)))
            continue;
        Translate(catalogue, strings);
        return code;
    }
    return {};
}

} // namespace tavrix::i18n
