#pragma once

#include <span>

#include "engine/canvas/text/font.h"
#include "engine/canvas/text/markup.h"
#include "engine/canvas/text/text_style.h"

namespace pelmora {

/// How much thicker a bold glyph is on every side, in ems.
inline constexpr float BoldGrowth = 0.014f;

struct PlacedGlyph {
    GlyphId id = 0;
    Vec2 origin;  ///< On the baseline, from the bottom left of the box.
    float size = 0;
    bool bold = false;
    std::optional<Color32> color;  ///< From a tag.
};

/// A text shaped, broken into lines and placed in a box, in canvas units. It does not depend on the screen.
class TextLayout {
public:
    /// Does only the work that the changes since the last call need. False if there were none.
    bool Update(std::string_view text, const TextStyle& style, Vec2 box);

    /// Goes up each time that the text is laid out.
    std::uint32_t Revision() const { return _revision; }

    Font& Typeface() const { return _style.font ? *_style.font : *Font::Default(); }

    /// Spaces are left out.
    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }

    std::size_t LineCount() const { return _lines.size(); }

    /// Of the block of lines.
    Vec2 Size() const;

    /// The style's size, or what that was shrunk to.
    int FittedSize() const { return _fittedSize; }

    /// Of the longest line at the style's size, were it not wrapped.
    float UnwrappedWidth() const;

private:
    enum class Role : std::uint8_t {
        Ink,
        Hyphen,  ///< A line may end after it.
        Space,
        TiedSpace,  ///< No line ends here.
        LineFeed,
    };

    /// A shaped glyph, measured at the style's size.
    struct Piece {
        GlyphId id = 0;
        Role role = Role::Ink;
        float size = 0;
        float advance = 0;
        Vec2 offset;
        bool bold = false;
        std::optional<Color32> color;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        std::size_t next = 0;  ///< The first piece of the line below.
        bool splitsWord = false;
        float width = 0;
        float baseline = 0;  ///< Down from the top of the block.
        float bottom = 0;
    };

    static Role RoleAt(std::string_view text, std::size_t byte);

    void Shape();
    void Shape(const MarkedRun& run);
    Line TakeLine(std::size_t first, float room) const;
    void BreakLines(int size);
    bool Fits() const;
    void Fit();
    void PlaceGlyphs();
    float Shrinkage() const;

    std::string _text;
    TextStyle _style;
    Vec2 _box;
    int _fittedSize = _style.size;
    std::uint32_t _revision = 0;
    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
};

}  // namespace pelmora
