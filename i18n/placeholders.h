// The placeholders of a translatable text: "%1" to "%9". A translation is
// used only when it has the same ones as its original, none more often than
// the original has it, so that filling it in grows a text no more than the
// English would.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tavrix::i18n {

// The number of the placeholder at text[at], 1 to 9; 0 when there is none.
constexpr int PlaceholderAt(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size() || text[at] != '%' || text[at + 1] < '1' || text[at + 1] > '9')
        return 0;
    return text[at + 1] - '0';
}

// How often each placeholder occurs, by number (index 0 unused).
constexpr std::array<std::size_t, 10> PlaceholderCounts(std::string_view text) {
    std::array<std::size_t, 10> counts{};
    for (std::size_t at = 0; at < text.size(); ++at)
        if (const int number = PlaceholderAt(text, at); number != 0) {
            ++counts[std::size_t(number)];
            ++at;
        }
    return counts;
}

// The same placeholders as the original, each at most as often.
constexpr bool SamePlaceholders(std::string_view original, std::string_view translation) {
    const std::array<std::size_t, 10> want = PlaceholderCounts(original);
    const std::array<std::size_t, 10> have = PlaceholderCounts(translation);
    for (std::size_t number = 1; number < want.size(); ++number)
        if ((want[number] == 0) != (have[number] == 0) || have[number] > want[number])
            return false;
    return true;
}

} // namespace tavrix::i18n
