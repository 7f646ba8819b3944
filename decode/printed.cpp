/*
 * Splits an optional kind from the operands, joins the rest into one code and writes what
 * answers::ReadPrinted makes of it, as a line, a line with details or JSON. ReadPrintedCode
 * returns on a failed reading before it calls Json, which takes the reading for granted. Errors
 * are plain text on err, with json set too, and bring status 2.
 */
#include "printed.h"

#include "answers/printed.h"
#include "codes/lookup.h"
#include "codes/text.h"
#include "json.h"
#include "strings/colournames.h"
#include "strings/explain.h"

#include <ostream>
#include <string>

namespace tavrix::decode {
namespace {

// Gives a bare number, or null when the code or its facts have none.
std::string Number(const std::optional<codes::Decimal> &value) {
    return value ? codes::ToText(*value) : std::string("null");
}

// Needs an outcome with a reading, which it takes without a check. What the code itself carries
// comes from the reading, and what was worked out from it, such as the range and the series, from
// the facts.
std::string Json(const answers::PrintedOutcome &outcome, codes::ColourNameTable names) {
    const codes::PrintedReading &printed = *outcome.reading;
    const codes::Details &facts = outcome.facts;
    const codes::Reading &reading = printed.reading;
    // Turns an empty tolerance text into null, so a reader can tell "not marked" from a text.
    const auto textOrNull = [](const std::string &text) {
        return text.empty() ? std::string("null") : JsonText(text);
    };
    std::string json =
        "{\"code\":" + JsonText(printed.code) +
        ",\"kind\":" + JsonText(codes::KindName(printed.kind)) +
        ",\"scheme\":" + JsonText(tavrix::strings::SchemeText(printed.scheme)) +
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
        // Rows after the first bring their own comma, so no row leaves the brackets empty and the
        // last leaves no comma behind.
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

} // namespace

int ReadPrintedCode(const std::vector<std::string_view> &operands, bool details, bool json,
                    std::ostream &out, std::ostream &err) {
    std::optional<codes::Family> kind;
    std::size_t first = 0;
    // A kind needs something after it, so a single operand is taken as the code even when it is
    // one letter. With R 472 the kind is R and the code starts at the second operand.
    if (operands.size() > 1 && codes::KindOf(operands[0])) {
        kind = codes::KindOf(operands[0]);
        first = 1;
    } else if (operands.size() > 1 && operands[0].size() == 1 &&
               codes::Upper(operands[0][0]) >= 'A' && codes::Upper(operands[0][0]) <= 'Z') {
        // A letter in front is a kind, even a wrong one.
        err << "tavrix-decode: " << operands[0]
            << ": the kind is R, C or L, as in --code R 472, or left out\n";
        return 2;
    }
    std::string code;
    // The parts are joined by single spaces: C 104K 250V gives the code "104K 250V". Comparing
    // with first, not 0, keeps a space off the front when a kind was taken.
    for (std::size_t i = first; i < operands.size(); ++i)
        code += (i > first ? " " : "") + std::string(operands[i]);
    const auto names = tavrix::strings::ColourNameTexts();
    // Without a kind the choice is left to the reading, which may fail for want of one.
    const answers::PrintedOutcome outcome = answers::ReadPrinted(kind, code, names);
    if (!outcome.reading) {
        err << "tavrix-decode: " << outcome.error << "\n";
        return 2;
    }
    // Returns before the details are looked at, so with both asked for only the JSON is written.
    if (json) {
        out << Json(outcome, names) << "\n";
        return 0;
    }
    out << outcome.facts.line << "\n";
    if (details)
        for (const std::string &line : outcome.details)
            out << "\t" << line << "\n";
    return 0;
}

} // namespace tavrix::decode
