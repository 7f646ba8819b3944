#include "photo.h"

#include "codes/text.h"
#include "strings/explain.h"
#include "strings/resourcestrings.h"

#include <cmath>
#include <vector>

namespace tavrix::answers {

std::string SurenessText(double confidence) {
    using strings::Rs;
    const Rs word = confidence >= 0.9   ? Rs::PhotoAlmostCertain
                    : confidence >= 0.5 ? Rs::PhotoLikely
                    : confidence >= 0.2 ? Rs::PhotoPossible
                                        : Rs::PhotoUnlikely;
    return strings::Substitute(strings::ResourceText(word),
                               {std::to_string(std::lround(confidence * 100))});
}

std::string CandidateText(const photo::Candidate &candidate, codes::ColourNameTable names) {
    const codes::PageInfo &page = codes::Pages[candidate.page];
    std::vector<std::string> items;
    for (std::size_t band = 0; band < candidate.items.size(); ++band)
        items.push_back(codes::ItemText(page, band, candidate.items[band], names));
    return strings::Substitute(strings::ResourceText(strings::Rs::PhotoCandidate),
                               {std::string(page.caption), codes::Joined(items, ", "),
                                std::string(codes::Trim(candidate.line)),
                                SurenessText(candidate.confidence)});
}

} // namespace tavrix::answers
