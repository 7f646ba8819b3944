// A code as printed on a capacitor ("104K", "104 K", "104"), read on every
// page: only C5 takes one. A code that reads writes back as itself and
// reads again the same, and the query it makes finds its own selection.
#include "checks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace tavrix::codes;
using fuzz::Require;

namespace {

bool SameCode(const PrintedCode &a, const PrintedCode &b) {
    return a.digits == b.digits && a.letter == b.letter;
}

// The code in the page's own texts: its digits, then its letter, if any,
// after the separator.
std::string Spelling(const PageInfo &page, const PrintedCode &code, std::string_view separator) {
    std::string text;
    for (const int digit : code.digits)
        text += char('0' + digit);
    if (code.letter)
        text += std::string(separator) + ItemText(page, 3, *code.letter, fuzz::EnglishNames());
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    for (const PageInfo &page : Pages) {
        QueryError error;
        const auto code = ReadPrintedCode(page, input, error);
        const bool wrong = error.kind != QueryError::Kind::None;
        if (!TakesPrintedCode(page)) {
            Require(!code && !wrong, "only a page that takes printed codes reads one", input);
            continue;
        }
        Require(!code || !wrong, "a code or an error, not both", input);
        if (!code)
            continue;
        for (std::size_t place = 0; place < code->digits.size(); ++place)
            Require(code->digits[place] >= 0 &&
                        std::size_t(code->digits[place]) < ItemCount(page, place),
                    "each digit is an item of its box", input);
        Require(!code->letter ||
                    (*code->letter >= 0 && std::size_t(*code->letter) < ItemCount(page, 3)),
                "the letter is an item of its box", input);

        // What was read is what was there, but for blanks and letter case.
        std::string compact;
        for (const char c : input)
            if (c != ' ' && c != '\t')
                compact += c;
        Require(SameLetters(compact, Spelling(page, *code, "")), "the code is what was typed",
                input);
        for (const std::string_view separator : {"", " "}) {
            QueryError again;
            const auto reread = ReadPrintedCode(page, Spelling(page, *code, separator), again);
            Require(reread && again.kind == QueryError::Kind::None && SameCode(*reread, *code),
                    "the code written back reads again the same", input);
        }

        // The code's query finds the code's own selection, whose line shows it.
        const ParsedQuery parsed = ParseQuery(page, input);
        Require(parsed.query.has_value(), "a code that reads makes a query", input);
        fuzz::CheckQuery(page, parsed, input);
        const std::vector<Selection> found = Find(page, *parsed.query);
        const bool own = std::any_of(found.begin(), found.end(), [&](const Selection &selection) {
            return selection[0] == code->digits[0] && selection[1] == code->digits[1] &&
                   selection[2] == code->digits[2] &&
                   (!code->letter || selection[3] == *code->letter);
        });
        Require(own, "the code's query finds the code's own selection", input);
    }
    return 0;
}
