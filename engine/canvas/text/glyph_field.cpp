#include "engine/canvas/text/glyph_field.h"

#include <cmath>
#include <limits>

namespace pelmora {

namespace {

/// A value for each of a few texels that follow one another in a row, which the processor works on at once.
constexpr int RunLength = 4;
using Run = float __attribute__((vector_size(RunLength * sizeof(float))));

Run Min(Run a, Run b) {
    return a < b ? a : b;
}

Run Max(Run a, Run b) {
    return a > b ? a : b;
}

/// Gathers, edge by edge, how near each texel is to an outline and on which side. Texel centres lie at whole
/// coordinates.
class EdgeSurvey {
public:
    EdgeSurvey(Int2 size, float reach)
        : _size(size),
          _runsPerRow((size.x + RunLength - 1) / RunLength),
          _reach(reach),
          _squares(_runsPerRow * size.y, Run{} + Square(reach)),
          _crossings(size.x * size.y) {}

    void Add(Vec2 from, Vec2 to) {
        if (from == to) return;
        MeasureAround(from, to);
        CountCrossings(from, to);
    }

    std::vector<std::uint8_t> Depths(const FieldGrade& grade) const {
        std::vector<std::uint8_t> depths(_crossings.size());
        for (int y = 0; y < _size.y; ++y) {
            int winding = 0;
            for (int x = 0; x < _size.x; ++x) {
                winding += _crossings[y * _size.x + x];
                const float distance = std::sqrt(_squares[y * _runsPerRow + x / RunLength][x % RunLength]);
                const float depth = winding != 0 ? distance : -distance;
                depths[y * _size.x + x] = static_cast<std::uint8_t>(
                    std::lround(Clamp01((depth + grade.outside) / grade.Reach()) * 255));
            }
        }
        return depths;
    }

private:
    void MeasureAround(Vec2 from, Vec2 to) {
        const Int2 first = glm::max(Int2(glm::min(from, to) - _reach), 0);
        const Int2 last = glm::min(Int2(glm::max(from, to) + _reach), _size - 1);
        const Vec2 edge = to - from;
        const Vec2 toFraction = edge / SquaredLength(edge);
        for (int run = first.x / RunLength; run <= last.x / RunLength; ++run) {
            const Run offsetX = Run{0, 1, 2, 3} + (static_cast<float>(run * RunLength) - from.x);
            for (int y = first.y; y <= last.y; ++y) {
                const float offsetY = static_cast<float>(y) - from.y;
                const Run along = Min(Max(offsetX * toFraction.x + offsetY * toFraction.y, Run{}), Run{} + 1);
                const Run gapX = offsetX - edge.x * along;
                const Run gapY = offsetY - edge.y * along;
                Run& squares = _squares[y * _runsPerRow + run];
                squares = Min(squares, gapX * gapX + gapY * gapY);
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
    int _runsPerRow;
    float _reach;
    std::vector<Run> _squares;    ///< Of the distance to the nearest edge so far.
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
