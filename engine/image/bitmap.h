#pragma once

#include <span>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vectors.h"

namespace pelmora {

/// Pixels in memory: sRGB, alpha not premultiplied, row 0 at the bottom. Plain data, so a job may own one.
class Bitmap {
public:
    Bitmap() = default;

    /// Throws std::invalid_argument for a negative size.
    explicit Bitmap(Int2 size, Color32 fill = {});

    Int2 Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    /// The position must lie inside.
    Color32& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    /// Row after row, from the bottom.
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    /// Copies another bitmap in, with its bottom left pixel at `corner`. What overhangs is left out.
    void Paste(const Bitmap& block, Int2 corner);

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * _size.x + x; }

    Int2 _size;
    std::vector<Color32> _pixels;
};

}  // namespace pelmora
