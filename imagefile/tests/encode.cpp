/*
 * Builds JPEG and PNG files in memory through libjpeg and libpng. Samples are first brought into
 * the layout the file is to hold, converted to grey or CMYK or packed into PNG rows, then given to
 * the library row by row. libjpeg writes to a buffer of its own that is copied at the end, while
 * libpng appends straight to the returned vector. Both formats share one orientation block. Errors
 * go to the libraries' default handlers, so a caller gets a file and no error result.
 */
#include "encode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

namespace tavrix::imagefile::test {

namespace {

// The Exif segment of one directory with one entry: the orientation.
std::vector<std::uint8_t> Exif(int orientation) {
    // MM makes the numbers big-endian, so the orientation is the low byte of a two-byte value. The
    // first six bytes belong to JPEG's segment, and the PNG writer cuts them off.
    return {'E', 'x', 'i', 'f',  0,    0, 'M', 'M', 0, 42, 0, 0, 0,
            8,   0,   1,   0x01, 0x12, 0, 3,   0,   0, 0,  1, 0, std::uint8_t(orientation),
            0,   0,   0,   0,    0,    0};
}

// Adobe's CMYK is stored inverted: 255 is no ink. Black takes what the
// three colours share.
std::vector<std::uint8_t> InvertedCmyk(std::span<const std::uint8_t> rgb) {
    std::vector<std::uint8_t> cmyk;
    cmyk.reserve(rgb.size() / 3 * 4);
    // An incomplete pixel at the end is dropped.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        // At least 1, so that black does not divide by zero. RGB 200, 100, 50 gives most 200 and
        // the bytes 255, 128, 64, 200; black gives 0, 0, 0, 1.
        const int most = std::max({rgb[i], rgb[i + 1], rgb[i + 2], std::uint8_t(1)});
        for (int c = 0; c < 3; ++c)
            cmyk.push_back(std::uint8_t((rgb[i + std::size_t(c)] * 255 + most / 2) / most));
        cmyk.push_back(std::uint8_t(most));
    }
    return cmyk;
}

std::vector<std::uint8_t> Grey(std::span<const std::uint8_t> rgb) {
    std::vector<std::uint8_t> grey;
    grey.reserve(rgb.size() / 3);
    // The weights add up to 1000, so white stays 255; pure red gives 299 * 255 / 1000 = 76,
    // rounded down.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        grey.push_back(std::uint8_t((299 * rgb[i] + 587 * rgb[i + 1] + 114 * rgb[i + 2]) / 1000));
    return grey;
}

} // namespace

std::vector<std::uint8_t> Jpeg(std::span<const std::uint8_t> rgb, int width, int height,
                               int quality) {
    return Jpeg(rgb, width, height, JpegOptions{.quality = quality});
}

std::vector<std::uint8_t> Jpeg(std::span<const std::uint8_t> rgb, int width, int height,
                               const JpegOptions &options) {
    // A copy, because libjpeg takes rows by non-const pointer and the grey and CMYK cases replace
    // the samples.
    std::vector<std::uint8_t> samples(rgb.begin(), rgb.end());
    int components = 3;
    J_COLOR_SPACE input = JCS_RGB;
    switch (options.colours) {
    case JpegColours::Rgb:
        break;
    case JpegColours::Grey:
        samples = Grey(rgb);
        components = 1;
        input = JCS_GRAYSCALE;
        break;
    // Both take the same samples; only the colour space set after the defaults tells them apart.
    case JpegColours::Cmyk:
    case JpegColours::Ycck:
        samples = InvertedCmyk(rgb);
        components = 4;
        input = JCS_CMYK;
        break;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler must be in place before the compressor is created, as creation can already
    // report an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates one and grows it as needed; freeing it is left to this
    // function.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = input;
    // The defaults are derived from the input colour space, so that is set before, and the options
    // that override defaults come after.
    jpeg_set_defaults(&info);
    if (options.colours == JpegColours::Ycck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_set_quality(&info, options.quality, TRUE);
    if (options.progressive)
        jpeg_simple_progression(&info);
    info.arith_code = options.arithmetic ? TRUE : FALSE;
    info.restart_in_rows = options.restartRows;
    jpeg_start_compress(&info, TRUE);
    // A marker can be written only between the start of compression and the first row.
    if (options.orientation) {
        const std::vector<std::uint8_t> exif = Exif(options.orientation);
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), unsigned(exif.size()));
    }
    const std::size_t stride = std::size_t(width) * std::size_t(components);
    // The library advances next_scanline with each row written.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = samples.data() + std::size_t(info.next_scanline) * stride;
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing flushes the last bytes and settles buffer and size, so neither is read before it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

namespace {
// The io pointer is the vector handed to png_set_write_fn, which must outlive the png struct.
void Append(png_structp png, png_bytep data, std::size_t length) {
    auto *file = static_cast<std::vector<std::uint8_t> *>(png_get_io_ptr(png));
    file->insert(file->end(), data, data + length);
}
// Nothing is buffered here, but given no function libpng would flush its io pointer as a FILE.
void Flush(png_structp) {}
} // namespace

std::vector<std::uint8_t> Png(std::span<const std::uint8_t> rgb, int width, int height,
                              bool interlaced) {
    std::vector<std::uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, Append, Flush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Seven passes for Adam7, else one. Every pass is given the full rows, and libpng picks the
    // pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y)
            png_write_row(png, rgb.data() + std::size_t(y) * width * 3);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::vector<std::uint8_t> Png(const PngPicture &picture) {
    const int channels = picture.colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : picture.colourType == PNG_COLOR_TYPE_RGB     ? 3
                         : picture.colourType == PNG_COLOR_TYPE_GA      ? 2
                                                                        : 1;
    const std::size_t perRow = std::size_t(picture.width) * std::size_t(channels);
    // Rounded up to whole bytes: ten 1-bit samples take 2. The rows start at zero because smaller
    // samples are ORed in.
    const std::size_t rowBytes = (perRow * std::size_t(picture.depth) + 7) / 8;
    std::vector<std::uint8_t> rows(rowBytes * std::size_t(picture.height), 0);
    // Packed big-endian, the first sample in the highest bits.
    for (std::size_t i = 0; i < picture.samples.size(); ++i) {
        // Each row starts on a byte. With 32 samples of 4 bits a row has 16 bytes, so sample 33 is
        // at bit 128 + 4: byte 16, shifted by 0, its low half.
        const std::size_t bit = i / perRow * rowBytes * 8 + i % perRow * std::size_t(picture.depth);
        const unsigned value = picture.samples[i];
        if (picture.depth == 16) {
            rows[bit / 8] = std::uint8_t(value >> 8);
            rows[bit / 8 + 1] = std::uint8_t(value);
        } else {
            // A value must fit its depth; higher bits would run into the sample before it.
            rows[bit / 8] |= std::uint8_t(value << (8 - picture.depth - int(bit % 8)));
        }
    }
    std::vector<std::uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, Append, Flush);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), picture.depth,
                 picture.colourType, picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (std::size_t i = 0; i + 2 < picture.palette.size(); i += 3)
        palette.push_back({picture.palette[i], picture.palette[i + 1], picture.palette[i + 2]});
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    // Palette pictures take one alpha per entry; others take one clear colour, from a single grey
    // or three RGB values.
    if (!picture.transparent.empty()) {
        std::vector<png_byte> alphas(picture.transparent.begin(), picture.transparent.end());
        const auto &t = picture.transparent;
        png_color_16 colour{};
        colour.gray = t[0];
        if (t.size() == 3)
            colour = {0, t[0], t[1], t[2], 0};
        if (picture.colourType == PNG_COLOR_TYPE_PALETTE)
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
        else
            png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    std::vector<std::uint8_t> exif;
    if (picture.orientation) {
        exif = Exif(picture.orientation);
        exif.erase(exif.begin(), exif.begin() + 6); // the TIFF data alone
        png_set_eXIf_1(png, info, png_uint_32(exif.size()), exif.data());
    }
    // The palette and transparency must be set by now, since they precede the pixels in the file.
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < picture.height; ++y)
            png_write_row(png, rows.data() + std::size_t(y) * rowBytes);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

} // namespace tavrix::imagefile::test
