/*
 * Compares, trims, splits and joins text for the core and the command line. Trimmed text and split
 * words are views into the caller's characters, so that text must outlive them; only joining
 * builds a new string.
 */
#include "text.h"

namespace tavrix::codes {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

std::string_view Trim(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    // The last non-blank exists once start was found: "  ab " gives 2 and 3, so length 3 + 1 - 2 =
    // 2.
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(separators, at)) != std::string_view::npos) {
        // Without a further separator the search gives npos, which min cuts to the text's end.
        const std::size_t end = std::min(text.find_first_of(separators, at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::string Joined(const std::vector<std::string> &parts, std::string_view separator) {
    std::string text;
    for (const std::string &part : parts) {
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

} // namespace tavrix::codes
