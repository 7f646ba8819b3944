// --photo FILE [--hint X1,Y1,X2,Y2]: the bands of a resistor or inductor
// read from a JPEG or PNG file, the candidate readings best first.
#include "command.h"

#include "codes/pages.h"
#include "codes/text.h"
#if TAVRIX_IMAGE_FILES
#include "imagefile/imagefile.h"
#endif
#include "json.h"
#include "photo/photo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace tavrix::cli {
namespace {

// Longer than any 50-megapixel photo's file.
constexpr std::uintmax_t MaxFileBytes = 256u << 20;

#if TAVRIX_IMAGE_FILES
// 0 to 1 as "0.62": two decimals after a full stop in any locale.
std::string Fraction(double value) {
    const long hundredths = std::lround(std::clamp(value, 0.0, 1.0) * 100);
    std::string text = std::to_string(hundredths / 100) + ".";
    text += char('0' + hundredths / 10 % 10);
    text += char('0' + hundredths % 10);
    return text;
}

#endif

std::optional<photo::Hint> ParseHint(std::string_view text) {
    const std::vector<std::string_view> parts = codes::Words(text, ",");
    if (parts.size() != 4)
        return std::nullopt;
    double numbers[4];
    for (std::size_t i = 0; i < 4; ++i) {
        long value = 0;
        const auto [end, error] =
            std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), value);
        if (error != std::errc() || end != parts[i].data() + parts[i].size() || value < 0 ||
            value > 1'000'000)
            return std::nullopt;
        numbers[i] = double(value);
    }
    return photo::Hint{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

#if TAVRIX_IMAGE_FILES
std::string Whole(double value) {
    return std::to_string(std::lround(value));
}

std::string PointJson(photo::Point point) {
    return "{\"x\":" + Whole(point.x) + ",\"y\":" + Whole(point.y) + "}";
}
#endif

} // namespace

int ReadPhoto(std::ostream &out, std::ostream &err, Output output, std::string_view file,
              std::optional<std::string_view> hintText) {
    const bool json = output.json;
    const std::string name(file);
    auto fail = [&](const std::string &message) {
        return Fail(out, err, output, name + ": " + message);
    };
    std::optional<photo::Hint> hint;
    if (hintText) {
        hint = ParseHint(*hintText);
        if (!hint)
            return fail("--hint takes the two ends of the body in pixels, X1,Y1,X2,Y2, for "
                        "example --hint 120,340,410,300");
    }
#if !TAVRIX_IMAGE_FILES
    (void)json;
    (void)out;
    return fail("this build of tavrix-decode reads no image files");
#else
    std::ifstream in(name, std::ios::binary | std::ios::ate);
    if (!in)
        return fail("cannot be read");
    const std::streamoff size = in.tellg();
    if (size < 0 || std::uintmax_t(size) > MaxFileBytes)
        return fail("the file is larger than 256 MiB, more than a photo needs");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char *>(bytes.data()), size);
    if (!in)
        return fail("cannot be read");

    const imagefile::Decoded decoded = imagefile::Decode(bytes, photo::EnoughSide);
    if (!decoded.error.empty())
        return fail(decoded.error);
    const imagefile::Image &image = decoded.image;
    // The file's pixels and the decoded ones: hints come and places go in
    // the file's.
    const double scale = decoded.scale;
    if (hint)
        hint = photo::Hint{{hint->from.x / scale, hint->from.y / scale},
                           {hint->to.x / scale, hint->to.y / scale}};
    const photo::PhotoReading reading =
        photo::Read({image.rgb, image.width, image.height, std::ptrdiff_t(image.width) * 3}, hint);
    if (!reading.body)
        return fail("no part found in the photo");
    if (reading.candidates.empty())
        return fail("a part was found, but not bands that a page reads");

    const codes::ColourNameTable names = Names();
    auto items = [&](const photo::Candidate &candidate) {
        const codes::PageInfo &page = codes::Pages[candidate.page];
        std::vector<std::string> texts;
        for (std::size_t band = 0; band < candidate.items.size(); ++band)
            texts.push_back(codes::ItemText(page, band, candidate.items[band], names));
        return texts;
    };
    auto scaled = [&](photo::Point p) { return photo::Point{p.x * scale, p.y * scale}; };
    if (!json) {
        for (const photo::Candidate &candidate : reading.candidates)
            out << codes::Pages[candidate.page].caption << " "
                << codes::Joined(items(candidate), ", ") << "\t" << candidate.line << "\t"
                << Fraction(candidate.confidence) << "\n";
        return Found;
    }
    std::string text = "{\"candidates\":[";
    for (std::size_t i = 0; i < reading.candidates.size(); ++i) {
        const photo::Candidate &candidate = reading.candidates[i];
        const codes::PageInfo &page = codes::Pages[candidate.page];
        text += (i ? "," : "") + std::string("{\"page\":") + JsonText(page.caption) +
                ",\"items\":" + JsonTexts(items(candidate)) +
                ",\"line\":" + JsonText(candidate.line) +
                ",\"value\":" + codes::ToText(candidate.value) +
                ",\"unit\":" + JsonText(page.baseUnit) +
                ",\"confidence\":" + Fraction(candidate.confidence) + "}";
    }
    text += "],\"bands\":[";
    for (std::size_t i = 0; i < reading.bands.size(); ++i) {
        const photo::Band &band = reading.bands[i];
        const photo::Point at = scaled(band.at);
        text += (i ? "," : "") + std::string("{\"x\":") + Whole(at.x) + ",\"y\":" + Whole(at.y) +
                ",\"colour\":" + JsonText(names[band.colour]) +
                ",\"confidence\":" + Fraction(band.confidence) + "}";
    }
    text += "],\"axis\":{\"from\":" + PointJson(scaled(reading.body->from)) +
            ",\"to\":" + PointJson(scaled(reading.body->to)) +
            ",\"width\":" + Whole(reading.body->width * scale) + "}}";
    out << text << "\n";
    return Found;
#endif
}

} // namespace tavrix::cli
