#include "engine/canvas/text/glyph_field.h"

#include <limits>

namespace pelmora {

namespace {

/// Gathers, edge by edge, how near each texel is to an outline and on which side. Texel centres lie at whole
/// coordinates.
class EdgeSurvey {
public:
    EdgeSurvey(Int2 size, float reach)
        : _size(size), _reach(reach), _squares(size.x * size.y, Square(reach)), _crossings(size.x * size.y) {}

    void Add(Vec2 from, Vec2 to) {
        if (from == to) return;
        MeasureAround(from, to);
        CountCrossings(from, to);
    }

    std::vector<std::uint8_t> Depths(const FieldGrade& grade) const {
        std::vector<std::uint8_t> depths(_squares.size());
        int winding = 0;  // outlines are closed, so it is back at zero by the end of each row
        for (std::size_t i = 0; i < depths.size(); ++i) {
            winding += _crossings[i];
            const float depth = winding != 0 ? std::sqrt(_squares[i]) : -std::sqrt(_squares[i]);
            depths[i] =
                static_cast<std::uint8_t>(Clamp01((depth + grade.outside) / grade.Reach()) * 255 + 0.5f);
        }
        return depths;
    }

private:
    void MeasureAround(Vec2 from, Vec2 to) {
        const Int2 first = glm::max(Int2(glm::min(from, to) - _reach), 0);
        const Int2 last = glm::min(Int2(glm::max(from, to) + _reach), _size - 1);
        const Vec2 edge = to - from;
        const Vec2 toFraction = edge / SquaredLength(edge);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 offset = Vec2(x, y) - from;
                float& square = _squares[y * _size.x + x];
                square = std::min(square, SquaredLength(offset - edge * Clamp01(Dot(offset, toFraction))));
            }
        }
    }

    void CountCrossings(Vec2 from, Vec2 to) {
        for (auto y = static_cast<int>(std::ceil(std::min(from.y, to.y))); y < std::max(from.y, to.y); ++y) {
            const auto x = static_cast<int>(std::ceil(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y))));
            _crossings[y * _size.x + x] += to.y > from.y ? 1 : -1;
        }
    }

    Int2 _size;
    float _reach;
    std::vector<float> _squares;  ///< Of the distance to the nearest edge so far.
    std::vector<int> _crossings;  ///< Edges going up, less those going down, just left of each texel.
};

}  // namespace

GlyphField MakeGlyphField(const Font& font, GlyphId glyph, const FieldGrade& grade) {
    const std::vector<Font::Contour> contours = font.Outline(glyph, grade.texelsPerEm);
    if (contours.empty()) return {};

    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Font::Contour& contour : contours) {
        for (const Vec2 point : contour) {
            low = glm::min(low, point * grade.texelsPerEm);
            high = glm::max(high, point * grade.texelsPerEm);
        }
    }
    const Int2 corner(glm::floor(low - grade.outside));
    const Int2 size = Int2(glm::ceil(high + grade.outside)) - corner;

    const auto toTexels = [&](Vec2 point) { return point * grade.texelsPerEm - Vec2(corner) - 0.5f; };
    EdgeSurvey survey(size, std::max(grade.outside, grade.inside));
    for (const Font::Contour& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i)
            survey.Add(toTexels(contour[i]), toTexels(contour[(i + 1) % contour.size()]));
    }
    return {corner, size, survey.Depths(grade)};
}

}  // namespace pelmora
