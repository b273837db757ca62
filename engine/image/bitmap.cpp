/*
 * Allocates a bitmap's pixels as one block of rows and copies clipped rectangles between bitmaps,
 * a row at a time.
 */
#include "engine/image/bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace pelmora {

Bitmap::Bitmap(Int2 size, Color32 fill) : _size(size) {
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("A bitmap cannot have a negative size.");
    _pixels.assign(IndexOf(0, size.y), fill);
}

void Bitmap::Paste(const Bitmap& block, Int2 corner) {
    const Int2 first = glm::max(corner, Int2(0));
    const Int2 end = glm::min(corner + block._size, _size);
    if (first.x >= end.x) return;
    for (int y = first.y; y < end.y; ++y) {
        // A corner at x = -2 starts reading at column 2 of the block.
        const Color32* row = &block._pixels[block.IndexOf(first.x - corner.x, y - corner.y)];
        std::copy_n(row, end.x - first.x, &At(first.x, y));
    }
}

}  // namespace pelmora
