// Text helpers of the core and its command line: ASCII letter case, blanks,
// words and lists. Independent of the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrix::codes {

constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

constexpr char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The same text but for ASCII letter case.
bool SameLetters(std::string_view a, std::string_view b);

// Without leading and trailing blanks and tabs.
std::string_view Trim(std::string_view text);

// The words of a text, split at any of the separators.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \t");

// The parts with the separator between them.
std::string Joined(const std::vector<std::string> &parts, std::string_view separator);

} // namespace tavrix::codes
