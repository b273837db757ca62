#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/canvas/text/glyph_field.h"
#include "engine/maths/bounds.h"
#include "engine/maths/color.h"

namespace pelmora {

class Texture;

/// Packs glyphs and small pictures into one texture, so that they can be drawn together in any order. A
/// glyph is white, with its depth as alpha. Shelves are filled from the bottom up; texture coordinates are
/// of the whole square.
class UiAtlas {
public:
    static constexpr int Side = 2048;

    /// Pixels that the device's copy has yet to be given.
    struct Patch {
        Patch(Int2 patchCorner, Int2 patchSize) : corner(patchCorner), size(patchSize) {}

        /// `Int2` does not promise not to throw, and a growing list of patches would copy all their pixels.
        Patch(Patch&&) noexcept = default;
        Patch& operator=(Patch&&) noexcept = default;

        Int2 corner;
        Int2 size;
        std::vector<Color32> pixels;
    };

    struct Glyph {
        Rect uv;
        Rect texels;  ///< From the glyph's origin.
    };

    /// Null for a blank glyph, or when there is no room.
    const Glyph* FindGlyph(const Font& font, GlyphId id, const FieldGrade& grade);

    /// Where a copy of the texture lies, halved as often as suits the size that it is drawn at. Nothing for
    /// a target or a large picture, or when there is no room.
    std::optional<Rect> FindPicture(const Texture& texture, float texelsPerPixel);

    /// From the bottom, the rows that hold something: the device's copy needs no more.
    int Rows() const { return _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height; }

    /// Whether something was refused for want of room since the last `Clear`.
    bool IsFull() const { return _full; }
    void Clear() { *this = {}; }

    std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

private:
    struct Shelf {
        Int2 next;
        int height = 0;
    };

    std::optional<Int2> Reserve(Int2 size);

    /// Surrounds the pixels with a copy of their edge, so that filtering never reaches a neighbour.
    std::optional<Rect> Add(Int2 size, const std::vector<Color32>& pixels);

    std::map<std::tuple<std::uint64_t, float, GlyphId>, std::optional<Glyph>> _glyphs;
    std::map<std::pair<std::uint64_t, int>, std::optional<Rect>> _pictures;
    std::vector<Shelf> _shelves;
    std::vector<Patch> _patches;
    bool _full = false;
};

}  // namespace pelmora
