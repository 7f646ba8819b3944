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

#include <string>
#include <vector>

namespace tavrix::imagefile::test {
namespace {

using photo::test::Part;
using photo::test::Scene;

// Yellow, violet, red and gold on a beige body, twice the size the reader
// needs, so that both readers shrink it.
Scene Resistor() {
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

struct FileCase {
    const char *name;
    std::vector<std::uint8_t> (*make)(const std::vector<std::uint8_t> &rgb, int width, int height);
    int width; // after decoding at 800 or more on the longer side
    int height;
};

class ReadFile : public testing::TestWithParam<FileCase> {};

TEST_P(ReadFile, ShrunkAndRead) {
    const Scene scene = Resistor();
    const std::vector<std::uint8_t> rgb = photo::test::Render(scene);
    const Decoded decoded = Decode(GetParam().make(rgb, scene.width, scene.height), 800);
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.image.width, GetParam().width);
    EXPECT_EQ(decoded.image.height, GetParam().height);
    EXPECT_DOUBLE_EQ(decoded.scale, 2.0);
    const Image &image = decoded.image;
    const photo::PhotoReading reading =
        photo::Read({image.rgb, image.width, image.height, std::ptrdiff_t(image.width) * 3});
    ASSERT_FALSE(reading.candidates.empty());
    EXPECT_EQ(codes::Pages[reading.candidates[0].page].caption, "R2");
    EXPECT_EQ(reading.candidates[0].line, "  4.70 kohm +/- 5%");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadFile,
    testing::Values(
        FileCase{"jpeg_quality_90", [](auto &rgb, int w, int h) { return Jpeg(rgb, w, h, 90); },
                 800, 500},
        FileCase{"jpeg_quality_40", [](auto &rgb, int w, int h) { return Jpeg(rgb, w, h, 40); },
                 800, 500},
        FileCase{"png", [](auto &rgb, int w, int h) { return Png(rgb, w, h); }, 800, 500},
        FileCase{"interlaced_png", [](auto &rgb, int w, int h) { return Png(rgb, w, h, true); },
                 800, 500}),
    [](const testing::TestParamInfo<FileCase> &info) { return std::string(info.param.name); });

// A PNG's chunk with its length and CRC.
void Chunk(std::vector<std::uint8_t> &file, const char *type,
           const std::vector<std::uint8_t> &data);

std::vector<std::uint8_t> Header(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Chunk(file, "IHDR",
          {std::uint8_t(width >> 24), std::uint8_t(width >> 16), std::uint8_t(width >> 8),
           std::uint8_t(width), std::uint8_t(height >> 24), std::uint8_t(height >> 16),
           std::uint8_t(height >> 8), std::uint8_t(height), 8, 2, 0, 0, 0});
    return file;
}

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
    const auto size = std::uint32_t(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(std::uint8_t(size >> shift));
    const std::size_t start = file.size();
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
    uLongf size = compressBound(uLong(zeros.size()));
    std::vector<std::uint8_t> deflated(size);
    compress2(deflated.data(), &size, zeros.data(), uLong(zeros.size()), 9);
    deflated.resize(size);
    Chunk(file, "IDAT", deflated);
    Chunk(file, "IEND", {});
    return file;
}

std::vector<std::uint8_t> Grey(int width, int height) {
    return std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 3, 128);
}

struct BadCase {
    const char *name;
    std::vector<std::uint8_t> file;
    const char *error;
};

class BadFile : public testing::TestWithParam<BadCase> {};

TEST_P(BadFile, RefusedWithTheReason) {
    const Decoded decoded = Decode(GetParam().file, 800);
    EXPECT_EQ(decoded.error, GetParam().error);
    EXPECT_TRUE(decoded.image.rgb.empty());
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> file, double share) {
    file.resize(std::size_t(double(file.size()) * share));
    return file;
}

std::vector<std::uint8_t> Flipped(std::vector<std::uint8_t> file, std::size_t at) {
    file[at] ^= 0x55;
    return file;
}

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
        BadCase{"png_truncated", Cut(Png(Grey(64, 64), 64, 64), 0.6), "the PNG file is truncated"},
        BadCase{"png_damaged_header", Flipped(Png(Grey(64, 64), 64, 64), 20),
                "the PNG file is damaged: IHDR: CRC error"}),
    [](const testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

// Fifty megapixels and one more, in a JPEG: its header says so at once.
TEST(BadFile, JpegOverFiftyMegapixels) {
    // 8000 by 6251 grey pixels compress to little.
    const std::vector<std::uint8_t> file = Jpeg(Grey(8000, 6251), 8000, 6251, 50);
    EXPECT_EQ(Decode(file, 800).error,
              "the image is too large: 8000\u00d76251 pixels, more than 50 megapixels");
}

} // namespace
} // namespace tavrix::imagefile::test
