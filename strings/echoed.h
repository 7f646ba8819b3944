// Text from outside as a message shows it: never able to drive a terminal,
// never longer than a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrix::strings {

// Characters of typed text a message repeats; the rest is cut.
inline constexpr std::size_t kMaxEchoedCharacters = 40;

// Characters of a file's name a message repeats: a path, whole but for a
// hostile one.
inline constexpr std::size_t kMaxEchoedPathCharacters = 1024;

// The text with control characters (C0, DEL, C1), NUL and bytes that are no
// UTF-8 written as escapes ("\x1b", "\u009b"), a backslash doubled, and cut
// after most characters of the result with an ellipsis.
std::string Echoed(std::string_view text, std::size_t most = kMaxEchoedCharacters);

} // namespace tavrix::strings
