// --code [R|C|L] CODE: a code printed on a part, read as the window's
// "Read a printed code" dialog reads it.
#include "command.h"

#include "answers/printed.h"
#include "codes/text.h"
#include "json.h"

#include <ostream>
#include <string>

namespace tavrix::cli {

int ReadCode(std::ostream &out, std::ostream &err, Output output,
             const std::vector<std::string_view> &operands) {
    std::optional<codes::Family> kind;
    std::size_t first = 0;
    if (operands.size() > 1 && codes::KindOf(operands[0])) {
        kind = codes::KindOf(operands[0]);
        first = 1;
    } else if (operands.size() > 1 && operands[0].size() == 1 &&
               codes::Upper(operands[0][0]) >= 'A' && codes::Upper(operands[0][0]) <= 'Z') {
        // A letter in front is a kind, even a wrong one.
        return Fail(out, err, output,
                    std::string(operands[0]) +
                        ": the kind is R, C or L, as in --code R 472, or left out");
    }
    std::string code;
    for (std::size_t i = first; i < operands.size(); ++i)
        code += (i > first ? " " : "") + std::string(operands[i]);
    const answers::PrintedOutcome outcome = answers::ReadPrinted(kind, code, Names());
    if (!outcome.reading)
        return Fail(out, err, output, outcome.error);
    if (output.json) {
        out << Json(outcome, Names()) << "\n";
        return Found;
    }
    out << outcome.facts.line << "\n";
    if (output.details)
        for (const std::string &line : outcome.details)
            out << "\t" << line << "\n";
    return Found;
}

} // namespace tavrix::cli
