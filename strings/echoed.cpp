/*
 * Rewrites outside text for messages in one pass from left to right. Each step takes one UTF-8
 * sequence, or a single byte where none starts, and turns it into itself or an escape. The piece
 * is added only if the result stays within the limit, which counts shown characters, not bytes;
 * the ellipsis comes on top of it.
 */
#include "echoed.h"

#include <array>

namespace tavrix::strings {
namespace {

constexpr std::string_view kEllipsis = "\xe2\x80\xa6";

// The length of the UTF-8 sequence that starts text[at], or 0 when none
// does (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // Some leads narrow the second byte's range: after 0xe0 it starts at 0xa0, since e0 80 80
        // would be overlong, and after 0xed it ends at 0x9f, which keeps surrogates out.
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    return length;
}

std::string Hex(unsigned value, int digits) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        hex += kDigits[(value >> shift) & 0xf];
    return hex;
}

} // namespace

std::string Echoed(std::string_view text, std::size_t most) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (characters == most)
            return shown + std::string(kEllipsis);
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = SequenceLength(text, at);
        std::string piece;
        // Bytes that are no character, and control characters, by value.
        if (length == 0 || lead < 0x20 || lead == 0x7f)
            piece = "\\x" + Hex(lead, 2);
        else if (lead == '\\')
            piece = "\\\\";
        else if (lead == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0)
            piece = "\\u00" + Hex(static_cast<unsigned char>(text[at + 1]), 2);
        else
            piece = text.substr(at, length);
        // A bad byte is passed alone, so a valid sequence right behind it is still recognised.
        at += length == 0 ? 1 : length;
        // An escape counts as the characters it shows.
        characters += piece.front() == '\\' || length <= 1 ? piece.size() : 1;
        // An escape is kept whole or dropped: with 38 of 40 characters used, "\x1b" would make 42
        // and is left out.
        if (characters > most)
            return shown + std::string(kEllipsis);
        shown += piece;
    }
    return shown;
}

} // namespace tavrix::strings
