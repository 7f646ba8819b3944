// Files in, pixels out: the project's own photo as JPEG and PNG, read at
// reduced size and then read for its bands; broken and hostile files
// refused with the reason.
#include "codes/pages.h"
#include "encode.h"
#include "imagefile/imagefile.h"
#include "photo/photo.h"
#include "photo/tests/render.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace tavrix::imagefile::test {
namespace {

using photo::test::Part;
using photo::test::Scene;

// Yellow, violet, red and gold on a beige body, twice the size the reader
// needs, so that both readers shrink it.
Scene Resistor() {
    // At a minimum of 800 pixels this halves exactly to 800 by 500, the size each file case
    // expects.
    Scene scene;
    scene.width = 1600;
    scene.height = 1000;
    scene.parts.push_back(
        Part{800,
             500,
             600,
             190,
             15,
             0xd8c39a,
             {{0.2, codes::Yellow}, {0.34, codes::Viola}, {0.48, codes::Red}, {0.8, codes::Gold}}});
    return scene;
}

// One way of writing the same photo to a file, with the size it must decode to.
struct FileCase {
    const char *name;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    std::vector<std::uint8_t> (*make)(const std::vector<std::uint8_t> &rgb, int width, int height);
    int width; // after decoding at 800 or more on the longer side
    int height;
};

class ReadFile : public testing::TestWithParam<FileCase> {};

// Runs the whole path for each file layout: render, encode, decode at reduced size, then read the
// bands from the decoded pixels. A layout whose colours came out wrong can thus fail even when its
// size is right.
TEST_P(ReadFile, ShrunkAndRead) {
    const Scene scene = Resistor();
    const std::vector<std::uint8_t> rgb = photo::test::Render(scene);
    const Decoded decoded = Decode(GetParam().make(rgb, scene.width, scene.height), 800);
    // Stops here on a failed decode, so that the message is the decoder's reason and not a row of
    // wrong sizes.
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.image.width, GetParam().width);
    EXPECT_EQ(decoded.image.height, GetParam().height);
    // 1600 pixels of the file for 800 of the image.
    EXPECT_DOUBLE_EQ(decoded.scale, 2.0);
    const Image &image = decoded.image;
    // The rows have no padding, so the stride is three bytes a pixel.
    const photo::PhotoReading reading =
        photo::Read({image.rgb, image.width, image.height, std::ptrdiff_t(image.width) * 3});
    // The first candidate is indexed below, so an empty list must end the test here.
    ASSERT_FALSE(reading.candidates.empty());
    // Yellow 4, violet 7 and red for two zeros make 4700 ohms, and gold is 5%. The right answer
    // must come first, not merely be among the candidates.
    EXPECT_EQ(codes::Pages[reading.candidates[0].page].caption, "R2");
    EXPECT_EQ(reading.candidates[0].line, "  4.70 kohm +/- 5%");
}

// The case names become test names, so they keep to letters, digits and underscores as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadFile,
    testing::Values(
        FileCase{"jpeg_quality_90", [](auto &rgb, int w, int h) { return Jpeg(rgb, w, h, 90); },
                 800, 500},
        FileCase{"jpeg_quality_40", [](auto &rgb, int w, int h) { return Jpeg(rgb, w, h, 40); },
                 800, 500},
        FileCase{"jpeg_cmyk",
                 [](auto &rgb, int w, int h) {
                     // The inks are stored inverted, so the band check also shows that the decoder
                     // turns them the right way round.
                     return Jpeg(rgb, w, h, JpegOptions{.colours = JpegColours::Cmyk});
                 },
                 800, 500},
        FileCase{"jpeg_ycck",
                 [](auto &rgb, int w, int h) {
                     // The same inks with a further colour transform that the decoder has to undo
                     // first.
                     return Jpeg(rgb, w, h, JpegOptions{.colours = JpegColours::Ycck});
                 },
                 800, 500},
        FileCase{"jpeg_progressive",
                 [](auto &rgb, int w, int h) {
                     // The picture comes in several scans, each refining the whole, yet must
                     // shrink to the same size.
                     return Jpeg(rgb, w, h, JpegOptions{.progressive = true});
                 },
                 800, 500},
        FileCase{"jpeg_arithmetic_with_restarts",
                 [](auto &rgb, int w, int h) {
                     // A restart after every row of blocks, together with arithmetic coding;
                     // libjpeg must be built with support for that coding.
                     return Jpeg(rgb, w, h, JpegOptions{.arithmetic = true, .restartRows = 1});
                 },
                 800, 500},
        FileCase{"jpeg_with_bytes_after_its_end",
                 [](auto &rgb, int w, int h) {
                     std::vector<std::uint8_t> file = Jpeg(rgb, w, h, 90);
                     // Bytes after the end marker must neither fail the file nor change its
                     // picture.
                     file.insert(file.end(), 3000, 0x5a);
                     return file;
                 },
                 800, 500},
        FileCase{"png", [](auto &rgb, int w, int h) { return Png(rgb, w, h); }, 800, 500},
        FileCase{"interlaced_png", [](auto &rgb, int w, int h) { return Png(rgb, w, h, true); },
                 800, 500}),
    [](const testing::TestParamInfo<FileCase> &info) { return std::string(info.param.name); });

// Red, green, blue and white quarters, stored 64 by 32: the corners of
// the picture as shown say how it was turned.
constexpr std::uint32_t Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff, White = 0xffffff;

std::vector<std::uint8_t> Quarters() {
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            // The corner (0, 0) is red, (63, 0) green, (0, 31) blue and (63, 31) white. The edges
            // lie on multiples of 16, so no JPEG block mixes two colours, even where chroma is
            // stored at half size.
            const std::uint32_t colour = y < 16 ? (x < 32 ? Red : Green) : (x < 32 ? Blue : White);
            rgb.insert(rgb.end(), {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8),
                                   std::uint8_t(colour)});
        }
    return rgb;
}

// Gives the pixel as 0xRRGGBB, to compare with the colour constants. It checks no bounds, so the
// tests assert the image's size before calling it.
std::uint32_t At(const Image &image, int x, int y) {
    const std::uint8_t *pixel =
        image.rgb.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3;
    return std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2];
}

// Each channel within tolerance: JPEG's loss.
testing::AssertionResult Near(std::uint32_t got, std::uint32_t wanted, int tolerance) {
    // Compares blue, green and red in turn, as ints so that a difference can be negative: 0xf00000
    // for 0xff0000 differs by 15 in red and passes at 24.
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(int(got >> shift & 0xff) - int(wanted >> shift & 0xff)) > tolerance)
            return testing::AssertionFailure() << std::hex << got << " for " << wanted;
    return testing::AssertionSuccess();
}

// Three corners are enough: the four colours differ, so they fix the fourth, and no two of the
// eight orientations share the same three.
struct TurnCase {
    int orientation;
    std::uint32_t topLeft, topRight, bottomLeft; // as shown
};

class TurnedFile : public testing::TestWithParam<TurnCase> {};

// The Exif orientations: 2 mirrored, 3 half a turn, 4 upside down mirrored,
// 5 mirrored and a quarter turn anticlockwise, 6 a quarter clockwise, 7
// mirrored and a quarter clockwise, 8 a quarter anticlockwise.
// The quarters as a PNG, with the orientation in its eXIf chunk.
std::vector<std::uint8_t> TurnedPng(int orientation) {
    // Colour type and depth keep their defaults, RGB at 8 bits, which is what the quarters hold.
    PngPicture picture;
    picture.width = 64;
    picture.height = 32;
    const std::vector<std::uint8_t> rgb = Quarters();
    // Widens each byte to a 16-bit sample without changing its value.
    picture.samples.assign(rgb.begin(), rgb.end());
    picture.orientation = orientation;
    return Png(picture);
}

// A JPEG's Exif and a PNG's eXIf alike.
TEST_P(TurnedFile, ShownAsItsTagSays) {
    const TurnCase turn = GetParam();
    // Both formats carry the same tag and are held to the same corners.
    const std::pair<const char *, std::vector<std::uint8_t>> files[] = {
        {"JPEG",
         Jpeg(Quarters(), 64, 32, JpegOptions{.quality = 95, .orientation = turn.orientation})},
        {"PNG", TurnedPng(turn.orientation)}};
    for (const auto &[kind, file] : files) {
        SCOPED_TRACE(kind);
        const Decoded decoded = Decode(file, 800);
        ASSERT_EQ(decoded.error, "");
        const Image &image = decoded.image;
        // Orientations 5 to 8 include a quarter turn, so the stored 64 by 32 is shown as 32 by 64.
        const bool across = turn.orientation >= 5;
        ASSERT_EQ(image.width, across ? 32 : 64);
        ASSERT_EQ(image.height, across ? 64 : 32);
        // The longer side is 64, below the 800 asked for, so nothing is shrunk, and nothing is
        // enlarged either.
        EXPECT_DOUBLE_EQ(decoded.scale, 1.0);
        EXPECT_TRUE(Near(At(image, 0, 0), turn.topLeft, 24));
        EXPECT_TRUE(Near(At(image, image.width - 1, 0), turn.topRight, 24));
        EXPECT_TRUE(Near(At(image, 0, image.height - 1), turn.bottomLeft, 24));
    }
}

// Orientation 6, for example, turns clockwise: the blue bottom left moves to the top left, the red
// top left to the top right, and the white bottom right to the bottom left.
INSTANTIATE_TEST_SUITE_P(
    Orientations, TurnedFile,
    testing::Values(TurnCase{1, Red, Green, Blue}, TurnCase{2, Green, Red, White},
                    TurnCase{3, White, Blue, Green}, TurnCase{4, Blue, White, Red},
                    TurnCase{5, Red, Blue, Green}, TurnCase{6, Blue, Red, White},
                    TurnCase{7, White, Green, Blue}, TurnCase{8, Green, White, Red}),
    [](const testing::TestParamInfo<TurnCase> &info) {
        return "orientation_" + std::to_string(info.param.orientation);
    });

// 32 by 32 pixels of a PNG's colour type and depth: the left half of one
// pixel's samples, the right half of another's.
PngPicture Halves(int colourType, int depth, const std::vector<std::uint16_t> &left,
                  const std::vector<std::uint16_t> &right) {
    // Each list needs one value per channel of the colour type. Empty lists give a picture with no
    // samples, for a caller that fills them in itself.
    PngPicture picture;
    picture.width = picture.height = 32;
    picture.colourType = colourType;
    picture.depth = depth;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            for (const std::uint16_t sample : x < 16 ? left : right)
                picture.samples.push_back(sample);
    return picture;
}

// Works on its own copy and replaces all three fields, so an argument left out clears what the
// picture had.
PngPicture With(PngPicture picture, std::vector<std::uint8_t> palette,
                std::vector<std::uint16_t> transparent = {}, bool interlaced = false) {
    picture.palette = std::move(palette);
    picture.transparent = std::move(transparent);
    picture.interlaced = interlaced;
    return picture;
}

struct LayoutCase {
    const char *name;
    PngPicture picture;
    std::uint32_t left, right; // the colours read; a clear area is white
};

class PngLayout : public testing::TestWithParam<LayoutCase> {};

// The image must match exactly, with no tolerance as for JPEG, since PNG loses nothing and these
// pictures are too small to be shrunk.
TEST_P(PngLayout, ReadAsRgbOnAWhiteGround) {
    const Decoded decoded = Decode(Png(GetParam().picture), 800);
    ASSERT_EQ(decoded.error, "");
    ASSERT_EQ(decoded.image.width, 32);
    ASSERT_EQ(decoded.image.height, 32);
    // Columns 3 and 28 lie well inside the halves, which meet at column 16.
    EXPECT_EQ(At(decoded.image, 3, 20), GetParam().left);
    EXPECT_EQ(At(decoded.image, 28, 20), GetParam().right);
}

// The numbers PNG itself gives its colour types, as PngPicture::colourType takes them.
constexpr int GreyType = 0, RgbType = 2, PaletteType = 3, GreyAlphaType = 4, RgbaType = 6;

// Small depths are stretched to the full range: 1 of 3 at two bits is 85, or 0x55, and 3 of 15 at
// four bits is 51, or 0x33. Sixteen bits come down to eight, 0x4000 to 0x40. An alpha of 51 is a
// fifth, so black over white gives 0.8 * 255 = 204, or 0xcc, and blue gives 0xccccff.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PngLayout,
    testing::Values(
        LayoutCase{"palette", With(Halves(PaletteType, 8, {0}, {1}), {255, 0, 0, 0, 0, 255}), Red,
                   Blue},
        LayoutCase{"palette_of_4_bits_with_a_clear_entry",
                   With(Halves(PaletteType, 4, {1}, {0}), {0, 0, 0, 255, 0, 0}, {0}), Red, White},
        LayoutCase{"grey_1_bit", Halves(GreyType, 1, {0}, {1}), 0x000000, White},
        LayoutCase{"grey_2_bits", Halves(GreyType, 2, {1}, {2}), 0x555555, 0xaaaaaa},
        LayoutCase{"grey_4_bits", Halves(GreyType, 4, {3}, {12}), 0x333333, 0xcccccc},
        LayoutCase{"grey_16_bits", Halves(GreyType, 16, {0x4000}, {0xffff}), 0x404040, White},
        LayoutCase{"grey_with_a_clear_grey", With(Halves(GreyType, 8, {0}, {200}), {}, {0}), White,
                   0xc8c8c8},
        LayoutCase{"grey_and_alpha", Halves(GreyAlphaType, 8, {0, 0}, {0, 51}), White, 0xcccccc},
        LayoutCase{"rgb_16_bits", Halves(RgbType, 16, {0xffff, 0, 0}, {0, 0x8000, 0xffff}), Red,
                   0x0080ff},
        LayoutCase{"rgb_with_a_clear_colour",
                   With(Halves(RgbType, 8, {10, 20, 30}, {0, 0, 255}), {}, {10, 20, 30}), White,
                   Blue},
        LayoutCase{"rgba_clear_over_black", Halves(RgbaType, 8, {0, 0, 0, 0}, {0, 0, 255, 51}),
                   White, 0xccccff},
        LayoutCase{"rgba_16_bits", Halves(RgbaType, 16, {0, 0, 0, 0}, {0xffff, 0xffff, 0, 0xffff}),
                   White, 0xffff00},
        LayoutCase{"rgba_interlaced",
                   With(Halves(RgbaType, 8, {255, 0, 0, 0}, {0, 255, 0, 255}), {}, {}, true), White,
                   Green}),
    [](const testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

// A white picture with a clear hole the shape of a body: nothing is there
// to find, whatever colour lies under the hole.
TEST(PngLayout, AClearAreaIsNoPart) {
    // Only the colour type and depth are wanted from Halves; the size is replaced and the samples
    // are added below.
    PngPicture picture = Halves(RgbaType, 8, {}, {});
    picture.width = 640;
    picture.height = 400;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x) {
            // The hole is 239 by 79 pixels around the centre. It is black under zero alpha, so a
            // decoder that ignored alpha would show a dark bar on white.
            const bool hole = std::abs(x - 320) < 120 && std::abs(y - 200) < 40;
            picture.samples.insert(picture.samples.end(),
                                   {std::uint16_t(hole ? 0 : 255), std::uint16_t(hole ? 0 : 255),
                                    std::uint16_t(hole ? 0 : 255), std::uint16_t(hole ? 0 : 255)});
        }
    const Decoded decoded = Decode(Png(picture), 800);
    ASSERT_EQ(decoded.error, "");
    const Image &image = decoded.image;
    const photo::PhotoReading reading =
        photo::Read({image.rgb, image.width, image.height, std::ptrdiff_t(image.width) * 3});
    EXPECT_FALSE(reading.body);
}

// A PNG's chunk with its length and CRC.
void Chunk(std::vector<std::uint8_t> &file, const char *type,
           const std::vector<std::uint8_t> &data);

// The signature and an IHDR chunk for 8-bit RGB without interlacing, sizes big-endian: 10000 is
// stored as 0, 0, 0x27, 0x10. The file is unfinished until the caller adds further chunks.
std::vector<std::uint8_t> Header(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Chunk(file, "IHDR",
          {std::uint8_t(width >> 24), std::uint8_t(width >> 16), std::uint8_t(width >> 8),
           std::uint8_t(width), std::uint8_t(height >> 24), std::uint8_t(height >> 16),
           std::uint8_t(height >> 8), std::uint8_t(height), 8, 2, 0, 0, 0});
    return file;
}

// CRC-32 taken bit by bit, lowest bit first. It starts from all ones and returns the value before
// the final inversion, which is left to the caller.
std::uint32_t Crc(const std::uint8_t *data, std::size_t size, std::uint32_t crc = 0xffffffffu) {
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc;
}

void Chunk(std::vector<std::uint8_t> &file, const char *type,
           const std::vector<std::uint8_t> &data) {
    // The length counts the data alone, not the type or the CRC.
    const auto size = std::uint32_t(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(std::uint8_t(size >> shift));
    // Marked after the length, because the CRC covers the type and the data only.
    const std::size_t start = file.size();
    // The type must have four characters; its closing zero is not copied.
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    const std::uint32_t crc = ~Crc(file.data() + start, file.size() - start);
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(std::uint8_t(crc >> shift));
}

// A PNG bomb: a header that promises 10000 by 10000 pixels and a megabyte
// of zeros deflated to a kilobyte. Refused before anything is inflated.
std::vector<std::uint8_t> Bomb() {
    std::vector<std::uint8_t> file = Header(10000, 10000);
    const std::vector<std::uint8_t> zeros(1 << 20, 0);
    // Room for the worst case, so compress2 cannot run out. It takes size as the capacity and sets
    // it to the length written, to which the vector is then cut.
    uLongf size = compressBound(uLong(zeros.size()));
    std::vector<std::uint8_t> deflated(size);
    compress2(deflated.data(), &size, zeros.data(), uLong(zeros.size()), 9);
    deflated.resize(size);
    Chunk(file, "IDAT", deflated);
    Chunk(file, "IEND", {});
    return file;
}

// Mid-grey as RGB triples, three bytes a pixel, because the encoders take RGB.
std::vector<std::uint8_t> Grey(int width, int height) {
    return std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 3, 128);
}

struct BadCase {
    const char *name;
    std::vector<std::uint8_t> file;
    const char *error;
};

class BadFile : public testing::TestWithParam<BadCase> {};

// The reason must match word for word, and no half-decoded pixels may be left beside it.
TEST_P(BadFile, RefusedWithTheReason) {
    const Decoded decoded = Decode(GetParam().file, 800);
    EXPECT_EQ(decoded.error, GetParam().error);
    EXPECT_TRUE(decoded.image.rgb.empty());
}

// Keeps the first part of the file, rounded down to a whole byte; the share is between 0 and 1.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> file, double share) {
    file.resize(std::size_t(double(file.size()) * share));
    return file;
}

// The JPEG's frame said to hold 12-bit samples, as medical and some
// scanners' files do.
std::vector<std::uint8_t> TwelveBits(std::vector<std::uint8_t> file) {
    // Starts after the two-byte start marker and looks for the baseline frame header. The marker
    // becomes the extended one, since baseline allows 8 bits only, and the sample depth follows
    // the marker and a two-byte length, hence i + 4.
    for (std::size_t i = 2; i + 4 < file.size(); ++i)
        if (file[i] == 0xff && file[i + 1] == 0xc0) {
            file[i + 1] = 0xc1;
            file[i + 4] = 12;
            break;
        }
    return file;
}

std::vector<std::uint8_t> Flipped(std::vector<std::uint8_t> file, std::size_t at) {
    // XOR with a value other than zero always changes the byte; the position must lie within the
    // file.
    file[at] ^= 0x55;
    return file;
}

// Byte 20 of the PNG is the top byte of the height: 8 bytes of signature, 4 of length, 4 of type
// and 4 of width come before it. Changing it leaves the stored CRC wrong, which is the error
// expected. The bomb claims 100 megapixels, twice the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    testing::Values(
        BadCase{"text", {'h', 'e', 'l', 'l', 'o'}, "the file is not a JPEG or PNG image"},
        BadCase{"empty", {}, "the file is not a JPEG or PNG image"},
        BadCase{"png_one_by_one", Png(Grey(1, 1), 1, 1),
                "the image is too small to show a part: 1\u00d71 pixels"},
        BadCase{"jpeg_one_by_one", Jpeg(Grey(1, 1), 1, 1, 90),
                "the image is too small to show a part: 1\u00d71 pixels"},
        BadCase{"png_bomb", Bomb(),
                "the image is too large: 10000\u00d710000 pixels, more than 50 megapixels"},
        BadCase{"jpeg_truncated", Cut(Jpeg(Grey(64, 64), 64, 64, 90), 0.6),
                "the JPEG file is truncated"},
        BadCase{"jpeg_12_bits", TwelveBits(Jpeg(Grey(64, 64), 64, 64, 90)),
                "the JPEG file has 12-bit samples: only 8-bit ones are read"},
        BadCase{"png_truncated", Cut(Png(Grey(64, 64), 64, 64), 0.6), "the PNG file is truncated"},
        BadCase{"png_damaged_header", Flipped(Png(Grey(64, 64), 64, 64), 20),
                "the PNG file is damaged: IHDR: CRC error"}),
    [](const testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

// Fifty megapixels and one more, in a JPEG: its header says so at once.
TEST(BadFile, JpegOverFiftyMegapixels) {
    // 8000 by 6251 grey pixels compress to little.
    const std::vector<std::uint8_t> file = Jpeg(Grey(8000, 6251), 8000, 6251, 50);
    // 8000 * 6251 is 50,008,000, one row over the limit; 6250 rows would be exactly 50,000,000.
    EXPECT_EQ(Decode(file, 800).error,
              "the image is too large: 8000\u00d76251 pixels, more than 50 megapixels");
}

} // namespace
} // namespace tavrix::imagefile::test
