// Image files and raw pixels, read for bands. A JPEG or PNG goes through
// the file readers first; anything else is taken as a small picture of
// raw pixels, its first bytes giving its size, format and a hint. Whatever
// comes out, each candidate is a reading its page gives: items of the
// page's lists, the page's own line and value, confidences from 0 to 1
// with the most likely first.
#include "checks.h"
#include "imagefile/imagefile.h"
#include "photo/photo.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tavrix;
using codes::fuzz::Require;

namespace {

void CheckReading(const photo::PhotoReading &reading, std::string_view input) {
    Require(reading.body || (reading.bands.empty() && reading.candidates.empty()),
            "bands and candidates only on a body", input);
    for (const photo::Band &band : reading.bands) {
        Require(band.place >= 0 && band.place <= 1, "a band lies on the body", input);
        Require(band.confidence >= 0 && band.confidence <= 1, "a band's confidence is a chance",
                input);
    }
    double previous = 1;
    for (const photo::Candidate &candidate : reading.candidates) {
        Require(candidate.page < codes::Pages.size(), "a candidate is on a page", input);
        const codes::PageInfo &page = codes::Pages[candidate.page];
        Require(candidate.items.size() == codes::BandCount(page), "an item for every band", input);
        for (std::size_t band = 0; band < candidate.items.size(); ++band)
            Require(candidate.items[band] >= 0 &&
                        std::size_t(candidate.items[band]) < codes::ItemCount(page, band),
                    "each item is in its band's list", input);
        Require(candidate.line == codes::DecodeLine(page, candidate.items),
                "the candidate's line is its page's", input);
        Require(candidate.value == codes::Read(page, candidate.items).value,
                "the candidate's value is its page's", input);
        Require(candidate.confidence >= 0 && candidate.confidence <= previous + 1e-12,
                "confidences fall from the first candidate on", input);
        previous = candidate.confidence;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::span<const std::uint8_t> bytes(data, size);
    const bool file = size >= 2 && ((data[0] == 0xff && data[1] == 0xd8) || data[0] == 0x89);
    if (file) {
        const imagefile::Decoded decoded = imagefile::Decode(bytes, 64);
        Require(decoded.error.empty() != decoded.image.rgb.empty(), "pixels or a reason", input);
        if (!decoded.error.empty())
            return 0;
        const imagefile::Image &image = decoded.image;
        Require(image.rgb.size() == std::size_t(image.width) * std::size_t(image.height) * 3,
                "three bytes a pixel", input);
        CheckReading(
            photo::Read({image.rgb, image.width, image.height, std::ptrdiff_t(image.width) * 3}),
            input);
        return 0;
    }
    // Width, height, RGBA or not, a hint, then the pixels; a stride that
    // may leave a gap after each row.
    if (size < 8)
        return 0;
    const int width = 1 + data[0] % 64, height = 1 + data[1] % 64;
    const auto format = data[2] & 1 ? photo::PixelFormat::Rgba : photo::PixelFormat::Rgb;
    const std::ptrdiff_t stride = std::ptrdiff_t(width) * (data[2] & 1 ? 4 : 3) + data[3] % 4;
    std::optional<photo::Hint> hint;
    if (data[4] & 1)
        hint = photo::Hint{{double(data[5] % 70), double(data[6] % 70)},
                           {double(data[7] % 70), double(data[4] >> 1)}};
    const photo::Pixels pixels{bytes.subspan(8), width, height, stride, format};
    const photo::PhotoReading reading = photo::Read(pixels, hint);
    Require(photo::CheckPixels(pixels).empty() || !reading.body,
            "pixels that do not fit are not read", input);
    CheckReading(reading, input);
    return 0;
}
