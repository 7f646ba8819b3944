// The command line's answers as JSON: one writer for a selection's answer
// and one for a printed code's. Texts are plain ASCII mostly, but a typed
// code or a catalogue may bring anything.
#pragma once

#include "answers/answer.h"
#include "answers/printed.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::cli {

inline std::string JsonText(std::string_view text) {
    std::string json = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// What is wrong as --json gives it: the message and the exit status it
// brings; in --batch the number of the line first.
inline std::string JsonError(std::string_view message, int status, std::size_t line = 0) {
    return std::string("{") + (line ? "\"line\":" + std::to_string(line) + "," : "") +
           "\"error\":" + JsonText(message) + ",\"status\":" + std::to_string(status) + "}";
}

inline std::string JsonTexts(const std::vector<std::string> &texts) {
    std::string json = "[";
    for (const std::string &text : texts)
        json += (json.size() > 1 ? "," : "") + JsonText(text);
    return json + "]";
}

// {"page":..., "items":..., "line":..., "value":..., ..., "notes":[...]}
std::string Json(const answers::Answer &answer);

// {"code":..., "kind":..., ..., "pages":[...], "notes":[...]}; the outcome
// has a reading.
std::string Json(const answers::PrintedOutcome &outcome, codes::ColourNameTable names);

} // namespace tavrix::cli
