// Language code and message catalogue: the start-up pass that translates the
// program's resource strings. Plain standard C++; every failure is silent.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::i18n {

// A translatable text: its id, its English default (the catalogue key) and
// the value the program reads.
struct ResourceString {
    const char *id;
    const char *englishDefault;
    std::string current;
};

// The full path of the running executable, or empty when unknown.
std::string ExecutablePath();

// The executable's directory (with its separator), "message", then
// "dor_" + languageCode + ".mo".
std::string CataloguePath(const std::string &executablePath, const std::string &languageCode);

// Replaces the current value of every string the catalogue at path
// translates with a non-empty translation that has the placeholders of its
// English default (SamePlaceholders); leaves the rest.
void ApplyCatalogue(const std::string &path, std::span<ResourceString> strings);

class Catalogue;

// The same for a catalogue already read, as a page fetched it.
void ApplyCatalogue(const Catalogue &catalogue, std::span<ResourceString> strings);

// The language code of a locale's abbreviated language name ("HUN" gives
// "hu"): its first two characters if both are ASCII letters, else "en".
std::string LanguageCodeFromAbbreviation(std::string_view abbreviation);

// The languages to try, best first, read from the environment as GNU
// gettext reads it: the entries of the colon-separated LANGUAGE when it is
// set and the locale (the first of LC_ALL, LC_MESSAGES and LANG that is set)
// is not C or POSIX, else the locale's own language. Each entry gives its
// two-letter language ("de_AT.UTF-8" gives "de"); an entry that has none is
// skipped, and a "C" or "POSIX" entry ends the list. Empty means English.
// Null means unset.
std::vector<std::string> PosixLanguages(const char *language, const char *lcAll,
                                        const char *lcMessages, const char *lang);

// The languages of this process, best first: PosixLanguages of its
// environment, or on Windows the user locale's language (from its
// abbreviated name, as LanguageCodeFromAbbreviation reads it).
std::vector<std::string> GetLanguageCodes();

// Applies the catalogue beside the executable of the first language whose
// catalogue can be read; returns that language, or empty when none could.
std::string ApplyFirstCatalogue(const std::string &executablePath,
                                std::span<const std::string> languageCodes,
                                std::span<ResourceString> strings);

// How an executable path is split into directory and name.
enum class PathStyle {
    Posix,   // cut after the last '/'
    Windows, // cut after the last '\\', '/' or ':'
};

// CataloguePath for a given path style; the two-argument form uses the
// style of the platform it was built for.
std::string CataloguePath(const std::string &executablePath, const std::string &languageCode,
                          PathStyle style);

} // namespace tavrix::i18n
