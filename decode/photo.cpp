// --photo FILE [--hint X1,Y1,X2,Y2]: the bands of a resistor or inductor
// read from a JPEG or PNG file, the candidate readings best first.
#include "command.h"

#include "answers/photo.h"
#include "codes/pages.h"
#include "codes/text.h"
#if TAVRIX_IMAGE_FILES
#include "imagefile/imagefile.h"
#include "imagefile/readfile.h"
#endif
#include "json.h"
#include "photo/photo.h"
#include "strings/echoed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace tavrix::cli {
namespace {

#if TAVRIX_IMAGE_FILES
// 0 to 1 as "0.62": two decimals after a full stop in any locale.
std::string Fraction(double value) {
    // Works on whole hundredths, so no locale's decimal sign comes in: 0.618 becomes 62 and then
    // "0", "6" and "2"; 1 becomes 100 and gives "1.00". The clamp keeps the whole part to one
    // digit.
    const long hundredths = std::lround(std::clamp(value, 0.0, 1.0) * 100);
    std::string text = std::to_string(hundredths / 100) + ".";
    text += char('0' + hundredths / 10 % 10);
    text += char('0' + hundredths % 10);
    return text;
}

#endif

// Gives the two ends only when there are exactly four whole numbers from 0 to 1000000; otherwise
// nothing, which the caller turns into its message about --hint.
std::optional<photo::Hint> ParseHint(std::string_view text) {
    const std::vector<std::string_view> parts = codes::Words(text, ",");
    if (parts.size() != 4)
        return std::nullopt;
    double numbers[4];
    for (std::size_t i = 0; i < 4; ++i) {
        long value = 0;
        const auto [end, error] =
            std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), value);
        // The number must use up its whole part: "12px" stops at the p and is refused. A number
        // too large for long comes back as an error, and a minus sign is read and then refused by
        // the range.
        if (error != std::errc() || end != parts[i].data() + parts[i].size() || value < 0 ||
            value > 1'000'000)
            return std::nullopt;
        numbers[i] = double(value);
    }
    return photo::Hint{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

#if TAVRIX_IMAGE_FILES
// Rounds to the nearest whole pixel, halves away from zero: 12.5 gives 13.
std::string Whole(double value) {
    return std::to_string(std::lround(value));
}

std::string PointJson(photo::Point point) {
    return "{\"x\":" + Whole(point.x) + ",\"y\":" + Whole(point.y) + "}";
}
#endif

} // namespace

// Checks the hint, reads and decodes the file, looks for a part and its bands, and writes the
// candidates. Each step returns through fail, so the later ones can count on what the earlier ones
// gave.
int ReadPhoto(std::ostream &out, std::ostream &err, Output output, std::string_view file,
              std::optional<std::string_view> hintText) {
    const bool json = output.json;
    const std::string name(file);
    // The name as typed, but never able to drive the terminal.
    auto fail = [&](const std::string &message) {
        return Fail(out, err, output,
                    strings::Echoed(name, strings::kMaxEchoedPathCharacters) + ": " + message);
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
    // A build without image files still checks the hint first, so a wrong hint brings the same
    // message in either build.
    return fail("this build of tavrix-decode reads no image files");
#else
    const imagefile::FileBytes read = imagefile::ReadFile(name);
    if (!read.error.empty())
        return fail(read.error);
    const imagefile::Bytes &bytes = read.bytes;

    const imagefile::Decoded decoded = imagefile::Decode(bytes, photo::EnoughSide);
    if (!decoded.error.empty())
        return fail(decoded.error);
    const imagefile::Image &image = decoded.image;
    // The file's pixels, turned as it is shown, and the decoded ones: hints
    // come and places go in the file's.
    const double scale = decoded.scale;
    // The hint is typed in the file's pixels but the reader sees the decoded image: with a scale
    // of 2, a typed 340 becomes 170. PhotoAnswerFor gets the same scale to bring places back.
    if (hint)
        hint = photo::Hint{{hint->from.x / scale, hint->from.y / scale},
                           {hint->to.x / scale, hint->to.y / scale}};
    // The last number is the length of a row in bytes, three to a pixel without padding: 640
    // pixels make 1920. The cast comes before the product, so it is worked out in the wider type.
    const photo::PhotoReading reading =
        photo::Read({image.rgb, image.width, image.height, std::ptrdiff_t(image.width) * 3}, hint);
    // No part at all and a part whose bands no page reads are told apart, since the first may call
    // for a hint and the second may not.
    if (!reading.body)
        return fail("no part found in the photo");
    if (reading.candidates.empty())
        return fail("a part was found, but not bands that a page reads");

    const answers::PhotoAnswer answer = answers::PhotoAnswerFor(reading, Names(), scale);
    // The plain form gives one line for each candidate, with tabs between the items, the line and
    // the confidence. The bands and the axis appear only in the JSON.
    if (!json) {
        for (const answers::PhotoCandidate &candidate : answer.candidates)
            out << candidate.caption << " " << codes::Joined(candidate.items, ", ") << "\t"
                << candidate.line << "\t" << Fraction(candidate.confidence) << "\n";
        return Found;
    }
    std::string text = "{\"candidates\":[";
    for (std::size_t i = 0; i < answer.candidates.size(); ++i) {
        const answers::PhotoCandidate &candidate = answer.candidates[i];
        text += (i ? "," : "") + std::string("{\"page\":") + JsonText(candidate.caption) +
                ",\"items\":" + JsonTexts(candidate.items) +
                ",\"line\":" + JsonText(candidate.line) +
                ",\"value\":" + codes::ToText(candidate.value) +
                ",\"unit\":" + JsonText(candidate.unit) +
                ",\"confidence\":" + Fraction(candidate.confidence) + "}";
    }
    text += "],\"bands\":[";
    for (std::size_t i = 0; i < answer.bands.size(); ++i) {
        const answers::PhotoBand &band = answer.bands[i];
        text += (i ? "," : "") + std::string("{\"x\":") + Whole(band.at.x) +
                ",\"y\":" + Whole(band.at.y) + ",\"colour\":" + JsonText(band.colour) +
                ",\"confidence\":" + Fraction(band.confidence) + "}";
    }
    text += "],\"axis\":{\"from\":" + PointJson(answer.body->from) +
            ",\"to\":" + PointJson(answer.body->to) + ",\"width\":" + Whole(answer.body->width) +
            "}}";
    out << text << "\n";
    return Found;
#endif
}

} // namespace tavrix::cli
