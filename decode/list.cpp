// --list [PAGE]: the bands of every page, or of one, and their items.
#include "command.h"

#include "answers/items.h"

#include <ostream>

namespace tavrix::cli {

int List(std::ostream &out, std::ostream &err, Output output,
         std::optional<std::string_view> caption) {
    std::string error;
    for (const codes::PageInfo &page : codes::Pages) {
        if (caption && &page != PageNamed(*caption, error))
            continue;
        out << page.caption << "\n";
        for (std::size_t band = 0; band < codes::BandCount(page); ++band)
            out << "  " << answers::BandLabel(page, band) << ": "
                << answers::ItemList(page, band, Names()) << "\n";
    }
    return error.empty() ? Found : Fail(out, err, output, error);
}

} // namespace tavrix::cli
