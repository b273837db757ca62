#pragma once

#include "engine/canvas/text/font.h"

namespace pelmora {

/// How finely a glyph's distances are sampled, and how far from its edge they reach, in texels. A byte holds
/// the whole reach, so little of it is spent inside, where no outline needs it.
struct FieldGrade {
    float texelsPerEm = 0;
    float outside = 0;
    float inside = 0;

    float Reach() const { return outside + inside; }
};

/// The distance to a glyph's edge at each texel, from which it can be drawn sharp at any size and thickness.
struct GlyphField {
    Int2 corner;  ///< Its bottom left, in texels from the glyph's origin.
    Int2 size;    ///< Zero for a blank glyph.

    /// Row 0 is at the bottom. 0 is as far outside as the grade reaches, and 255 as far inside.
    std::vector<std::uint8_t> depths;
};

GlyphField MakeGlyphField(const Font& font, GlyphId glyph, const FieldGrade& grade);

}  // namespace pelmora
