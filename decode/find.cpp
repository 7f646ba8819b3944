// --find PAGE VALUE [REST]: every selection that shows the value, as
// parts are marked, or the nearest values.
#include "command.h"

#include "answers/find.h"
#include "codes/text.h"

#include <ostream>

namespace tavrix::cli {

int Find(std::ostream &out, std::ostream &err, Output output, std::string_view caption,
         const std::string &text) {
    std::string error;
    const codes::PageInfo *page = PageNamed(caption, error);
    if (!page)
        return Fail(out, err, output, error);
    // An error here means the text cannot be read as a value of the page, as "abc" on R2. A
    // readable value that no selection shows leaves the error empty and the matches too, and ends
    // below with NothingFound.
    const answers::FindOutcome found = answers::FindValue(*page, text);
    if (!found.error.empty())
        return Fail(out, err, output, std::string(page->caption) + ": " + found.error);
    for (const codes::Selection &selection : found.matches)
        WriteAnswer(out, output, *page, selection,
                    codes::Joined(codes::SelectionTexts(*page, selection, Names()), ", ") + "\t");
    if (!found.matches.empty())
        return Found;
    std::string message = "no " + std::string(page->caption) + " selection gives " + Quoted(text);
    // The list may be empty, as for a diode number, or hold one value: 100G on R1 lies above all
    // and gets just 99.00 Gohm.
    if (!found.nearest.empty())
        message += "; the nearest values are " + codes::Joined(found.nearest, " and ");
    return Fail(out, err, output, message, NothingFound);
}

} // namespace tavrix::cli
