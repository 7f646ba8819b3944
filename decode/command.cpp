/*
 * Gives the command's modes one way to report errors, look up pages and print answers, so that
 * their output keeps the same form. Error text goes to err, and with JSON output to out as well,
 * so a reader of out alone still gets a reply.
 */
#include "command.h"

#include "answers/answer.h"
#include "json.h"
#include "strings/colournames.h"
#include "strings/echoed.h"

#include <ostream>

namespace tavrix::cli {

int Fail(std::ostream &out, std::ostream &err, Output output, std::string_view message,
         int status) {
    err << Program << ": " << message << "\n";
    if (output.json)
        out << JsonError(message, status) << "\n";
    return status;
}

std::string Quoted(std::string_view text) {
    return "\"" + strings::Echoed(text) + "\"";
}

const codes::PageInfo *PageNamed(std::string_view caption, std::string &error) {
    const codes::PageInfo *page = codes::FindPage(caption);
    if (!page) {
        std::string captions;
        for (const codes::PageInfo &known : codes::Pages)
            captions.append(" ").append(known.caption);
        error = "no page " + Quoted(caption) + "; the pages are" + captions;
    }
    return page;
}

codes::ColourNameTable Names() {
    // Built on the first call and kept until the program ends, so later answers don't build the
    // names again.
    static const auto names = strings::ColourNameTexts();
    return names;
}

void WriteAnswer(std::ostream &out, Output output, const codes::PageInfo &page,
                 const codes::Selection &selection, std::string_view prefix) {
    // The plain line needs no colour names or details, so the full answer isn't built. Below, JSON
    // wins over details when both are set, and leaves the prefix out.
    if (!output.json && !output.details) {
        out << prefix << codes::DecodeLine(page, selection) << "\n";
        return;
    }
    const answers::Answer answer = answers::AnswerFor(page, selection, Names());
    if (output.json) {
        out << Json(answer) << "\n";
        return;
    }
    out << prefix << answer.facts.line << "\n";
    for (const std::string &line : answer.details)
        out << "\t" << line << "\n";
}

} // namespace tavrix::cli
