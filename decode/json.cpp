/*
 * Builds the JSON object for a selection's answer and for a printed code's by appending to one
 * string, in a fixed order of keys. The facts arrive worked out; here they are only spelt: texts
 * go through JsonText, decimals stand bare, and what is missing becomes null, so its key stays.
 * Neither writer ends the object with a newline.
 */
#include "json.h"

#include "codes/lookup.h"
#include "strings/explain.h"

namespace tavrix::cli {
namespace {

// Unquoted, so a reader gets a number: a marked 100 V gives 100, no marked voltage gives null.
std::string Number(const std::optional<codes::Decimal> &value) {
    return value ? codes::ToText(*value) : std::string("null");
}

} // namespace

std::string Json(const answers::PrintedOutcome &outcome, codes::ColourNameTable names) {
    const codes::PrintedReading &printed = *outcome.reading;
    const codes::Details &facts = outcome.facts;
    const codes::Reading &reading = printed.reading;
    // An empty text stands for a tolerance that is not there: 2A104J gives "5%" as its tolerance
    // and null as its usual one.
    const auto textOrNull = [](const std::string &text) {
        return text.empty() ? std::string("null") : JsonText(text);
    };
    // The value goes with the base unit while the line keeps its own: 2A104J has the line "100.00
    // nF +/- 5% 100V" but the value 100000 in pF, from 95000 to 105000.
    std::string json =
        "{\"code\":" + JsonText(printed.code) +
        ",\"kind\":" + JsonText(codes::KindName(printed.kind)) +
        ",\"scheme\":" + JsonText(strings::SchemeText(printed.scheme)) +
        ",\"line\":" + JsonText(facts.line) + ",\"value\":" + codes::ToText(facts.reading.value) +
        ",\"unit\":" + JsonText(facts.baseUnit) +
        ",\"tolerance\":" + textOrNull(codes::ToText(reading.tolerance)) +
        ",\"usual_tolerance\":" + textOrNull(codes::ToText(printed.usualTolerance)) +
        ",\"voltage\":" + Number(reading.voltage) + ",\"min\":" + Number(facts.min) +
        ",\"max\":" + Number(facts.max) + ",\"series\":" +
        JsonTexts(std::vector<std::string>(facts.series.begin(), facts.series.end()));
    json += ",\"nearest\":[";
    for (std::size_t i = 0; i < facts.nearest.size(); ++i) {
        const codes::NearestInSeries &row = facts.nearest[i];
        // The comma goes before each row but the first, so an empty list stays []. These two
        // values go with facts.unit, not with the base unit used for "value". The std::string is
        // needed because two literals cannot be added.
        json += std::string(i ? "," : "") + "{\"series\":" + JsonText(row.series) +
                ",\"below\":" + codes::ToText(row.below) +
                ",\"above\":" + codes::ToText(row.above) + ",\"unit\":" + JsonText(facts.unit) +
                "}";
    }
    json += "],\"pages\":[";
    for (std::size_t i = 0; i < outcome.pages.size(); ++i) {
        const codes::ColourMatch &match = outcome.pages[i];
        json +=
            std::string(i ? "," : "") + "{\"page\":" + JsonText(match.page->caption) +
            ",\"items\":" + JsonTexts(codes::SelectionTexts(*match.page, match.selection, names)) +
            ",\"line\":" + JsonText(codes::DecodeLine(*match.page, match.selection)) +
            ",\"whole\":" + (match.whole ? "true" : "false") + "}";
    }
    return json + "],\"notes\":" + JsonTexts(outcome.notes) + "}";
}

std::string Json(const answers::Answer &answer) {
    const codes::Details &facts = answer.facts;
    const auto number = [](const std::optional<codes::Decimal> &value) {
        return value ? codes::ToText(*value) : std::string("null");
    };
    std::string json = "{\"page\":" + JsonText(answer.page->caption) +
                       ",\"items\":" + JsonTexts(answer.items) +
                       ",\"line\":" + JsonText(facts.line);
    // A diode's type number has no value, but both keys are still written, as null.
    if (facts.numeric) {
        json += ",\"value\":" + codes::ToText(facts.reading.value) +
                ",\"unit\":" + JsonText(facts.baseUnit);
    } else {
        json += ",\"value\":null,\"unit\":null";
    }
    const std::string tolerance = codes::ToText(facts.reading.tolerance);
    json += ",\"tolerance\":" + (tolerance.empty() ? std::string("null") : JsonText(tolerance));
    json += ",\"min\":" + number(facts.min) + ",\"max\":" + number(facts.max);
    json += ",\"series\":";
    // Null says that series do not apply, as for a diode; an empty array says that they do and the
    // value is in none.
    if (facts.seriesApply) {
        json += JsonTexts(std::vector<std::string>(facts.series.begin(), facts.series.end()));
    } else {
        json += "null";
    }
    json += ",\"reversed\":";
    // Three shapes: the items and line read from the other end, the reason why that end cannot be
    // read, or null when there is neither.
    if (facts.reversed) {
        json += "{\"items\":" + JsonTexts(answer.reversedItems) +
                ",\"line\":" + JsonText(facts.reversedLine) + "}";
    } else if (facts.unreadable) {
        json += "{\"unreadable\":" + JsonText(answer.unreadable) + "}";
    } else {
        json += "null";
    }
    return json + ",\"notes\":" + JsonTexts(answer.notes) + "}";
}

} // namespace tavrix::cli
