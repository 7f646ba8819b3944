// The character sets a catalogue may declare, and their conversion to the
// UTF-8 the window takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrix::i18n {

enum class Charset {
    Utf8,
    Ascii,
    Latin1, // ISO-8859-1
    Latin2, // ISO-8859-2
    Cp1250,
    Cp1252,
};

// The charset named by the Content-Type line of a catalogue's header
// ("charset=ISO-8859-2", any case, also quoted: charset="ISO-8859-2"); UTF-8 when the header names
// none; nothing when it names one that is not converted here.
std::optional<Charset> HeaderCharset(std::string_view header);

// text in charset as UTF-8; nothing when a byte stands for no character
// of that charset. UTF-8 is taken as it is.
std::optional<std::string> ToUtf8(std::string_view text, Charset charset);

} // namespace tavrix::i18n
