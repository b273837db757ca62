#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/vectors.h"
#include "engine/scene/handle.h"

namespace pelmora {

/// A glyph's number in its font.
using GlyphId = std::uint32_t;

/// A typeface. All its measures are in ems, with y up from the baseline. Main thread only.
class Font : public Tracked {
public:
    struct Glyph {
        GlyphId id = 0;
        std::size_t byte = 0;  ///< Where its first character begins in the text.
        float advance = 0;
        Vec2 offset;
    };

    /// A closed polygon, whose last point joins its first.
    using Contour = std::vector<Vec2>;

    /// Dosis ExtraBold.
    static const Ref<Font>& Default();

    /// Throws when the file holds no outline font.
    explicit Font(const std::string& path);
    ~Font();

    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }  ///< Positive.

    /// The kerned glyphs of one line of UTF-8, good until the next call. A bad byte, or a character that the
    /// font lacks, gives a question mark.
    const std::vector<Glyph>& Shape(std::string_view line);

    /// The outline, filled by the non-zero rule. Its curves are cut finely enough for `pixelsPerEm`.
    std::vector<Contour> Outline(GlyphId glyph, float pixelsPerEm) const;

private:
    struct Libraries;

    std::unique_ptr<Libraries> _libraries;
    std::vector<Glyph> _shaped;
    float _emsPerUnit = 0;
    float _ascent = 0;
    float _descent = 0;
};

}  // namespace pelmora
