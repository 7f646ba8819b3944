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
