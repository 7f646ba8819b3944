#include "photo_perturb.h"

#include "imagefile/tests/encode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace tavrix::bench {
namespace {

using imagefile::Image;

constexpr double Pi = 3.14159265358979323846;

// Where a pixel's first channel lies in the image's bytes.
std::size_t At(const Image &image, int x, int y) {
    return (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3;
}

// sRGB levels to linear light and back, by table.
struct Transfer {
    std::array<double, 256> linear{};
    std::array<std::uint8_t, 4096> encoded{};
    Transfer() {
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            linear[std::size_t(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            const double v = double(i) / double(encoded.size() - 1);
            const double e = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
            encoded[i] = std::uint8_t(std::lround(255 * e));
        }
    }
    std::uint8_t Encode(double v) const {
        const double clipped = std::clamp(v, 0.0, 1.0);
        return encoded[std::size_t(std::lround(clipped * double(encoded.size() - 1)))];
    }
};

const Transfer &Light() {
    static const Transfer transfer;
    return transfer;
}

// Each channel scaled in linear light: a white balance or an exposure.
Image Gained(const Image &image, std::array<double, 3> gains) {
    const Transfer &light = Light();
    Image out = image;
    for (std::size_t i = 0; i < out.rgb.size(); ++i)
        out.rgb[i] = light.Encode(light.linear[image.rgb[i]] * gains[i % 3]);
    return out;
}

Image Gamma(const Image &image, double gamma) {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[std::size_t(i)] = std::uint8_t(std::lround(255 * std::pow(i / 255.0, gamma)));
    Image out = image;
    for (std::uint8_t &level : out.rgb)
        level = table[level];
    return out;
}

// The median of each channel over the picture's outermost pixels: what lies
// around the part, to fill in what a turned frame shows beyond the photo.
std::array<std::uint8_t, 3> Surround(const Image &image) {
    std::array<std::vector<std::uint8_t>, 3> levels;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1)
                for (std::size_t c = 0; c < 3; ++c)
                    levels[c].push_back(image.rgb[At(image, x, y) + c]);
    std::array<std::uint8_t, 3> median{};
    for (std::size_t c = 0; c < 3; ++c) {
        auto middle = levels[c].begin() + std::ptrdiff_t(levels[c].size() / 2);
        std::nth_element(levels[c].begin(), middle, levels[c].end());
        median[c] = *middle;
    }
    return median;
}

// Turned clockwise about its middle, the whole photo kept: the frame grows
// to hold it and its corners show the photo's surround, as a camera turned
// so, and stepped back to keep the part in view, would see it. Cropping
// instead would cut a close-up's end bands away. Sampled bilinearly.
Image Turned(const Image &image, double degrees) {
    auto exact = [](double v) { return std::abs(v) < 1e-12 ? 0.0 : v; };
    const double c = exact(std::cos(degrees * Pi / 180)), s = exact(std::sin(degrees * Pi / 180));
    Image out;
    out.width = int(std::ceil(std::abs(c) * image.width + std::abs(s) * image.height - 1e-9));
    out.height = int(std::ceil(std::abs(s) * image.width + std::abs(c) * image.height - 1e-9));
    out.rgb.resize(std::size_t(out.width) * std::size_t(out.height) * 3);
    const std::array<std::uint8_t, 3> surround = Surround(image);
    // A level of the photo, or of its surround beyond its edges.
    auto level = [&](int x, int y, std::size_t channel) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height)
            return double(surround[channel]);
        return double(image.rgb[At(image, x, y) + channel]);
    };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const double dx = x + 0.5 - out.width / 2.0, dy = y + 0.5 - out.height / 2.0;
            // Back into the picture, pixel centres at whole numbers.
            const double sx = c * dx + s * dy + image.width / 2.0 - 0.5;
            const double sy = -s * dx + c * dy + image.height / 2.0 - 0.5;
            const int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            const double wx = sx - x0, wy = sy - y0;
            std::uint8_t *to = &out.rgb[At(out, x, y)];
            for (std::size_t ch = 0; ch < 3; ++ch) {
                const double top = level(x0, y0, ch) * (1 - wx) + level(x0 + 1, y0, ch) * wx;
                const double bottom =
                    level(x0, y0 + 1, ch) * (1 - wx) + level(x0 + 1, y0 + 1, ch) * wx;
                to[ch] = std::uint8_t(std::lround(top * (1 - wy) + bottom * wy));
            }
        }
    return out;
}

Image Mirrored(const Image &image) {
    Image out = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            std::copy_n(&image.rgb[At(image, x, y)], 3, &out.rgb[At(out, image.width - 1 - x, y)]);
    return out;
}

// Every two by two pixels averaged: the same photo taken with half the
// resolution the reader asks for.
Image Halved(const Image &image) {
    Image out;
    out.width = image.width / 2;
    out.height = image.height / 2;
    out.rgb.resize(std::size_t(out.width) * std::size_t(out.height) * 3);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (std::size_t c = 0; c < 3; ++c) {
                int sum = 2; // rounds to nearest
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += image.rgb[At(image, 2 * x + dx, 2 * y + dy) + c];
                out.rgb[At(out, x, y) + c] = std::uint8_t(sum / 4);
            }
    return out;
}

// The picture the reader gets, saved again as a JPEG of this quality (with
// the usual halved chroma) and decoded as the front ends decode.
Image Resaved(const Image &image, int quality) {
    const std::vector<std::uint8_t> file =
        imagefile::test::Jpeg(image.rgb, image.width, image.height, quality);
    return imagefile::Decode(file, photo::EnoughSide).image;
}

// Sensor noise of this standard deviation in levels, nearly normal (a sum of
// three uniform draws), the same on every run.
Image Noisy(const Image &image, double deviation) {
    Image out = image;
    std::uint32_t seed = 2027;
    auto uniform = [&] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24) - 0.5;
    };
    for (std::uint8_t &level : out.rgb) {
        const double offset = 2 * deviation * (uniform() + uniform() + uniform());
        level = std::uint8_t(std::clamp(int(std::lround(level + offset)), 0, 255));
    }
    return out;
}

struct Perturbation {
    const char *name;
    std::function<Image(const Image &)> apply;
};

const std::vector<Perturbation> &Perturbations() {
    static const std::vector<Perturbation> all{
        {"none", [](const Image &image) { return image; }},
        {"turned 8 deg", [](const Image &image) { return Turned(image, 8); }},
        {"turned 17 deg", [](const Image &image) { return Turned(image, 17); }},
        {"turned 90 deg", [](const Image &image) { return Turned(image, 90); }},
        {"turned 163 deg", [](const Image &image) { return Turned(image, 163); }},
        {"mirrored", Mirrored},
        {"half size", Halved},
        {"warmer light",
         [](const Image &image) {
             return Gained(image, {1.0, 0.82, 0.6});
         }},
        {"colder light",
         [](const Image &image) {
             return Gained(image, {0.7, 0.86, 1.0});
         }},
        {"1 stop darker",
         [](const Image &image) {
             return Gained(image, {0.5, 0.5, 0.5});
         }},
        {"2/3 stop brighter",
         [](const Image &image) {
             return Gained(image, {1.6, 1.6, 1.6});
         }},
        {"gamma 1.4", [](const Image &image) { return Gamma(image, 1.4); }},
        {"gamma 0.7", [](const Image &image) { return Gamma(image, 0.7); }},
        {"JPEG quality 40", [](const Image &image) { return Resaved(image, 40); }},
        {"noise", [](const Image &image) { return Noisy(image, 5); }},
    };
    return all;
}

struct Count {
    int photos = 0;
    int top1 = 0;
    int top3 = 0;
};

std::string Share(int part, int whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%d (%.0f %%)", part, whole ? 100.0 * part / whole : 0.0);
    return text;
}

} // namespace

void PrintPerturbed(const std::filesystem::path &folder, std::span<const Label> labels,
                    bool details) {
    const std::vector<Perturbation> &perturbations = Perturbations();
    // By source, then by perturbation.
    std::map<std::string, std::vector<Count>> counts;
    int kept = 0, lost = 0; // photos right as they are: right under every change, or not
    std::vector<std::string> rows;
    for (const Label &label : labels) {
        std::ifstream in(folder / label.file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        const imagefile::Decoded decoded = imagefile::Decode(bytes, photo::EnoughSide);
        if (!decoded.error.empty())
            continue;
        auto &bySource = counts[label.source];
        bySource.resize(perturbations.size());
        std::string marks;
        for (std::size_t i = 0; i < perturbations.size(); ++i) {
            const Image changed = perturbations[i].apply(decoded.image);
            const photo::PhotoReading reading = ReadImage(changed);
            const std::size_t place = PlaceOfRight(reading.candidates, label);
            Count &count = bySource[i];
            ++count.photos;
            count.top1 += place == 0 ? 1 : 0;
            count.top3 += place < 3 ? 1 : 0;
            marks += place == 0 ? '1' : place < 3 ? '3' : '.';
        }
        if (marks[0] == '1')
            ++(marks.find_first_not_of('1') == std::string::npos ? kept : lost);
        rows.push_back(marks + "  " + label.file);
    }

    std::printf("\nPerturbed: the best candidate right, and one of the first three\n\n"
                "| change |");
    for (const auto &entry : counts)
        std::printf(" %s best | first three |", entry.first.c_str());
    std::printf("\n|---|");
    for (std::size_t i = 0; i < counts.size(); ++i)
        std::printf("---|---|");
    std::printf("\n");
    for (std::size_t i = 0; i < perturbations.size(); ++i) {
        std::printf("| %s |", perturbations[i].name);
        for (const auto &entry : counts) {
            const Count &count = entry.second[i];
            std::printf(" %s | %s |", Share(count.top1, count.photos).c_str(),
                        Share(count.top3, count.photos).c_str());
        }
        std::printf("\n");
    }
    if (details) {
        std::printf("\nPer photo and change (in the table's order): 1 best right, 3 one of the "
                    "first three, . wrong\n\n");
        for (const std::string &row : rows)
            std::printf("    %s\n", row.c_str());
    }

    // One line: the changed photos against the photos as they are.
    std::printf("\nSummary, changed (%zu changes) against as they are:", perturbations.size() - 1);
    for (const auto &[source, bySource] : counts) {
        Count changed;
        for (std::size_t i = 1; i < bySource.size(); ++i) {
            changed.photos += bySource[i].photos;
            changed.top1 += bySource[i].top1;
            changed.top3 += bySource[i].top3;
        }
        const Count &plain = bySource.front();
        std::printf(" %s %.0f/%.0f %% (%.0f/%.0f %%);", source.c_str(),
                    100.0 * changed.top1 / changed.photos, 100.0 * changed.top3 / changed.photos,
                    100.0 * plain.top1 / plain.photos, 100.0 * plain.top3 / plain.photos);
    }
    std::printf(" of the photos right as they are, %d stay right under every change, %d do not.\n",
                kept, lost);
}

} // namespace tavrix::bench
