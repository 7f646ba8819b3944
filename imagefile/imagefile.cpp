/*
 * Turns the bytes of a JPEG or PNG file into an upright RGB picture, reduced while its long side
 * stays at least as long as asked. Decode picks the decoder by the first bytes, and each decoder
 * checks the size in the header before it makes room for pixels. Both libraries report errors by
 * longjmp, so whatever must outlast a jump is kept in a state struct in Decode's frame. An error
 * text there means failure, and Decode then hands back no picture. Otherwise it works out the
 * scale and turns the picture as its Exif orientation says.
 */
#include "imagefile.h"

#include "exif.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace tavrix::imagefile {
namespace {

// Fewer pixels than this on a side cannot show a part's bands.
constexpr int MinSide = 16;
// A file's own bounds on what its decoder may hold: far above what a
// 50-megapixel picture needs, far below what a hostile one asks for.
constexpr long JpegMemory = 400L << 20;
// Compared with libjpeg's count of scans in JpegProgress, while decoding runs.
constexpr int MaxJpegScans = 200;
// 8 MiB, a limit for a single chunk and not for the picture as a whole.
constexpr png_alloc_size_t MaxPngChunk = 8 << 20;

std::string SizeText(std::int64_t width, std::int64_t height) {
    return std::to_string(width) + "\u00d7" + std::to_string(height);
}

// Why a picture of that size is not read; empty when it is.
std::string SizeError(std::int64_t width, std::int64_t height) {
    // The product is taken in 64 bits, where two 31-bit sides cannot overflow it. Passing this
    // check bounds the buffer sizes computed later.
    if (width * height > MaxPixels)
        return "the image is too large: " + SizeText(width, height) +
               " pixels, more than 50 megapixels";
    if (width < MinSide || height < MinSide)
        return "the image is too small to show a part: " + SizeText(width, height) + " pixels";
    return {};
}

// Box-averages rows of RGB into a picture factor times smaller on each side.
class Shrinker {
public:
    // Sizes are rounded up, so a width of 10 with factor 4 gives 3 columns, the last made of 2
    // pixels. The factor must be at least 1, and out must outlive this object, which keeps a
    // reference to it.
    Shrinker(int width, int height, int factor, Image &out)
        : width_(width)
        , height_(height)
        , factor_(factor)
        , out_(out) {
        out_.width = (width + factor - 1) / factor;
        out_.height = (height + factor - 1) / factor;
        out_.rgb.assign(std::size_t(out_.width) * std::size_t(out_.height) * 3, 0);
        sums_.assign(std::size_t(out_.width) * 3, 0);
    }

    // Takes the rows from top to bottom, each of width times 3 bytes. A row of the result is
    // written after factor rows, or after the last row if fewer are left.
    void Add(const std::uint8_t *row) {
        for (int x = 0; x < width_; ++x)
            for (int c = 0; c < 3; ++c)
                sums_[std::size_t(x / factor_) * 3 + std::size_t(c)] += row[x * 3 + c];
        ++y_;
        if (y_ % factor_ == 0 || y_ == height_)
            Emit();
    }

private:
    void Emit() {
        // The rows really summed, as y_ already counts the latest one: with height 10 and factor
        // 4, Emit runs at 4, 8 and 10 and finds 4, 4 and 2. The last goes to row (10 - 1) / 4 = 2.
        const int rows = (y_ - 1) % factor_ + 1;
        std::uint8_t *target = out_.rgb.data() + std::size_t((y_ - 1) / factor_) * sums_.size();
        for (int x = 0; x < out_.width; ++x) {
            const int columns = std::min(factor_, width_ - x * factor_);
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = std::size_t(x) * 3 + std::size_t(c);
                // Divides by the pixels in this box and not by factor squared, which would darken
                // the right and bottom edges.
                target[i] = std::uint8_t(sums_[i] / std::uint32_t(rows * columns));
            }
        }
        std::fill(sums_.begin(), sums_.end(), 0);
    }

    int width_, height_, factor_;
    // Rows added so far.
    int y_ = 0;
    Image &out_;
    // Three sums for each column of the result. At 255 a pixel, 32 bits hold a box of up to
    // 16843009 pixels, about 4104 on a side.
    std::vector<std::uint32_t> sums_;
};

// libjpeg reports by a call that must not return: back to the decoding.
struct JpegErrors {
    // Must stay the first member: the callbacks get a pointer to it and cast that to JpegErrors.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool truncated = false;
    char message[JMSG_LENGTH_MAX] = {};
};

// Stands in for libjpeg's own error_exit, which would end the process. The message is formatted
// before the jump, and DecodeJpeg turns it into the error text.
void JpegFail(j_common_ptr info) {
    auto *errors = reinterpret_cast<JpegErrors *>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// A warning is damage in the file: a reading of made-up pixels is refused.
void JpegMessage(j_common_ptr info, int level) {
    // Levels from 0 up are trace messages; a warning comes as -1.
    if (level >= 0)
        return;
    auto *errors = reinterpret_cast<JpegErrors *>(info->err);
    // Set before the jump, so that a file that ends too early is reported as truncated and not as
    // damaged.
    errors->truncated = info->err->msg_code == JWRN_JPEG_EOF;
    JpegFail(info);
}

// Endless progressive scans take time, not memory: cut them off.
void JpegProgress(j_common_ptr info) {
    auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > MaxJpegScans) {
        auto *errors = reinterpret_cast<JpegErrors *>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "more than %d scans", MaxJpegScans);
        // Jumps directly and not through JpegFail, which would format libjpeg's last message over
        // this text.
        std::longjmp(errors->jump, 1);
    }
}

// The same from a JPEG's Exif segment.
int ExifOrientation(std::span<const std::uint8_t> segment) {
    static constexpr std::uint8_t ExifStart[] = {'E', 'x', 'i', 'f', 0, 0};
    // An APP1 segment can hold other data, such as XMP; without this start it counts as giving no
    // turn.
    if (segment.size() < sizeof ExifStart || !std::equal(ExifStart, ExifStart + 6, segment.begin()))
        return 1;
    return TiffOrientation(segment.subspan(sizeof ExifStart));
}

// The picture as it is shown, turned and mirrored as an Exif orientation
// says: the hints come and the places go in the frame the user sees.
Image Upright(Image stored, int orientation) {
    // 1 is upright already, and values outside 1 to 8 leave the picture as it is.
    if (orientation <= 1 || orientation > 8)
        return stored;
    const Turn turn = TurnFor(orientation);
    Image upright;
    upright.width = turn.across ? stored.height : stored.width;
    upright.height = turn.across ? stored.width : stored.height;
    upright.rgb.resize(stored.rgb.size());
    std::uint8_t *to = upright.rgb.data();
    for (int y = 0; y < upright.height; ++y)
        for (int x = 0; x < upright.width; ++x, to += 3) {
            // u and v are the stored column and row before mirroring. Orientation 6 has across and
            // mirrorY set: a stored picture 3 wide and 2 high becomes 2 wide and 3 high, and its
            // top left pixel comes from stored column 0, row 2 - 1 - 0 = 1, the bottom left.
            const int u = turn.across ? y : x, v = turn.across ? x : y;
            const int storedX = turn.mirrorX ? stored.width - 1 - u : u;
            const int storedY = turn.mirrorY ? stored.height - 1 - v : v;
            std::memcpy(
                to,
                stored.rgb.data() +
                    (std::size_t(storedY) * std::size_t(stored.width) + std::size_t(storedX)) * 3,
                3);
        }
    return upright;
}

// Everything that changes after setjmp lives in the caller's frame.
struct JpegState {
    jpeg_decompress_struct info;
    JpegErrors errors;
    jpeg_progress_mgr progress;
    std::string error;
    // The width before any reduction, set once decoding has succeeded; Decode derives the scale
    // from it.
    unsigned fileWidth = 0;
    int orientation = 1;
    std::vector<std::uint8_t> inks; // a row of CMYK
};

// A row of CMYK as RGB. Adobe's files, as Photoshop writes them, store the
// inks inverted (255 no ink); others store them as they are.
void CmykToRgb(const std::uint8_t *cmyk, std::uint8_t *rgb, std::size_t pixels, bool inverted) {
    for (std::size_t i = 0; i < pixels; ++i, cmyk += 4, rgb += 3) {
        // Both forms are brought to 255 for no ink, so that each colour is simply multiplied by
        // the black value.
        const unsigned black = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
            // Adding 127 rounds to the nearest value: 50 and 50 give 2627 / 255 = 10, where plain
            // division would give 9.
            rgb[c] = std::uint8_t((ink * black + 127) / 255);
        }
    }
}

void DecodeJpeg(std::span<const std::uint8_t> file, int minLongSide, Image &out, JpegState &state) {
    // The handlers must be in place before jpeg_create_decompress, which can itself report an
    // error. jpeg_std_error fills in the defaults, so the two replacements come after it.
    state.info.err = jpeg_std_error(&state.errors.manager);
    state.errors.manager.error_exit = JpegFail;
    state.errors.manager.emit_message = JpegMessage;
    // setjmp returns 0 at first and 1 when a handler jumps back, so this block is the common end
    // of failures inside libjpeg. An error text already set is kept.
    if (setjmp(state.errors.jump)) {
        if (state.error.empty() && state.errors.manager.msg_code == JERR_BAD_PRECISION)
            state.error = "the JPEG file has " +
                          std::to_string(state.errors.manager.msg_parm.i[0]) +
                          "-bit samples: only 8-bit ones are read";
        if (state.error.empty())
            state.error = state.errors.truncated
                              ? std::string("the JPEG file is truncated")
                              : "the JPEG file is damaged: " + std::string(state.errors.message);
        jpeg_destroy_decompress(&state.info);
        return;
    }
    jpeg_create_decompress(&state.info);
    state.info.mem->max_memory_to_use = JpegMemory;
    state.progress.progress_monitor = JpegProgress;
    state.info.progress = &state.progress;
    // libjpeg reads from this memory without copying it, so the file's bytes must stay valid until
    // decoding ends.
    jpeg_mem_src(&state.info, file.data(), static_cast<unsigned long>(file.size()));
    // Has to come before the header is read, or libjpeg skips the APP1 segments that can hold Exif
    // data. 0xffff is enough for the longest segment.
    jpeg_save_markers(&state.info, JPEG_APP0 + 1, 0xffff);
    jpeg_read_header(&state.info, TRUE);
    for (jpeg_saved_marker_ptr marker = state.info.marker_list; marker; marker = marker->next)
        if (state.orientation == 1)
            state.orientation = ExifOrientation({marker->data, marker->data_length});
    // Checked here because jpeg_start_decompress is what sets up the decoding buffers.
    state.error = SizeError(state.info.image_width, state.info.image_height);
    if (!state.error.empty()) {
        jpeg_destroy_decompress(&state.info);
        return;
    }
    const unsigned longSide = std::max(state.info.image_width, state.info.image_height);
    unsigned denominator = 8;
    // Tries 1/8, 1/4 and 1/2 and stops at the first that is large enough, rounding up as libjpeg
    // does. For a long side of 4000 and a minimum of 1000, 1/8 gives 500, too small, and 1/4 gives
    // 1000. A picture below the minimum stays at full size.
    while (denominator > 1 && (longSide + denominator - 1) / denominator < unsigned(minLongSide))
        denominator /= 2;
    state.info.scale_num = 1;
    state.info.scale_denom = denominator;
    // libjpeg turns no CMYK into RGB: that is done here.
    const bool cmyk =
        state.info.jpeg_color_space == JCS_CMYK || state.info.jpeg_color_space == JCS_YCCK;
    state.info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    state.info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&state.info);
    out.width = int(state.info.output_width);
    out.height = int(state.info.output_height);
    out.rgb.resize(std::size_t(out.width) * std::size_t(out.height) * 3);
    if (cmyk)
        state.inks.resize(std::size_t(out.width) * 4);
    while (state.info.output_scanline < state.info.output_height) {
        // Worked out before the read, because jpeg_read_scanlines advances output_scanline.
        std::uint8_t *rgb =
            out.rgb.data() + std::size_t(state.info.output_scanline) * std::size_t(out.width) * 3;
        // CMYK takes 4 bytes a pixel and would overrun a row of RGB, so it goes through a row of
        // its own.
        JSAMPROW row = cmyk ? state.inks.data() : rgb;
        jpeg_read_scanlines(&state.info, &row, 1);
        if (cmyk)
            CmykToRgb(row, rgb, std::size_t(out.width), state.info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&state.info);
    state.fileWidth = state.info.image_width;
    jpeg_destroy_decompress(&state.info);
}

struct PngState {
    std::span<const std::uint8_t> file;
    // Starts after the 8 signature bytes, which Decode has compared and png_set_sig_bytes tells
    // libpng to leave out.
    std::size_t at = 8;
    bool truncated = false;
    std::string error;
    std::vector<std::uint8_t> row; // RGBA
    std::vector<std::uint8_t> whole;
    std::vector<std::uint8_t> grounded; // a row of RGB
    std::int64_t fileWidth = 0;
    int orientation = 1;
    // Built once the header has given the size. It owns a vector, so it is kept here, where a
    // longjmp out of DecodePng does not skip its destructor.
    std::optional<Shrinker> shrink;
};

void PngRead(png_structp png, png_bytep data, std::size_t length) {
    auto *state = static_cast<PngState *>(png_get_io_ptr(png));
    // The subtraction cannot wrap: the file has at least 8 bytes, and at grows only by lengths
    // that passed this check.
    if (state->file.size() - state->at < length) {
        state->truncated = true;
        // Does not return, so the copy below never runs past the end of the file.
        png_error(png, "truncated");
    }
    std::memcpy(data, state->file.data() + state->at, length);
    state->at += length;
}

void PngFail(png_structp png, png_const_charp message) {
    auto *state = static_cast<PngState *>(png_get_error_ptr(png));
    if (state->error.empty())
        state->error = state->truncated ? std::string("the PNG file is truncated")
                                        : "the PNG file is damaged: " + std::string(message);
    // Goes back to the setjmp in DecodePng, which returns and leaves the clean-up to Decode.
    png_longjmp(png, 1);
}

// Warnings are dropped, so unlike with a JPEG they do not stop the reading.
void PngWarn(png_structp, png_const_charp) {}

// A row of RGBA over the ground: a clear area is plain ground, not the
// colour under it (often black), which would show as a part.
void OnGround(const std::uint8_t *rgba, std::uint8_t *rgb, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, rgba += 4, rgb += 3)
        for (int c = 0; c < 3; ++c) {
            const unsigned ground = (TransparentGround >> (16 - 8 * c)) & 0xff;
            // Alpha 255 gives the pixel's own colour and alpha 0 the ground; 127 rounds to the
            // nearest value.
            rgb[c] = std::uint8_t((rgba[c] * rgba[3] + ground * (255u - rgba[3]) + 127) / 255);
        }
}

// Nothing with a destructor lives in this frame: libpng leaves it by
// longjmp.
void DecodePng(png_structp png, png_infop info, int minLongSide, Image &out, PngState &state) {
    if (setjmp(png_jmpbuf(png)))
        return;
    png_set_read_fn(png, &state, PngRead);
    png_set_sig_bytes(png, 8);
    png_set_chunk_malloc_max(png, MaxPngChunk);
    png_set_user_limits(png, PNG_USER_WIDTH_MAX, PNG_USER_HEIGHT_MAX);
    png_read_info(png, info);
    // Browsers turn a PNG as its eXIf chunk says, as a JPEG.
    png_uint_32 exifSize = 0;
    png_bytep exif = nullptr;
    // png_read_info stops at the pixel data, so an eXIf chunk that comes after the pixels is not
    // seen here.
    if (png_get_eXIf_1(png, info, &exifSize, &exif) && exif)
        state.orientation = TiffOrientation({exif, exifSize});
    const std::int64_t width = png_get_image_width(png, info);
    const std::int64_t height = png_get_image_height(png, info);
    state.error = SizeError(width, height);
    if (!state.error.empty())
        return;
    // Together these bring each kind of PNG to 8-bit RGBA: palettes and small grey depths are
    // expanded, 16 bits cut to 8, grey made RGB, and an opaque alpha added where there is none.
    // The row buffers of width times 4 bytes rely on that.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::int64_t longSide = std::max(width, height);
    // Rounded down, so the result never falls below the minimum: 2500 with a minimum of 1000 gives
    // factor 2 and a long side of 1250. The inner max prevents a division by zero, the outer one a
    // factor of 0.
    const int factor = int(std::max<std::int64_t>(1, longSide / std::max(1, minLongSide)));
    state.shrink.emplace(int(width), int(height), factor, out);
    Shrinker &shrink = *state.shrink;
    state.grounded.resize(std::size_t(width) * 3);
    // The ground is laid in before averaging, so hidden colours of clear pixels do not leak into
    // their neighbours.
    const auto add = [&](const std::uint8_t *rgba) {
        OnGround(rgba, state.grounded.data(), std::size_t(width));
        shrink.Add(state.grounded.data());
    };
    if (passes == 1) {
        state.row.resize(std::size_t(width) * 4);
        for (std::int64_t y = 0; y < height; ++y) {
            png_read_row(png, state.row.data(), nullptr);
            add(state.row.data());
        }
    } else {
        // Interlaced rows fill in over the passes: the whole picture first.
        state.whole.resize(std::size_t(width) * std::size_t(height) * 4);
        // Each pass adds pixels to the rows left by the ones before, so no row is complete until
        // the last pass has reached it.
        for (int pass = 0; pass < passes; ++pass)
            for (std::int64_t y = 0; y < height; ++y)
                png_read_row(png, state.whole.data() + std::size_t(y * width * 4), nullptr);
        for (std::int64_t y = 0; y < height; ++y)
            add(state.whole.data() + std::size_t(y * width * 4));
    }
    // Reads on to the end of the file's chunks, so a file cut off after its pixels is still
    // refused.
    png_read_end(png, nullptr);
    state.fileWidth = width;
}

} // namespace

namespace {
constexpr std::uint8_t JpegStart[] = {0xff, 0xd8, 0xff};
constexpr std::uint8_t PngStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
} // namespace

bool IsImageStart(std::span<const std::uint8_t> start) {
    // Asks for 8 bytes even for a JPEG, of which 3 are compared; Decode itself accepts a JPEG
    // start from 3 bytes on.
    return start.size() >= sizeof PngStart &&
           (std::equal(JpegStart, JpegStart + 3, start.begin()) ||
            std::equal(PngStart, PngStart + 8, start.begin()));
}

Decoded Decode(std::span<const std::uint8_t> file, int minLongSide) {
    Decoded result;
    if (file.size() >= sizeof JpegStart && std::equal(JpegStart, JpegStart + 3, file.begin())) {
        JpegState state{};
        DecodeJpeg(file, minLongSide, result.image, state);
        result.error = state.error;
        if (result.error.empty()) {
            // Taken before Upright, which may swap the sides: both widths are those of the stored
            // picture. A file 4000 wide decoded to 1000 gives 4.
            result.scale = double(state.fileWidth) / result.image.width;
            result.image = Upright(std::move(result.image), state.orientation);
        }
    } else if (file.size() >= sizeof PngStart && std::equal(PngStart, PngStart + 8, file.begin())) {
        PngState state;
        state.file = file;
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, PngFail, PngWarn);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        if (info)
            DecodePng(png, info, minLongSide, result.image, state);
        else
            state.error = "out of memory";
        // Needed on success and failure alike, since DecodePng frees nothing; info is passed only
        // if it was created.
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        result.error = state.error;
        if (result.error.empty()) {
            result.scale = double(state.fileWidth) / result.image.width;
            result.image = Upright(std::move(result.image), state.orientation);
        }
    } else {
        result.error = "the file is not a JPEG or PNG image";
    }
    // An error may come after some rows were written, so the partial picture is dropped.
    if (!result.error.empty())
        result.image = {};
    return result;
}

} // namespace tavrix::imagefile
