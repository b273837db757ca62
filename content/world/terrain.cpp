/*
 * Computes the island's ground heights and paints its paths and shores, both from the same tracks:
 * lines with a width at each point. The signed distance to a track's edge shapes the water beds,
 * while widened copies of its widths become brush strokes. The square edge at `IslandGrid::Half`
 * divides two rules of height, beds and relief inside, hills outside; both come to 0 there, so
 * that the ground joins.
 */
#include "content/world/terrain.h"

#include "content/kit/painting.h"
#include "engine/maths/random.h"

namespace pelmora {
namespace {

constexpr int StepsPerBend = 5;
constexpr float WadingDepth = 0.24f;
constexpr float LevelBorder = 2.5f;  ///< Metres over which the ground flattens towards the island's edge.

// The larger coordinate, since the island is a square: (10, -32) gives 32, like the rest of its
// edge.
float Outward(Vec2 point) {
    return std::max(std::abs(point.x), std::abs(point.y));
}

/// The bed passes through the surface's level exactly at the waterline.
float BedHeight(const Watercourse& water, Vec2 point) {
    // Beyond this box the track is at least `bank` away, where the ramp below gives 0 anyway; the
    // test spares the walk over its segments.
    const Rect extent = water.track.Extent();
    if (!Rect{extent.min - water.bank, extent.max + water.bank}.Contains(point)) return 0;
    // Doubled because the ramp is half way at the waterline: a level of -0.16 with a bank of 0.8
    // gives 0 from 0.8 m outside, -0.16 at the edge and -0.32 from 0.8 m inside.
    return 2 * water.level * SmoothRamp(water.bank, -water.bank, water.track.Distance(point));
}

float HillShare(Vec2 point) {
    constexpr float Foot = 46, Crest = 130, HillSize = 60;
    const float rolling = Noise(point.x / HillSize + 7.3f, point.y / HillSize + 2.6f);
    return SmoothRamp(Foot, Crest, Outward(point)) * 1.6f * rolling;
}

}  // namespace

Track::Track(const Outline& through, const Varying& width) : _line(Curves::Smooth(through, StepsPerBend)) {
    for (std::size_t i = 0; i < _line.size(); ++i) _widths.push_back(width.At(float(i) / (_line.size() - 1)));
    Measure();
}

Track Track::Drawn(Outline line, std::vector<float> widths) {
    Track track;
    track._line = std::move(line);
    track._widths = std::move(widths);
    // Must come last: it reads the line and a width for each of its points.
    track.Measure();
    return track;
}

void Track::Measure() {
    _extent = {_line.at(0), _line.at(0)};
    for (std::size_t i = 0; i < _line.size(); ++i) {
        _extent = {glm::min(_extent.min, _line[i] - _widths[i] / 2),
                   glm::max(_extent.max, _line[i] + _widths[i] / 2)};
    }
}

float Track::Distance(Vec2 point) const {
    float nearest = INFINITY;
    for (std::size_t i = 0; i + 1 < _line.size(); ++i) {
        const Vec2 along = _line[i + 1] - _line[i], offset = point - _line[i];
        // The share of the segment at which the point lies abreast: 1 m along a 4 m segment is 4 /
        // 16 = 0.25. Widths of 2 and 4 give 2.5 there, so a point 3 m off the line is 1.75 m from
        // the edge.
        const float t = InverseLerp(0, SquaredLength(along), Dot(offset, along));
        nearest = std::min(nearest, Length(offset - along * t) - Lerp(_widths[i], _widths[i + 1], t) / 2);
    }
    return nearest;
}

Varying Track::Widened(float margin) const {
    std::vector<float> widths = _widths;
    // A negative margin may use up a narrow track: 1 m with a margin of -0.6 would be -0.2, and
    // becomes 0.
    for (float& width : widths) width = std::max(0.0f, width + 2 * margin);
    return Varying(std::move(widths));
}

float Terrain::Height(Vec2 point) const {
    if (Outward(point) >= IslandGrid::Half) return hills * HillShare(point);
    float bed = 0;
    // Where beds overlap the deepest counts, not their sum.
    for (const Watercourse& water : waters) bed = std::min(bed, BedHeight(water, point));
    // Flat for the last 0.5 m before the edge, to meet the level ground outside.
    const float inland = SmoothRamp(0.5f, LevelBorder, IslandGrid::Half - Outward(point));
    return (bed + (relief ? relief(point) : 0)) * inland;
}

// Crossings come first, so they also override relief. Elsewhere feet sink to -0.24 at most, though
// a bed may lie at -0.32.
float Terrain::WalkingHeight(Vec2 point) const {
    for (const Rect& crossing : crossings) {
        if (crossing.Contains(point)) return 0;
    }
    return std::max(Height(point), -WadingDepth);
}

float Terrain::DistanceToPath(Vec2 point) const {
    float nearest = INFINITY;
    for (const Track& path : paths) nearest = std::min(nearest, path.Distance(point));
    return nearest;
}

float Terrain::DistanceToWater(Vec2 point) const {
    float nearest = INFINITY;
    for (const Watercourse& water : waters) nearest = std::min(nearest, water.track.Distance(point));
    return nearest;
}

void PaintPaths(Painting& ground, const Terrain& terrain, const PathColors& colors,
                std::span<const VergeFade> fades) {
    // Coat by coat, so that paths merge where they meet; the verge first.
    const std::pair<float, Brush> coats[] = {
        {0.55f, {colors.verge, 0.9f, 2 * colors.ragged, 1.3f}},
        {0.09f, {colors.edge, 0.05f, colors.ragged, 0.8f}},
        {0, {colors.fill, 0.14f, colors.ragged, 0.8f}},
        {-0.6f, {colors.middle, 0.6f, 1.5f * colors.ragged, 1.1f}},
    };
    const auto paint = [&](const std::pair<float, Brush>& coat) {
        for (const Track& path : terrain.paths)
            ground.Stroke(path.Line(), path.Widened(coat.first), coat.second);
    };
    // The verge and the rim beside it fade out alike: a rim carried on alone would stop on the edge.
    for (std::size_t coat = 0; coat < std::size(coats); ++coat) {
        if (coat > 1 || fades.empty()) {
            paint(coats[coat]);
            continue;
        }
        // Copied anew for each coat, before its strokes: the rim's copy already holds the faded
        // verge, so fading the rim does not bring the verge back.
        const Painting bare = ground;
        paint(coats[coat]);
        for (const VergeFade& fade : fades) {
            ground.Fill(fade.area, [&](Vec2 point, Color color) {
                const float shown = fade.shown(point);
                return shown < 1 ? Lerp(bare.At(point), color, std::max(shown, 0.0f)) : color;
            });
        }
    }
}

void PaintShores(Painting& ground, const Terrain& terrain, Color dry, Color wet) {
    for (const Watercourse& water : terrain.waters)
        ground.Stroke(water.track.Line(), water.track.Widened(0.8f * water.bank), {dry, 0.1f, 0.2f, 0.9f});
    // A second pass, so that one stream's dry sand does not cover another's wet rim where they
    // meet.
    for (const Watercourse& water : terrain.waters)
        ground.Stroke(water.track.Line(), water.track.Widened(0.15f), {wet, 0.3f});
}

}  // namespace pelmora
