// Every combination of every page as a --batch input line and the core's
// result line for it, separated by a tab: the input and expected output of
// the batch check.
#include "codes/lookup.h"
#include "strings/colournames.h"

#include <iostream>

int main() {
    using namespace tavrix;
    std::ios::sync_with_stdio(false);
    const auto names = tavrix::strings::ColourNameTexts();
    for (const codes::PageInfo &page : codes::Pages) {
        std::size_t total = 1;
        for (std::size_t band = 0; band < codes::BandCount(page); ++band)
            total *= codes::ItemCount(page, band);
        codes::Selection selection(codes::BandCount(page));
        for (std::size_t number = 0; number < total; ++number) {
            std::size_t rest = number;
            for (std::size_t band = selection.size(); band-- > 0;) {
                selection[band] = int(rest % codes::ItemCount(page, band));
                rest /= codes::ItemCount(page, band);
            }
            std::cout << page.caption;
            for (std::size_t band = 0; band < selection.size(); ++band)
                std::cout << ' ' << codes::ItemText(page, band, selection[band], names);
            std::cout << '\t' << codes::DecodeLine(page, selection) << '\n';
        }
    }
}
