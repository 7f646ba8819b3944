// PAGE ITEM...: the line of a selection, its details, JSON or drawing.
#include "command.h"

#include "answers/items.h"
#include "drawing/drawings.h"

#include <ostream>

namespace tavrix::cli {

// Both steps that can fail, finding the page and reading its items, end in Fail before an answer
// is begun.
int Decode(std::ostream &out, std::ostream &err, Output output, bool svg, std::string_view caption,
           const std::vector<std::string_view> &items) {
    std::string error;
    const codes::PageInfo *page = PageNamed(caption, error);
    if (!page)
        return Fail(out, err, output, error);
    const answers::ItemsOutcome read = answers::ReadItems(*page, items, Names());
    if (!read.selection)
        return Fail(out, err, output, read.error);
    // Tested before the output form, so with --svg and --json together a good selection is still
    // drawn and only errors take the JSON form.
    if (svg)
        out << drawing::Svg(*page, *read.selection);
    else
        WriteAnswer(out, output, *page, *read.selection);
    return Found;
}

} // namespace tavrix::cli
