#include "printed.h"

#include "codes/lookup.h"
#include "codes/text.h"
#include "json.h"
#include "strings/colournames.h"
#include "strings/explain.h"

#include <ostream>
#include <string>

namespace tavrix::decode {
namespace {

std::string Number(const std::optional<codes::Decimal> &value) {
    return value ? codes::ToText(*value) : std::string("null");
}

std::string Json(const codes::PrintedReading &printed, codes::ColourNameTable names) {
    const codes::Details facts = codes::Describe(printed);
    const codes::Reading &reading = printed.reading;
    const auto textOrNull = [](const std::string &text) {
        return text.empty() ? std::string("null") : JsonText(text);
    };
    std::string json =
        "{\"code\":" + JsonText(printed.code) +
        ",\"kind\":" + JsonText(codes::KindName(printed.kind)) +
        ",\"scheme\":" + JsonText(tavrix::strings::SchemeText(printed.scheme)) +
        ",\"line\":" + JsonText(facts.line) + ",\"value\":" + codes::ToText(facts.value) +
        ",\"unit\":" + JsonText(facts.baseUnit) +
        ",\"tolerance\":" + textOrNull(codes::ToText(reading.tolerance)) +
        ",\"usual_tolerance\":" + textOrNull(codes::ToText(printed.usualTolerance)) +
        ",\"voltage\":" + Number(reading.voltage) + ",\"min\":" + Number(facts.min) +
        ",\"max\":" + Number(facts.max) + ",\"series\":" +
        JsonTexts(std::vector<std::string>(facts.series.begin(), facts.series.end()));
    json += ",\"nearest\":[";
    for (std::size_t i = 0; i < facts.nearest.size(); ++i) {
        const codes::NearestInSeries &row = facts.nearest[i];
        json += std::string(i ? "," : "") + "{\"series\":" + JsonText(row.series) +
                ",\"below\":" + codes::ToText(row.below) +
                ",\"above\":" + codes::ToText(row.above) + ",\"unit\":" + JsonText(facts.unit) +
                "}";
    }
    json += "],\"pages\":[";
    const std::vector<codes::ColourMatch> matches = codes::ColourPages(printed);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const codes::ColourMatch &match = matches[i];
        std::vector<std::string> items;
        for (std::size_t band = 0; band < match.selection.size(); ++band)
            items.push_back(codes::ItemText(*match.page, band, match.selection[band], names));
        json += std::string(i ? "," : "") + "{\"page\":" + JsonText(match.page->caption) +
                ",\"items\":" + JsonTexts(items) +
                ",\"line\":" + JsonText(codes::DecodeLine(*match.page, match.selection)) +
                ",\"whole\":" + (match.whole ? "true" : "false") + "}";
    }
    std::vector<std::string> notes;
    for (codes::ChartNote note : facts.chartNotes)
        notes.push_back(tavrix::strings::NoteText(note));
    return json + "],\"notes\":" + JsonTexts(notes) + "}";
}

} // namespace

int ReadPrintedCode(const std::vector<std::string_view> &operands, bool details, bool json,
                    std::ostream &out, std::ostream &err) {
    std::optional<codes::Family> kind;
    std::size_t first = 0;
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
    for (std::size_t i = first; i < operands.size(); ++i)
        code += (i > first ? " " : "") + std::string(operands[i]);
    const codes::PrintedResult result = codes::Read(kind, code);
    if (!result.reading) {
        err << "tavrix-decode: " << tavrix::strings::PrintedErrorText(result.error) << "\n";
        return 2;
    }
    const auto names = tavrix::strings::ColourNameTexts();
    if (json) {
        out << Json(*result.reading, names) << "\n";
        return 0;
    }
    out << codes::LineText(*result.reading) << "\n";
    if (details)
        for (const std::string &line : tavrix::strings::DetailLines(*result.reading, names))
            out << "\t" << line << "\n";
    return 0;
}

} // namespace tavrix::decode
