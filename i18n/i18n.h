// Language code and message catalogue: the start-up pass that translates the
// program's resource strings. Plain standard C++; every failure is silent.
#pragma once

#include <span>
#include <string>

namespace tavrix::i18n {

// A translatable text: its id, its English default (the catalogue key) and
// the value the program reads.
struct ResourceString {
    const char *id;
    const char *englishDefault;
    std::string current;
};

// Two lower-case ASCII letters from the user's locale; "en" when there is
// none or it is not two letters.
std::string GetLanguageCode();

// The full path of the running executable, or empty when unknown.
std::string ExecutablePath();

// The executable's directory (with its separator), "message", then
// "dor_" + languageCode + ".mo".
std::string CataloguePath(const std::string &executablePath, const std::string &languageCode);

// Replaces the current value of every string the catalogue at path
// translates with a non-empty translation; leaves the rest.
void ApplyCatalogue(const std::string &path, std::span<ResourceString> strings);

} // namespace tavrix::i18n
