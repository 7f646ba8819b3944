/*
 * Converts a photo reading into texts and into the user's pixels. Places and the body's width are
 * multiplied by scale, while confidences, item indices and values pass through unchanged. Each
 * candidate is put in words through its page, so its page must be a valid index in codes::Pages.
 */
#include "photo.h"

#include "codes/text.h"
#include "strings/explain.h"
#include "strings/resourcestrings.h"

#include <cmath>
#include <vector>

namespace tavrix::answers {
namespace {

std::vector<std::string> ItemsOf(const photo::Candidate &candidate, codes::ColourNameTable names) {
    const codes::PageInfo &page = codes::Pages[candidate.page];
    std::vector<std::string> items;
    for (std::size_t band = 0; band < candidate.items.size(); ++band)
        items.push_back(codes::ItemText(page, band, candidate.items[band], names));
    return items;
}

std::string CandidateText(const photo::Candidate &candidate,
                          const std::vector<std::string> &items) {
    // The page's line may begin with padding, as in "  4.70 kohm +/- 5%", which would leave a gap
    // inside the sentence; the candidate's own line keeps it.
    return strings::Substitute(
        strings::ResourceText(strings::Rs::PhotoCandidate),
        {std::string(codes::Pages[candidate.page].caption), codes::Joined(items, ", "),
         std::string(codes::Trim(candidate.line)), SurenessText(candidate.confidence)});
}

} // namespace

PhotoAnswer PhotoAnswerFor(const photo::PhotoReading &reading, codes::ColourNameTable names,
                           double scale) {
    auto scaled = [scale](photo::Point p) { return photo::Point{p.x * scale, p.y * scale}; };
    PhotoAnswer answer;
    if (reading.body) {
        photo::Body body = *reading.body;
        body.from = scaled(body.from);
        body.to = scaled(body.to);
        body.width *= scale;
        answer.body = body;
    }
    for (const photo::Band &band : reading.bands)
        answer.bands.push_back({scaled(band.at), names[band.colour], band.confidence});
    for (const photo::Candidate &candidate : reading.candidates) {
        std::vector<std::string> items = ItemsOf(candidate, names);
        // The sentence needs the items, so it is built before they are moved into the candidate.
        std::string text = CandidateText(candidate, items);
        const codes::PageInfo &page = codes::Pages[candidate.page];
        answer.candidates.push_back({candidate.page, page.caption, candidate.items,
                                     std::move(items), candidate.line, candidate.value,
                                     page.baseUnit, candidate.confidence, std::move(text)});
    }
    return answer;
}

std::string SurenessText(double confidence) {
    using strings::Rs;
    // Limits are tested from the top and belong to the higher word, so 0.5 is likely. The
    // unrounded confidence decides: 0.896 is still likely though it shows as 90%.
    const Rs word = confidence >= 0.9   ? Rs::PhotoAlmostCertain
                    : confidence >= 0.5 ? Rs::PhotoLikely
                    : confidence >= 0.2 ? Rs::PhotoPossible
                                        : Rs::PhotoUnlikely;
    return strings::Substitute(strings::ResourceText(word),
                               {std::to_string(std::lround(confidence * 100))});
}

} // namespace tavrix::answers
