/*
 * Paints marks into a grid of float colours, each mark described by a signed distance to its edge.
 * A mark's bounds are widened by the brush's margin, turned into a range of pixels and visited by
 * `ForEachPixel`; `Dab` turns each distance into coverage, and `LayOver` blends the colour in.
 * Clouds and fills skip the distance and write their pixels directly. Positions are worked out
 * from the whole picture even when only a band of rows is stored, which is what makes separately
 * painted bands fit together.
 */
#include "content/kit/painting.h"

#include <stdexcept>
#include <type_traits>

#include "engine/maths/random.h"

namespace pelmora {
namespace {

Rect Grown(Rect rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

// Throws on an empty outline, through `at(0)`.
Rect BoundsOf(const Outline& points) {
    Rect bounds{points.at(0), points.at(0)};
    for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

// Blends colours that are not premultiplied, so the weight is the new colour's share of the
// resulting alpha. Opacity 0.5 over alpha 0.5 gives alpha 0.75 and weight 2/3; over a transparent
// pixel the weight is 1, and the hidden colour leaves no trace. The early return also avoids 0 / 0
// when both are transparent.
void LayOver(Color& below, Color color, float coverage) {
    const float opacity = color.a * coverage;
    if (opacity <= 0) return;
    const float alpha = opacity + below.a * (1 - opacity);
    below = Lerp(below, color, opacity / alpha).WithAlpha(alpha);
}

// The finer octave swaps and shifts the axes so that its pattern does not line up with the coarse
// one. The weights add up to 1, which keeps the range of `Noise`.
float TwoOctaves(Vec2 point) {
    return 0.7f * Noise(point.x, point.y) + 0.3f * Noise(point.y * 2.7f + 11, point.x * 2.7f);
}

}  // namespace

Painting::Painting(Int2 size, Rect area, Color background) : Painting(size, area, background, 0, size.y) {}

// `_size` and `_area` stay those of the whole picture, and only the storage is cut down to
// `rowCount` rows. Any index into `_pixels` must therefore subtract `_firstRow`.
Painting::Painting(Int2 size, Rect area, Color background, int firstRow, int rowCount)
    : _size(size),
      _area(area),
      _firstRow(firstRow),
      _rowCount(rowCount),
      _pixels(static_cast<std::size_t>(size.x) * rowCount, background) {}

Painting Painting::Sprite(int pixels) {
    return {Int2(pixels), {Vec2(-1), Vec2(1)}, Colors::White.WithAlpha(0)};
}

Int2 Painting::PixelAt(Vec2 point) const {
    // Clamping comes before the conversion, so a point outside the area gives the nearest border
    // pixel and truncation always rounds down.
    return Int2(glm::clamp((point - _area.min) / PixelSize(), Vec2(0), Vec2(_size - 1)));
}

// The farthest from its edge that a mark can still change a pixel: half the fade, which is at
// least a pixel wide, plus the reach of the noise.
float Painting::Margin(const Brush& brush) const {
    return std::max(brush.softness, PixelSize().x) / 2 + brush.ragged;
}

std::pair<Int2, Int2> Painting::PixelsOver(Rect bounds) const {
    Int2 first = PixelAt(bounds.min), last = PixelAt(bounds.max);
    // A band that the bounds miss ends up with last.y before first.y, and the loops over it do
    // nothing.
    first.y = std::max(first.y, _firstRow);
    last.y = std::min(last.y, _firstRow + _rowCount - 1);
    return {first, last};
}

template <class Visit>
void Painting::ForEachPixel(Rect bounds, const Visit& visit) {
    const auto [first, last] = PixelsOver(bounds);
    const Vec2 step = PixelSize();
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Pixels are sampled at their centres, with y counted in the whole picture, so a band
            // computes exactly the points that the full painting would.
            const Vec2 point = _area.min + (Vec2(x, y) + 0.5f) * step;
            const std::size_t index = static_cast<std::size_t>(y - _firstRow) * _size.x + x;
            if constexpr (std::is_invocable_v<const Visit&, Vec2, std::size_t, Int2>) {
                visit(point, index, Int2(x, y));
            } else {
                visit(point, index);
            }
        }
    }
}

void Painting::Dab(Vec2 point, std::size_t index, float distance, const Brush& brush) {
    const float margin = Margin(brush);
    if (distance >= margin) return;
    // Noise is slow and is needed only near the edge. Deeper inside than the margin, even a full
    // push of `ragged` leaves the distance below `-fade`, where coverage is complete anyway.
    if (brush.ragged > 0 && distance > -margin) {
        distance += brush.ragged * Clamp(4 * TwoOctaves(point / brush.raggedSize) - 2, -1, 1);
    }
    const float fade = margin - brush.ragged;
    // Coverage is one half right on the edge and fades equally far to both sides.
    LayOver(_pixels[index], brush.color, SmoothRamp(fade, -fade, distance));
}

Painting& Painting::Mark(Rect bounds, const std::function<float(Vec2)>& distance, const Brush& brush) {
    ForEachPixel(Grown(bounds, Margin(brush)),
                 [&](Vec2 point, std::size_t index) { Dab(point, index, distance(point), brush); });
    return *this;
}

Painting& Painting::Disc(Vec2 center, float radius, const Brush& brush) {
    const auto distance = [=](Vec2 point) { return Distance(point, center) - radius; };
    return Mark(Grown({center, center}, radius), distance, brush);
}

Painting& Painting::Ring(Vec2 center, float radius, float width, const Brush& brush) {
    // For radius 1 and width 0.2, a point 1.05 from the centre gives 0.05 - 0.1, which is inside.
    const auto distance = [=](Vec2 point) { return std::abs(Distance(point, center) - radius) - width / 2; };
    return Mark(Grown({center, center}, radius + width / 2), distance, brush);
}

Painting& Painting::Polygon(const Outline& corners, const Brush& brush) {
    const auto distance = [&](Vec2 point) { return Curves::SignedDistance(point, corners); };
    return Mark(BoundsOf(corners), distance, brush);
}

Painting& Painting::Stroke(const Outline& line, const Varying& width, const Brush& brush) {
    // Each segment visits only its own surroundings, and the joints must not be painted twice. The nearest
    // distances are kept for the pixels round the line alone: a whole picture's worth for every stroke made
    // a ground map slow to paint.
    const auto halfWidth = [&](std::size_t i) { return width.At(float(i) / (line.size() - 1)) / 2; };
    const auto reachOf = [&](std::size_t i) {
        return std::max(halfWidth(i), halfWidth(i + 1)) + Margin(brush);
    };
    float farthest = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) farthest = std::max(farthest, reachOf(i));
    const Rect around = Grown(BoundsOf(line), farthest);
    const std::pair<Int2, Int2> window = PixelsOver(around);
    const Int2 first = window.first, last = window.second;
    // Without this, a band that the line misses would give a zero or negative span, and a wrong
    // size for the array below.
    if (last.y < first.y) return *this;
    const Int2 span = last - first + 1;
    std::vector<float> distances(static_cast<std::size_t>(span.x) * span.y, INFINITY);
    const auto nearest = [&](Int2 pixel) -> float& {
        return distances[static_cast<std::size_t>(pixel.y - first.y) * span.x + (pixel.x - first.x)];
    };
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 from = line[i], along = line[i + 1] - from;
        const float start = halfWidth(i), end = halfWidth(i + 1);
        // Each segment's box lies within `around`, since its reach is at most `farthest`, so
        // `nearest` never indexes outside the array.
        ForEachPixel(
            Grown(BoundsOf({from, line[i + 1]}), reachOf(i)), [&](Vec2 point, std::size_t, Int2 pixel) {
                const float t = InverseLerp(0, SquaredLength(along), Dot(point - from, along));
                float& distance = nearest(pixel);
                // The distance to the centre line less the half width at that place: 1.2 away
                // where the half width is 1.5 gives -0.3.
                distance = std::min(distance, Distance(point, from + along * t) - Lerp(start, end, t));
            });
    }
    // One dab per pixel, after all the segments, so a translucent brush stays even at joints and
    // crossings. A line of a single point has no segment; its distances stay infinite and nothing
    // is painted.
    ForEachPixel(
        around, [&](Vec2 point, std::size_t index, Int2 pixel) { Dab(point, index, nearest(pixel), brush); });
    return *this;
}

Painting& Painting::Clouds(Color color, float size, float cover, int seed) {
    // Noise is slow and these patches are smooth, so it is drawn on a coarse grid and interpolated.
    constexpr float SamplesPerPatch = 8;
    const float step = std::max(size / SamplesPerPatch, PixelSize().x);
    // Two extra samples each way, one for the rounding down and one for the far neighbour that the
    // interpolation reads in the last cell.
    const Int2 grid = Int2(_area.Size() / step) + 2;
    std::vector<float> noise;
    noise.reserve(static_cast<std::size_t>(grid.x) * grid.y);
    for (int i = 0; i < grid.x * grid.y; ++i) {
        noise.push_back(TwoOctaves(Vec2(i % grid.x, i / grid.x) * (step / size) + seed * 13.7f));
    }
    // Cover 0.5 puts the threshold at 0.5, and the colour fades in from 0.4 to 0.6. A larger cover
    // lowers it.
    const float edge = Lerp(0.68f, 0.32f, cover);
    ForEachPixel(_area, [&](Vec2 point, std::size_t index) {
        const Vec2 place = (point - _area.min) / step;
        const Int2 cell(place);
        const Vec2 t = place - Vec2(cell);
        const float* below = &noise[cell.y * grid.x + cell.x];
        const float* above = below + grid.x;
        const float value = Lerp(Lerp(below[0], below[1], t.x), Lerp(above[0], above[1], t.x), t.y);
        LayOver(_pixels[index], color, SmoothRamp(edge - 0.1f, edge + 0.1f, value));
    });
    return *this;
}

Painting& Painting::Speckle(int count, float radius, const Brush& brush, int seed) {
    return Speckle(count, radius, brush, seed, [](Vec2) { return 1.0f; });
}

Painting& Painting::Speckle(int count, float radius, const Brush& brush, int seed,
                            const std::function<float(Vec2)>& opacity) {
    RandomStream random(seed);
    const Rect reach = Grown(_area, radius + Margin(brush));
    for (int i = 0; i < count; ++i) {
        // Three numbers are drawn for every dot, whether or not it is painted here, so that all
        // bands with the same seed place the same dots. The braces fix the order: x is drawn
        // before y.
        const Vec2 center = _area.min + _area.Size() * Vec2{random.Value(), random.Value()};
        const float size = radius * random.Range(0.5f, 1);
        for (int tile = 0; tile < 9; ++tile) {
            // The dot and its eight neighbours one area away. In an area 1 wide, a dot at x 0.01
            // has a copy at 1.01 that paints the part cut off at the left edge.
            const Vec2 copy = center + _area.Size() * Vec2(tile % 3 - 1, tile / 3 - 1);
            if (!reach.Contains(copy)) continue;
            Brush dot = brush;
            // Asked at the copy's own place, which can lie outside the area by as much as the
            // dot's reach.
            dot.color.a *= opacity(copy);
            if (dot.color.a > 0) Disc(copy, size, dot);
        }
    }
    return *this;
}

Painting& Painting::Fill(const std::function<Color(Vec2, Color)>& color) {
    return Fill(_area, color);
}

Painting& Painting::Fill(Rect bounds, const std::function<Color(Vec2, Color)>& color) {
    // The result replaces the pixel, alpha included, without blending.
    ForEachPixel(bounds,
                 [&](Vec2 point, std::size_t index) { _pixels[index] = color(point, _pixels[index]); });
    return *this;
}

Color Painting::At(Vec2 point) const {
    const Int2 pixel = PixelAt(point);
    if (pixel.y < _firstRow || pixel.y >= _firstRow + _rowCount)
        throw std::out_of_range("Painting::At: a row that this band does not keep");
    return _pixels[static_cast<std::size_t>(pixel.y - _firstRow) * _size.x + pixel.x];
}

std::vector<Color32> Painting::Pixels() const {
    std::vector<Color32> pixels(_pixels.size());
    std::transform(_pixels.begin(), _pixels.end(), pixels.begin(), Color32::From);
    return pixels;
}

}  // namespace pelmora
