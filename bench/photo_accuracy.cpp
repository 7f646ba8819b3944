// The photo reader on the labelled photos: per source, how often the best
// candidate's value is right and how often one of the first three is, and
// which colours were taken for which.
//   bench-photo [PHOTO_DIR] [--details]
// PHOTO_DIR (default ../shared/photos beside the source tree) holds
// labels.csv; without it the benchmark says so and succeeds.
#include "codes/pages.h"
#include "imagefile/imagefile.h"
#include "photo/photo.h"
#include "photo_labels.h"
#include "photo_perturb.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace tavrix;
using namespace tavrix::bench;

// A candidate holds only indices: page picks the entry in codes::Pages, and items[band] the item
// within that band of the page's code. The names come out in band order, one per item, ready to be
// compared with a label's bands.
std::vector<std::string> Colours(const photo::Candidate &candidate) {
    std::vector<std::string> names;
    const codes::PageInfo &page = codes::Pages[candidate.page];
    for (std::size_t band = 0; band < candidate.items.size(); ++band)
        names.emplace_back(
            Name(page.code->bands[band].items[std::size_t(candidate.items[band])].colour));
    return names;
}

// A photo whose best candidate is right counts in both top1 and top3, so top1 <= top3 <= photos.
struct Tally {
    int photos = 0;
    int top1 = 0;
    int top3 = 0;
};

} // namespace

int main(int argc, char **argv) {
    std::filesystem::path folder =
        std::filesystem::path(TAVRIX_SOURCE_DIR).parent_path() / "shared" / "photos";
    bool details = false;
    for (int i = 1; i < argc; ++i) {
        // An argument other than --details is taken as the folder, and the last one given wins.
        const std::string arg = argv[i];
        if (arg == "--details")
            details = true;
        else
            folder = arg;
    }
    if (!std::filesystem::exists(folder / "labels.csv")) {
        std::printf("No labelled photos at %s: nothing measured.\n", folder.string().c_str());
        return 0;
    }
    std::map<std::string, Tally> tallies;
    // Keyed by the labelled colour, then the colour read in its place.
    std::map<std::pair<std::string, std::string>, int> confusions;
    int countMisses = 0;
    const std::vector<Label> labels = ReadLabels(folder / "labels.csv");
    for (const Label &label : labels) {
        std::ifstream in(folder / label.file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        const auto decoded = imagefile::Decode(bytes, photo::EnoughSide);
        // Counted before the decoding is checked, so an unreadable photo lowers its source's
        // percentages, and the divisor in the table is at least 1.
        Tally &tally = tallies[label.source];
        ++tally.photos;
        if (!decoded.error.empty()) {
            std::printf("%s: %s\n", label.file.c_str(), decoded.error.c_str());
            continue;
        }
        const imagefile::Image &image = decoded.image;
        // The last value is the bytes from one row to the next: three per pixel without padding,
        // so 1920 for a width of 640.
        const photo::PhotoReading reading =
            photo::Read({image.rgb, image.width, image.height, std::ptrdiff_t(image.width) * 3});
        const auto &candidates = reading.candidates;
        // Stops at the first right candidate, so a photo counts once at most. Right at index 0
        // raises both counts, right at index 2 only top3.
        for (std::size_t i = 0; i < candidates.size() && i < 3; ++i)
            if (Right(candidates[i], label)) {
                tally.top1 += i == 0 ? 1 : 0;
                ++tally.top3;
                break;
            }
        if (!candidates.empty()) {
            // Only the best candidate feeds the confusions, compared position by position. With
            // four labelled bands and five read, the fifth is ignored; with three read, positions
            // may no longer correspond, so the photo goes to countMisses instead.
            const auto read = Colours(candidates.front());
            if (read.size() >= label.bands.size()) {
                for (std::size_t i = 0; i < label.bands.size(); ++i)
                    if (read[i] != label.bands[i])
                        ++confusions[{label.bands[i], read[i]}];
            } else {
                ++countMisses;
            }
        }
        if (details) {
            // WRONG concerns the best candidate alone: a photo marked so may still count in top3.
            // A photo without candidates is marked too.
            std::printf("%s (%s)%s\n", label.file.c_str(), Split(label.file, '.')[0].c_str(),
                        !candidates.empty() && Right(candidates.front(), label) ? "" : "  WRONG");
            if (reading.body)
                std::printf("  body %.0f,%.0f - %.0f,%.0f width %.0f Lab %.0f %.0f %.0f\n",
                            reading.body->from.x, reading.body->from.y, reading.body->to.x,
                            reading.body->to.y, reading.body->width, reading.body->colour.L,
                            reading.body->colour.a, reading.body->colour.b);
            for (const photo::Band &band : reading.bands) {
                std::printf("  band %.3f w %.0f Lab %.0f %.0f %.0f glint %.0f:", band.place,
                            band.width, band.measured.L, band.measured.a, band.measured.b,
                            band.glint);
                for (std::size_t i = 0; i < 3 && i < band.chances.size(); ++i)
                    std::printf(" %s %.2f", Name(band.chances[i].colour), band.chances[i].chance);
                std::printf("\n");
            }
            for (std::size_t i = 0; i < candidates.size() && i < 3; ++i) {
                std::printf("  %s %s\t%.3f\n", codes::Pages[candidates[i].page].caption.data(),
                            candidates[i].line.c_str(), candidates[i].confidence);
            }
        }
    }
    std::printf("| source | photos | best right | one of first three right |\n|---|---|---|---|\n");
    // The map is sorted, so sources print in name order. A source with 7 of 20 photos right shows
    // 7 (35 %).
    for (const auto &[source, tally] : tallies)
        std::printf("| %s | %d | %d (%.0f %%) | %d (%.0f %%) |\n", source.c_str(), tally.photos,
                    tally.top1, 100.0 * tally.top1 / tally.photos, tally.top3,
                    100.0 * tally.top3 / tally.photos);
    std::printf("\n| label | read as | bands |\n|---|---|---|\n");
    for (const auto &[pair, count] : confusions)
        std::printf("| %s | %s | %d |\n", pair.first.c_str(), pair.second.c_str(), count);
    // Unlike the rows above, this one counts photos, not bands.
    if (countMisses)
        std::printf("| (fewer bands read) | | %d |\n", countMisses);
    PrintPerturbed(folder, labels, details);
    // Accuracy does not affect the exit status: poor figures still end in 0.
    return 0;
}
