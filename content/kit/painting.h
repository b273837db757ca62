#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "content/kit/curves.h"
#include "engine/maths/bounds.h"
#include "engine/maths/color.h"

namespace pelmora {

/// How a mark is laid on a painting. Lengths are in the painting's own units.
struct Brush {
    Color color = Colors::White;  ///< Its alpha is the mark's opacity.
    float softness = 0;           ///< Width of the fade across the edge; never less than a pixel.
    float ragged = 0;             ///< How far noise pushes the edge in and out.
    float raggedSize = 1;         ///< The size of those bays and headlands.
};

/// A picture painted by code, on any thread: a ground map, a tiling detail, a particle's sprite. It covers
/// an area in whatever units suit (metres of x and z, for a ground), and each mark goes over the ones before.
class Painting {
public:
    Painting(Int2 size, Rect area, Color background);

    /// Only the rows `firstRow` to `firstRow + rowCount - 1` of that picture, of which every mark paints its
    /// part alone: bands painted with the same marks, on as many threads, join into the whole picture.
    Painting(Int2 size, Rect area, Color background, int firstRow, int rowCount);

    /// A square sprite over -1..1. It starts as transparent white, so that no dark fringe shows.
    static Painting Sprite(int pixels);

    Painting& Disc(Vec2 center, float radius, const Brush& brush);
    Painting& Ring(Vec2 center, float radius, float width, const Brush& brush);
    Painting& Polygon(const Outline& corners, const Brush& brush);

    /// Along straight segments, with round ends: smooth the line first with `Curves::Smooth`.
    Painting& Stroke(const Outline& line, const Varying& width, const Brush& brush);

    /// Any mark within `bounds`, from the distance to its edge, negative inside.
    Painting& Mark(Rect bounds, const std::function<float(Vec2)>& distance, const Brush& brush);

    /// Soft patches about `size` across, over roughly the share `cover` of the picture.
    Painting& Clouds(Color color, float size, float cover = 0.5f, int seed = 0);

    /// Random dots of up to `radius`. They wrap round the edges, so a tile stays seamless.
    Painting& Speckle(int count, float radius, const Brush& brush, int seed = 0);
    /// The same dots, each as opaque as `opacity` says where it lies, times the brush's own opacity.
    Painting& Speckle(int count, float radius, const Brush& brush, int seed,
                      const std::function<float(Vec2)>& opacity);

    /// Gives every pixel a new colour, from its place and its colour so far.
    Painting& Fill(const std::function<Color(Vec2, Color)>& color);
    /// Only the pixels within `bounds`.
    Painting& Fill(Rect bounds, const std::function<Color(Vec2, Color)>& color);

    /// The whole picture's, even in a band.
    Int2 Size() const { return _size; }
    Color At(Vec2 point) const;  ///< The nearest pixel; in a band, one of its own rows.

    /// Row 0 is the area's lowest y. A band gives its own rows.
    std::vector<Color32> Pixels() const;

private:
    Vec2 PixelSize() const { return _area.Size() / Vec2(_size); }
    Int2 PixelAt(Vec2 point) const;
    /// The first and last pixels of a part of the area that this painting keeps; none if the last is before.
    std::pair<Int2, Int2> PixelsOver(Rect bounds) const;
    float Margin(const Brush& brush) const;

    /// Calls `visit(point, index)` for each pixel of a part of the area.
    template <class Visit>
    void ForEachPixel(Rect bounds, const Visit& visit);

    void Dab(Vec2 point, std::size_t index, float distance, const Brush& brush);

    Int2 _size;
    Rect _area;
    int _firstRow = 0;
    int _rowCount;
    std::vector<Color> _pixels;
};

}  // namespace pelmora
