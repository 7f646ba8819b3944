// Finding the body and its bands. The picture is looked at twice: coarsely
// to tell the part from the background and find its axis, then finely
// along the axis only, a column of samples across the body at each step.
#include "photo/bands.h"
#include "photo/photo.h"
#include "photo/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>

namespace tavrix::photo {
namespace {

// The coarse grid's longer side, in cells: enough to tell a body from its
// leads, small enough to cost little.
constexpr int CoarseCells = 256;
// Samples across the body at each step along it, over the middle part of
// its width where the paint faces the camera.
constexpr int AcrossSamples = 13;
constexpr double AcrossShare = 0.3;
// The most steps along the body.
constexpr int MostSteps = 400;
// The fewest: a small body is sampled finer than its pixels, so that a
// band two or three pixels wide still spans enough columns to outlast the
// smoothing along the body and the trimming of its blurred edges.
constexpr int LeastSteps = 200;
// How much of a close-up's shorter side the body takes.
constexpr double CloseUpWidth = 0.6;
// The share of a close-up's shorter side, as a radius about its middle,
// where its axis is looked for; and how clearly one direction must stand
// out there to be taken for it.
constexpr double CloseUpDisc = 0.3;
constexpr double CloseUpCoherence = 0.2;
// An outer ring this uneven (its median distance from its own median, in
// CIELAB units) is not a ground but the part itself, cut by the frame.
constexpr double CloseUpNoise = 8;
// How far past a found body's ends (a share of its length) the columns
// reach: the coarse grid finds the ends within a cell or two, and a band
// near a cap must not be taken for the cap.
constexpr double PastEnds = 0.1;
// How near the frame a body's end may lie and still be the whole body.
constexpr double FrameMargin = 0.03;

struct Vec {
    double x = 0;
    double y = 0;
};

Vec operator+(Vec p, Vec q) {
    return {p.x + q.x, p.y + q.y};
}
Vec operator-(Vec p, Vec q) {
    return {p.x - q.x, p.y - q.y};
}
Vec operator*(double k, Vec p) {
    return {k * p.x, k * p.y};
}
double Dot(Vec p, Vec q) {
    return p.x * q.x + p.y * q.y;
}
double Length(Vec p) {
    return std::hypot(p.x, p.y);
}

class Picture {
public:
    explicit Picture(const Pixels &pixels)
        : pixels_(pixels)
        , channels_(pixels.format == PixelFormat::Rgba ? 4 : 3) {}

    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    int Channels() const { return channels_; }
    std::ptrdiff_t Stride() const { return pixels_.stride; }
    const std::uint8_t *Row(int y) const {
        return pixels_.bytes.data() + std::ptrdiff_t(y) * pixels_.stride;
    }

    Linear At(int x, int y) const {
        x = std::clamp(x, 0, pixels_.width - 1);
        y = std::clamp(y, 0, pixels_.height - 1);
        const std::uint8_t *p = pixels_.bytes.data() + std::ptrdiff_t(y) * pixels_.stride +
                                std::ptrdiff_t(x) * channels_;
        return ToLinear(p[0], p[1], p[2]);
    }

    // Bilinear, in linear light. The four pixels' rows and columns are
    // clamped once, and the floor taken without a call: a body is read in
    // thousands of samples.
    Linear Sample(Vec at) const {
        const double fx = at.x - 0.5, fy = at.y - 0.5;
        const int x = int(fx) - (fx < int(fx) ? 1 : 0), y = int(fy) - (fy < int(fy) ? 1 : 0);
        const double wx = fx - x, wy = fy - y;
        auto column = [&](int cx) {
            return std::ptrdiff_t(std::clamp(cx, 0, pixels_.width - 1)) * channels_;
        };
        auto row = [&](int cy) { return Row(std::clamp(cy, 0, pixels_.height - 1)); };
        const std::ptrdiff_t left = column(x), right = column(x + 1);
        const std::uint8_t *top = row(y), *bottom = row(y + 1);
        const auto &levels = LinearLevels();
        auto mix = [&](int c) {
            const double v00 = levels[top[left + c]], v10 = levels[top[right + c]];
            const double v01 = levels[bottom[left + c]], v11 = levels[bottom[right + c]];
            return (v00 * (1 - wx) + v10 * wx) * (1 - wy) + (v01 * (1 - wx) + v11 * wx) * wy;
        };
        return {mix(0), mix(1), mix(2)};
    }

private:
    const Pixels &pixels_;
    int channels_;
};

struct Gains {
    double r = 1, g = 1, b = 1;
    Linear Apply(Linear c) const { return {c.r * r, c.g * g, c.b * b}; }
};

// The median of each coordinate of a column's colours: on the stack, as
// it is taken for every column.
Lab MedianLab(std::span<const Lab> colours) {
    std::array<double, AcrossSamples> values{};
    const std::span<double> taken = std::span(values).first(colours.size());
    auto median = [&](double Lab::*coordinate) {
        std::transform(colours.begin(), colours.end(), taken.begin(),
                       [&](const Lab &c) { return c.*coordinate; });
        const auto middle = taken.begin() + std::ptrdiff_t(taken.size() / 2);
        std::nth_element(taken.begin(), middle, taken.end());
        return *middle;
    };
    return {median(&Lab::L), median(&Lab::a), median(&Lab::b)};
}

// A cell's colour in linear light, 16 bits a channel: the grid is the
// largest block of memory the reader touches, and a step of this is a
// twentieth of the one between the two darkest levels of a pixel.
struct CellColour {
    static constexpr float Top = 65535;
    std::uint16_t r = 0;
    std::uint16_t g = 0;
    std::uint16_t b = 0;

    static CellColour Of(float r, float g, float b) {
        // Means of levels of 0 to 1, so half up rounds: a rounding above 1
        // still truncates to Top. No call to lround for each channel.
        auto code = [](float v) {
            return std::uint16_t(v * Top + 0.5F); // NOLINT(bugprone-incorrect-roundings)
        };
        return {code(r), code(g), code(b)};
    }
    operator Linear() const { return {r * (1 / Top), g * (1 / Top), b * (1 / Top)}; }
};

// The picture averaged over square cells.
struct Coarse {
    int cell = 1;
    int width = 0;
    int height = 0;
    std::vector<CellColour> cells;

    explicit Coarse(const Picture &picture) {
        cell = std::max(1, (std::max(picture.Width(), picture.Height()) + CoarseCells - 1) /
                               CoarseCells);
        width = (picture.Width() + cell - 1) / cell;
        height = (picture.Height() + cell - 1) / cell;
        cells.reserve(std::size_t(width) * std::size_t(height));
        // A few pixels of each cell stand for it: the cells only need to
        // tell the part from the ground.
        const int step = std::max(1, cell - 1);
        // A cell's count of samples is its column's times its row's.
        std::vector<int> countsX(std::size_t(width), 0), countsY(std::size_t(height), 0);
        for (int x = 0; x < picture.Width(); x += step)
            ++countsX[std::size_t(x / cell)];
        for (int y = 0; y < picture.Height(); y += step)
            ++countsY[std::size_t(y / cell)];
        // Cell by cell, each summed whole: no cell is looked up per pixel.
        const auto &levels = LinearLevels();
        const std::uint8_t *pixels = picture.Row(0);
        const std::ptrdiff_t pixelStep = std::ptrdiff_t(step) * picture.Channels();
        const std::ptrdiff_t rowStep = std::ptrdiff_t(step) * picture.Stride();
        std::ptrdiff_t top = 0; // the first row of samples of this row of cells
        for (int cy = 0; cy < height; ++cy) {
            const int rows = countsY[std::size_t(cy)];
            std::ptrdiff_t left = top;
            for (int cx = 0; cx < width; ++cx) {
                const int columns = countsX[std::size_t(cx)];
                float r = 0, g = 0, b = 0;
                if (rows == 2 && columns == 2) {
                    // The usual cell (a picture read at the size it is decoded
                    // to), in one go.
                    const std::uint8_t *p = pixels + left, *q = p + pixelStep;
                    const std::uint8_t *u = p + rowStep, *v = u + pixelStep;
                    r = levels[p[0]] + levels[q[0]] + levels[u[0]] + levels[v[0]];
                    g = levels[p[1]] + levels[q[1]] + levels[u[1]] + levels[v[1]];
                    b = levels[p[2]] + levels[q[2]] + levels[u[2]] + levels[v[2]];
                } else {
                    for (int j = 0; j < rows; ++j)
                        for (int i = 0; i < columns; ++i) {
                            const std::uint8_t *p = pixels + left + j * rowStep + i * pixelStep;
                            r += levels[p[0]];
                            g += levels[p[1]];
                            b += levels[p[2]];
                        }
                }
                left += columns * pixelStep;
                if (const int count = rows * columns; count > 0) {
                    const float share = 1.0F / float(count);
                    cells.push_back(CellColour::Of(r * share, g * share, b * share));
                } else {
                    // A cell of the last row or column that no step fell in.
                    const Linear at = picture.At(cx * cell, cy * cell);
                    cells.push_back(CellColour::Of(float(at.r), float(at.g), float(at.b)));
                }
            }
            top += rows * rowStep;
        }
    }

    Vec Centre(int cx, int cy) const { return {(cx + 0.5) * cell, (cy + 0.5) * cell}; }
    std::size_t Index(int cx, int cy) const {
        return std::size_t(cy) * std::size_t(width) + std::size_t(cx);
    }
};

// The ground: the median of the picture's outer ring.
Linear Ground(const Coarse &coarse) {
    const int ring = std::max(1, std::min(coarse.width, coarse.height) / 30);
    auto median = [&](std::uint16_t CellColour::*channel) {
        // Each channel's values in the memory the last one's freed.
        std::vector<double> values;
        values.reserve(std::size_t(2 * ring) * std::size_t(coarse.width + coarse.height));
        auto add = [&](int y, int from, int to) {
            for (int x = from; x < to; ++x)
                values.push_back(coarse.cells[coarse.Index(x, y)].*channel * (1 / CellColour::Top));
        };
        for (int y = 0; y < coarse.height; ++y) {
            if (y < ring || y >= coarse.height - ring) {
                add(y, 0, coarse.width);
            } else {
                add(y, 0, std::min(ring, coarse.width));
                add(y, std::max(ring, coarse.width - ring), coarse.width);
            }
        }
        return Median(std::move(values));
    };
    return {median(&CellColour::r), median(&CellColour::g), median(&CellColour::b)};
}

// White balance: a light, nearly neutral ground is white paper or a light
// box and is made neutral; without one the picture's mean is taken halfway
// to grey, which corrects a strong cast and leaves the rest.
bool IsWhite(const Linear &ground) {
    const Lab lab = ToLab(ground);
    return lab.L > 55 && Chroma(lab) < 25;
}

Gains Balance(const Coarse &coarse, const Linear *white) {
    if (white) {
        const double grey = (white->r + white->g + white->b) / 3;
        return {grey / std::max(white->r, 1e-4), grey / std::max(white->g, 1e-4),
                grey / std::max(white->b, 1e-4)};
    }
    // Without one, the glare: the brightest cells show the lamp's colour
    // (a varnished body reflects it as it comes), unless they are clipped.
    // Indices, not pointers: half the memory to touch.
    std::vector<std::uint32_t> cells(coarse.cells.size());
    std::iota(cells.begin(), cells.end(), 0U);
    const std::size_t top = std::max<std::size_t>(1, cells.size() / 100);
    auto brightness = [&](std::uint32_t i) {
        const Linear &c = coarse.cells[i];
        return c.r + c.g + c.b;
    };
    std::nth_element(
        cells.begin(), cells.begin() + std::ptrdiff_t(top) - 1, cells.end(),
        [&](std::uint32_t x, std::uint32_t y) { return brightness(x) > brightness(y); });
    Linear glare;
    for (std::size_t i = 0; i < top; ++i) {
        const Linear &c = coarse.cells[cells[i]];
        glare.r += c.r;
        glare.g += c.g;
        glare.b += c.b;
    }
    const double grey = (glare.r + glare.g + glare.b) / 3;
    auto gain = [&](double channel) {
        return std::clamp(grey / std::max(channel, 1e-6), 0.67, 1.5);
    };
    return {gain(glare.r), gain(glare.g), gain(glare.b)};
}

Gains operator*(const Gains &x, const Gains &y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b};
}

// Without a white ground, the body is the best known colour in the
// picture: resistor bodies are painted in a few colours, and one that is
// near one of them is taken for it (its chromaticity; exposure is set
// apart). A body far from all is left as it is.
struct BodyPaint {
    Lab lab;
};
constexpr std::array<BodyPaint, 2> BodyPaints{{
    {{80, 1, 23}},   // carbon film, beige
    {{67, -4, -32}}, // metal film, light blue
}};
// How far (in a and b) a body may be from a paint and be taken for it, and
// how much of the way it is moved: bodies of one kind differ a little.
constexpr double BodyPaintReach = 30;
constexpr double BodyPaintPull = 0.7;
// How far the exposure goes from the usual body lightness towards the
// paint's own: a beige body is lighter than a blue one, but how light a
// body of one kind is differs from maker to maker.
constexpr double BodyPaintLightness = 0.25;

// The light as a body of a known paint shows it: the gains that make the
// body that paint, and how light the body is then taken to be.
struct BodyBalance {
    Gains gains;
    double lightness = BodyLightness;
};

std::optional<BodyBalance> BalanceByBody(const Lab &body) {
    // Less light scales a and b as it scales L + 16.
    auto dimmed = [&](const Lab &paint) {
        const double k = (body.L + 16) / (paint.L + 16);
        return Lab{body.L, paint.a * k, paint.b * k};
    };
    const BodyPaint *nearest = nullptr;
    double nearestDistance = BodyPaintReach;
    for (const BodyPaint &paint : BodyPaints) {
        const Lab there = dimmed(paint.lab);
        const double d = std::hypot(body.a - there.a, body.b - there.b);
        if (d < nearestDistance) {
            nearest = &paint;
            nearestDistance = d;
        }
    }
    if (!nearest)
        return std::nullopt;
    const Linear seen = ToLinear(body);
    const Linear meant = ToLinear(dimmed(nearest->lab));
    auto gain = [](double want, double have) {
        return std::clamp(std::pow(std::max(want, 1e-4) / std::max(have, 1e-4), BodyPaintPull), 0.5,
                          2.0);
    };
    return BodyBalance{Gains{gain(meant.r, seen.r), gain(meant.g, seen.g), gain(meant.b, seen.b)},
                       BodyLightness + BodyPaintLightness * (nearest->lab.L - BodyLightness)};
}

struct Axis {
    Vec centre;
    Vec along; // unit
};

Axis Principal(std::span<const Vec> points) {
    Vec mean;
    for (Vec p : points)
        mean = mean + p;
    mean = (1.0 / double(points.size())) * mean;
    double xx = 0, xy = 0, yy = 0;
    for (Vec p : points) {
        const Vec d = p - mean;
        xx += d.x * d.x;
        xy += d.x * d.y;
        yy += d.y * d.y;
    }
    const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
    return {mean, {std::cos(angle), std::sin(angle)}};
}

// The body along an axis through the part's cells: the longest stretch
// where the part is at least half as wide as it gets (the leads are thin).
struct Stretch {
    double from = 0;
    double to = 0;
    double width = 0; // across, in pixels
};

Stretch BodyStretch(std::span<const Vec> points, const Axis &axis, double cell) {
    double low = 0, high = 0;
    for (Vec p : points) {
        const double t = Dot(p - axis.centre, axis.along);
        low = std::min(low, t);
        high = std::max(high, t);
    }
    // Bins a cell long centred on the lowest point: cells' centres along a
    // straight axis fall in their middles, so neither end is rounded off
    // more than the other. A bin's width is how far across its cells reach:
    // on a slanting axis the number of cell centres a bin holds varies.
    auto bin = [&](double t) { return std::size_t(std::floor((t - low) / cell + 0.5)); };
    const int bins = int(bin(high)) + 1;
    const Vec across{-axis.along.y, axis.along.x};
    std::vector<double> lowest(std::size_t(bins), 1e300), highest(std::size_t(bins), -1e300);
    for (Vec p : points) {
        const std::size_t i = bin(Dot(p - axis.centre, axis.along));
        const double s = Dot(p - axis.centre, across);
        lowest[i] = std::min(lowest[i], s);
        highest[i] = std::max(highest[i], s);
    }
    std::vector<double> widths(std::size_t(bins), 0);
    for (std::size_t i = 0; i < widths.size(); ++i)
        if (highest[i] >= lowest[i])
            widths[i] = highest[i] - lowest[i] + cell;
    std::vector<double> nonzero;
    for (double w : widths)
        if (w > 0)
            nonzero.push_back(w);
    const double full = Quantile(nonzero, 0.9);
    int bestFrom = 0, bestTo = -1, from = -1, gap = 0;
    for (int i = 0; i <= bins; ++i) {
        const bool wide = i < bins && widths[std::size_t(i)] >= 0.5 * full;
        if (wide) {
            if (from < 0)
                from = i;
            gap = 0;
            const int to = i;
            if (to - from > bestTo - bestFrom) {
                bestFrom = from;
                bestTo = to;
            }
        } else if (from >= 0 && ++gap > 1) {
            from = -1;
        }
    }
    std::vector<double> bodyWidths(widths.begin() + bestFrom, widths.begin() + bestTo + 1);
    return {low + (bestFrom - 0.5) * cell, low + (bestTo + 0.5) * cell, Median(bodyWidths)};
}

Column Across(const Picture &picture, const Gains &gains, Vec at, Vec across, double half) {
    std::array<Lab, AcrossSamples> samples;
    for (int i = 0; i < AcrossSamples; ++i) {
        const double s = half * (2.0 * i / (AcrossSamples - 1) - 1);
        samples[std::size_t(i)] = ToLab(gains.Apply(picture.Sample(at + s * across)));
    }
    std::sort(samples.begin(), samples.end(), [](const Lab &x, const Lab &y) { return x.L < y.L; });
    Column column;
    column.spread = samples[AcrossSamples - 2].L - samples[1].L;
    // Without the brightest third (glare) and the darkest sample.
    column.colour = MedianLab(std::span(samples).subspan(1, AcrossSamples * 2 / 3 - 1));
    return column;
}

// A part whose cells reach across most of the picture, or cover much of it,
// is a close-up: the ground is hardly seen and tells nothing.
bool FillsFrame(std::span<const Vec> points, const Coarse &coarse) {
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (Vec p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const double width = double(coarse.width * coarse.cell);
    const double height = double(coarse.height * coarse.cell);
    const double cellArea = double(coarse.cell) * coarse.cell;
    return double(points.size()) * cellArea > 0.3 * width * height ||
           (right - left > 0.9 * width && bottom - top > 0.5 * height) ||
           (bottom - top > 0.9 * height && right - left > 0.5 * width);
}

// A body whose end lies at the frame, or wider than long, is not the whole
// part: what was found is a piece of a close-up.
bool CutByFrame(const Axis &axis, const Stretch &stretch, const Picture &picture) {
    if (stretch.width >= stretch.to - stretch.from)
        return true;
    const double marginX = FrameMargin * picture.Width();
    const double marginY = FrameMargin * picture.Height();
    for (double t : {stretch.from, stretch.to}) {
        const Vec end = axis.centre + t * axis.along;
        if (end.x < marginX || end.y < marginY || end.x > picture.Width() - marginX ||
            end.y > picture.Height() - marginY)
            return true;
    }
    return false;
}

std::string PixelsError(const Pixels &pixels) {
    const int channels = pixels.format == PixelFormat::Rgba ? 4 : 3;
    if (pixels.width < MinSide || pixels.height < MinSide)
        return "the picture is smaller than 2 by 2 pixels";
    if (pixels.stride < std::ptrdiff_t(pixels.width) * channels)
        return "the rows are shorter than the width";
    const auto needed = std::size_t(pixels.stride) * std::size_t(pixels.height - 1) +
                        std::size_t(pixels.width) * std::size_t(channels);
    if (pixels.bytes.size() < needed)
        return "there are fewer bytes than the size says";
    return {};
}

// Where the body read along an axis ends: where it was given (by the hint),
// where the columns of its own colour end, or (a close-up) at the frame
// unless more than a few columns there are not of its colour: those are a
// band or a cap's shade the frame cuts, the rest the ground past its end.
enum class Ends : std::uint8_t { Given, ByColour, FrameOrColour };
constexpr double FrameCut = 0.05;

// The reading along an axis: columns across the body, one a step along it.
PhotoReading Along(const Picture &picture, const Gains &gains, bool whiteGround, const Axis &axis,
                   const Stretch &stretch, double beyond, Ends ends) {
    PhotoReading reading;
    const double length = stretch.to - stretch.from;
    if (length < 4 || stretch.width < 2)
        return reading;

    // Past the ends found, so that the body's own colour tells where it ends.
    const Vec from = axis.centre + (stretch.from - beyond * length) * axis.along;
    const Vec to = axis.centre + (stretch.to + beyond * length) * axis.along;
    const int steps = std::clamp(int(length * (1 + 2 * beyond)), LeastSteps, MostSteps);
    const Vec across{-axis.along.y, axis.along.x};
    auto measure = [&](const Gains &by) {
        std::vector<Column> columns;
        columns.reserve(std::size_t(steps));
        for (int i = 0; i < steps; ++i) {
            const Vec at = from + ((i + 0.5) / steps) * (to - from);
            columns.push_back(Across(picture, by, at, across, AcrossShare * stretch.width));
        }
        return columns;
    };
    std::vector<Column> columns = measure(gains);
    // A white ground has set the exposure; without one the body sets it.
    std::optional<double> bodyLightness;
    if (!whiteGround) {
        bodyLightness = BodyLightness;
        if (const std::optional<BodyBalance> byBody = BalanceByBody(BodyColour(columns))) {
            columns = measure(gains * byBody->gains);
            bodyLightness = byBody->lightness;
        }
    }
    const Profile profile = FindBands(columns, bodyLightness);
    // The ends given stand, or the body's colour tells where it ends.
    const double cut = ends == Ends::Given ? 2 : ends == Ends::FrameOrColour ? FrameCut : 0;
    const double start = profile.from > cut ? profile.from : 0;
    const double end = 1 - profile.to > cut ? profile.to : 1;
    const Vec bodyFrom = from + start * (to - from), bodyTo = from + end * (to - from);
    Body body;
    body.from = {bodyFrom.x, bodyFrom.y};
    body.to = {bodyTo.x, bodyTo.y};
    body.width = stretch.width;
    body.colour = profile.body;
    reading.body = body;
    reading.bands = profile.bands;
    const double span = std::max(end - start, 1e-9);
    for (Band &band : reading.bands) {
        const Vec at = from + band.place * (to - from);
        band.at = {at.x, at.y};
        band.place = (band.place - start) / span;
        band.width *= Length(to - from) / steps;
    }
    reading.candidates = Rank(reading.bands, body);
    return reading;
}

// A close-up's axis from the picture itself: the structure tensor of the
// colour's gradients in its middle (a disc inside the body, where the
// band edges are) shows how the edges lie, or the longer side is taken
// when they lie every way.
Vec CloseUpAlong(const Coarse &coarse) {
    // Three rows of CIELAB at a time, the row above, this one and the one
    // below, not the whole grid: less memory to touch.
    const auto width = std::size_t(coarse.width);
    std::vector<Lab> rows(3 * width);
    auto row = [&](int y) { return rows.data() + std::size_t(y % 3) * width; };
    auto convert = [&](int y) {
        for (int x = 0; x < coarse.width; ++x)
            row(y)[x] = ToLab(coarse.cells[coarse.Index(x, y)]);
    };
    const double cx = (coarse.width - 1) / 2.0, cy = (coarse.height - 1) / 2.0;
    const double radius = CloseUpDisc * std::min(coarse.width, coarse.height);
    double xx = 0, xy = 0, yy = 0;
    if (coarse.height >= 3) {
        convert(0);
        convert(1);
    }
    for (int y = 1; y + 1 < coarse.height; ++y) {
        convert(y + 1);
        const Lab *above = row(y - 1), *here = row(y), *below = row(y + 1);
        for (int x = 1; x + 1 < coarse.width; ++x) {
            if (std::hypot(x - cx, y - cy) > radius)
                continue;
            const Lab &l = here[x - 1], &r = here[x + 1];
            const Lab &u = above[x], &d = below[x];
            const double gradients[3][2] = {
                {r.L - l.L, d.L - u.L}, {r.a - l.a, d.a - u.a}, {r.b - l.b, d.b - u.b}};
            for (const auto &g : gradients) {
                xx += g[0] * g[0];
                xy += g[0] * g[1];
                yy += g[1] * g[1];
            }
        }
    }
    const bool wide = coarse.width >= coarse.height;
    const double total = xx + yy;
    // How much one direction stands out: 0 for none, 1 for one alone.
    const double coherence = total > 0 ? std::hypot(xx - yy, 2 * xy) / total : 0;
    if (coherence < CloseUpCoherence)
        return wide ? Vec{1, 0} : Vec{0, 1};
    // Band edges cross the axis; the glare's and the outline's run along
    // it: either way the edges lie square to it or along it. Of the two,
    // the axis is the one nearer the longer side (a body at a steeper
    // slope would not be cut by the frame at both ends).
    double angle = 0.5 * std::atan2(2 * xy, xx - yy);
    const double quarter = std::acos(0.0);
    const double side = wide ? 0 : quarter;
    if (std::abs(std::remainder(angle - side, 2 * quarter)) > quarter / 2)
        angle += quarter;
    return {std::cos(angle), std::sin(angle)};
}

// A close-up: the body runs through the middle along the axis its bands
// show, and what the outer ring showed was the part, not a white ground.
PhotoReading CloseUp(const Picture &picture, const Coarse &coarse) {
    const Vec along = CloseUpAlong(coarse);
    const Vec centre{picture.Width() / 2.0, picture.Height() / 2.0};
    // The axis within the frame, either way from the middle.
    const double half = std::min(std::abs(along.x) > 1e-9 ? centre.x / std::abs(along.x) : 1e300,
                                 std::abs(along.y) > 1e-9 ? centre.y / std::abs(along.y) : 1e300);
    // The frame's extent across the axis.
    const double acrossHalf =
        std::min(std::abs(along.y) > 1e-9 ? centre.x / std::abs(along.y) : 1e300,
                 std::abs(along.x) > 1e-9 ? centre.y / std::abs(along.x) : 1e300);
    return Along(picture, Balance(coarse, nullptr), false, {centre, along},
                 {-half, half, CloseUpWidth * std::min(2 * acrossHalf, 2 * half)}, 0,
                 Ends::FrameOrColour);
}

} // namespace

std::string CheckPixels(const Pixels &pixels) {
    return PixelsError(pixels);
}

PhotoReading Read(const Pixels &pixels, std::optional<Hint> hint) {
    PhotoReading reading;
    if (!PixelsError(pixels).empty())
        return reading;
    const Picture picture(pixels);
    const Coarse coarse(picture);
    const Linear ground = Ground(coarse);
    const bool whiteGround = IsWhite(ground);
    const Gains gains = Balance(coarse, whiteGround ? &ground : nullptr);
    const Lab groundLab = ToLab(gains.Apply(ground));

    // The part: cells that differ from the ground, above the ground's own
    // noise (the spread of the outer ring's cells).
    auto distance = [&](const Linear &cell) {
        return Distance(ToLab(gains.Apply(cell)), groundLab);
    };
    std::vector<double> ring;
    for (int y = 0; y < coarse.height; ++y) {
        // The first and last rows whole, the others at their two ends.
        const bool edge = y == 0 || y == coarse.height - 1;
        const int step = edge ? 1 : std::max(1, coarse.width - 1);
        for (int x = 0; x < coarse.width; x += step)
            ring.push_back(distance(coarse.cells[coarse.Index(x, y)]));
    }
    const double groundNoise = Median(ring);
    const double threshold = std::max(10.0, 3 * groundNoise + 6);
    // A byte a cell rather than its distance: less memory to touch. Squared
    // distances: no root to wait for in every cell.
    const double squaredThreshold = threshold * threshold;
    std::vector<std::uint8_t> isPart(coarse.cells.size());
    std::transform(
        coarse.cells.begin(), coarse.cells.end(), isPart.begin(), [&](const CellColour &cell) {
            return SquaredDistance(ToLab(gains.Apply(cell)), groundLab) > squaredThreshold ? 1 : 0;
        });

    std::vector<Vec> points;
    Axis axis;
    Stretch stretch;
    if (hint) {
        const Vec from{hint->from.x, hint->from.y}, to{hint->to.x, hint->to.y};
        const double length = Length(to - from);
        if (length < 2)
            return reading;
        axis = {0.5 * (from + to), (1 / length) * (to - from)};
        const Vec across{-axis.along.y, axis.along.x};
        for (int y = 0; y < coarse.height; ++y)
            for (int x = 0; x < coarse.width; ++x) {
                const Vec p = coarse.Centre(x, y) - axis.centre;
                if (isPart[coarse.Index(x, y)] != 0 && std::abs(Dot(p, axis.along)) <= length / 2 &&
                    std::abs(Dot(p, across)) <= 0.3 * length + coarse.cell)
                    points.push_back(p + axis.centre);
            }
        stretch = {-length / 2, length / 2, 0};
        if (!points.empty()) {
            std::vector<double> offsets;
            offsets.reserve(points.size());
            for (Vec p : points)
                offsets.push_back(std::abs(Dot(p - axis.centre, across)));
            stretch.width = 2 * Quantile(offsets, 0.9);
        }
        if (stretch.width < coarse.cell)
            stretch.width = 0.25 * length;
    } else {
        // The largest connected patch of part cells.
        // Patches touching at a corner are one, so every 2 by 2 cells hold
        // at most one: their labels fit in 16 bits.
        static_assert((CoarseCells + 1) / 2 * ((CoarseCells + 1) / 2) <=
                      std::numeric_limits<std::int16_t>::max());
        std::vector<std::int16_t> patch(coarse.cells.size(), -1);
        std::vector<int> sizes;
        std::vector<std::size_t> queue;
        for (std::size_t start = 0; start < coarse.cells.size(); ++start) {
            if (patch[start] >= 0 || isPart[start] == 0)
                continue;
            const auto label = std::int16_t(sizes.size());
            sizes.push_back(0);
            queue.assign(1, start);
            patch[start] = label;
            while (!queue.empty()) {
                const std::size_t i = queue.back();
                queue.pop_back();
                ++sizes.back();
                const int x = int(i) % coarse.width, y = int(i) / coarse.width;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= coarse.width || ny >= coarse.height)
                            continue;
                        const std::size_t n = coarse.Index(nx, ny);
                        if (patch[n] < 0 && isPart[n] != 0) {
                            patch[n] = label;
                            queue.push_back(n);
                        }
                    }
            }
        }
        if (sizes.empty())
            sizes.push_back(0);
        const int largest = int(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
        if (sizes[std::size_t(largest)] < 12 && groundNoise <= CloseUpNoise)
            return reading;
        points.reserve(std::size_t(sizes[std::size_t(largest)]));
        for (int y = 0; y < coarse.height; ++y)
            for (int x = 0; x < coarse.width; ++x)
                if (patch[coarse.Index(x, y)] == largest)
                    points.push_back(coarse.Centre(x, y));
        axis = Principal(points);
        stretch = BodyStretch(points, axis, coarse.cell);
        // Again on the body alone, without the leads pulling the axis.
        std::vector<Vec> body;
        body.reserve(points.size());
        for (Vec p : points) {
            const double t = Dot(p - axis.centre, axis.along);
            if (t >= stretch.from && t <= stretch.to)
                body.push_back(p);
        }
        if (body.size() >= 12) {
            axis = Principal(body);
            stretch = BodyStretch(points, axis, coarse.cell);
        }
        if (groundNoise > CloseUpNoise || FillsFrame(points, coarse) ||
            CutByFrame(axis, stretch, picture))
            return CloseUp(picture, coarse);
        // Too few bands on what was found: it may be a piece of a close-up.
        PhotoReading reading =
            Along(picture, gains, whiteGround, axis, stretch, PastEnds, Ends::ByColour);
        if (reading.candidates.empty()) {
            PhotoReading closeUp = CloseUp(picture, coarse);
            if (!closeUp.candidates.empty())
                return closeUp;
        }
        return reading;
    }
    return Along(picture, gains, whiteGround, axis, stretch, 0, Ends::Given);
}

} // namespace tavrix::photo
