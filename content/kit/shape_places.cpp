/*
 * Finds places on a shape's skin, by casting rays or by random draws over its area. Skin, Front
 * and Top end in Hit, which tries every triangle, and Draped casts one such ray for each vertex it
 * moves. Scatter draws from an AreaSampler instead. Nothing is kept between calls, so each query
 * pays for its full search.
 */
#include <limits>
#include <stdexcept>

#include "content/kit/shape.h"
#include "engine/maths/random.h"

namespace pelmora {
namespace {

/// The vertex at `weights` of the way along the two edges that leave a triangle's first corner.
Vertex Within(const Shape& shape, std::size_t firstIndex, Vec2 weights) {
    const Vertex& a = shape.Vertices()[shape.Indices()[firstIndex]];
    const Vertex& b = shape.Vertices()[shape.Indices()[firstIndex + 1]];
    const Vertex& c = shape.Vertices()[shape.Indices()[firstIndex + 2]];
    const auto blend = [&](auto member) {
        return a.*member * (1 - weights.x - weights.y) + b.*member * weights.x + c.*member * weights.y;
    };
    return {blend(&Vertex::position), Normalized(blend(&Vertex::normal)), blend(&Vertex::uv),
            blend(&Vertex::color)};
}

struct TriangleEdges {
    Vec3 corner;
    Vec3 first;
    Vec3 second;
};

TriangleEdges EdgesAt(const Shape& shape, std::size_t firstIndex) {
    const auto at = [&](std::size_t i) { return shape.Vertices()[shape.Indices()[firstIndex + i]].position; };
    return {at(0), at(1) - at(0), at(2) - at(0)};
}

/// Draws places evenly over a shape's area.
class AreaSampler {
public:
    AreaSampler(const Shape& shape, int seed) : _shape(shape), _random(seed) {
        for (std::size_t i = 0; i < shape.Indices().size(); i += 3) {
            const TriangleEdges edges = EdgesAt(shape, i);
            // The cross product gives twice the area, which cancels out because Next scales by the
            // same total. With running totals of 2 and 8, a draw of 0.5 looks for 4 and lands in
            // the second triangle.
            _areaUpTo.push_back((i ? _areaUpTo.back() : 0) + Length(Cross(edges.first, edges.second)));
        }
    }

    Vertex Next() {
        const auto triangle =
            std::lower_bound(_areaUpTo.begin(), _areaUpTo.end(), _random.Value() * _areaUpTo.back());
        // Two free weights cover a parallelogram. The half beyond the triangle is folded back, so
        // 0.7 and 0.6 become 0.3 and 0.4.
        const Vec2 weights{_random.Value(), _random.Value()};
        return Within(_shape, 3 * (triangle - _areaUpTo.begin()),
                      weights.x + weights.y > 1 ? 1.0f - weights : weights);
    }

private:
    const Shape& _shape;
    RandomStream _random;
    std::vector<float> _areaUpTo;
};

}  // namespace

std::optional<SurfacePoint> Shape::Hit(Vec3 origin, Vec3 direction) const {
    constexpr float Slack = 1e-3f;  // so that no ray slips between two triangles
    float nearest = std::numeric_limits<float>::max();
    std::optional<SurfacePoint> hit;
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        const auto [corner, first, second] = EdgesAt(*this, i);
        const Vec3 across = Cross(direction, second);
        const float facing = Dot(first, across);
        // Positive only where the triangle's front meets the ray, so back faces and edge-on
        // triangles are passed through. It also divides what follows.
        if (facing <= 0) continue;
        const float u = Dot(origin - corner, across) / facing;
        if (u < -Slack || u > 1 + Slack) continue;
        const Vec3 along = Cross(origin - corner, first);
        const float v = Dot(direction, along) / facing;
        const float distance = Dot(second, along) / facing;
        if (v < -Slack || u + v > 1 + Slack || distance < 0 || distance >= nearest) continue;
        nearest = distance;
        hit = {origin + direction * distance, Within(*this, i, {u, v}).normal};
    }
    return hit;
}

SurfacePoint Shape::Skin(Vec3 from, Vec3 direction) const {
    const Bounds box = Extent();
    const Vec3 outwards = Normalized(direction);
    // Starts beyond the whole box and looks back in, so the first hit is the outermost skin. The
    // ray does not stop at `from`, so Top also finds a surface below y = 0.
    const auto hit = Hit(from + outwards * (Length(box.Size()) + Distance(from, box.Center())), -outwards);
    if (!hit) throw std::invalid_argument("The shape has no skin in that direction");
    return *hit;
}

SurfacePoint Shape::Skin(float yaw, float pitch) const {
    return Skin(Extent().Center(), Euler(-pitch, yaw, 0) * Axis::Forward);
}

SurfacePoint Shape::Front(float x, float y) const {
    return Skin({x, y, 0}, Axis::Forward);
}

SurfacePoint Shape::Top(float x, float z) const {
    return Skin({x, 0, z}, Axis::Up);
}

std::vector<SurfacePoint> Shape::Scatter(int count, int seed, const Region& within) const {
    // Each place is the loneliest of a few candidates, which spreads them without a visible pattern.
    constexpr int Candidates = 8;
    if (within) return Clipped(within).Scatter(count, seed);
    // The sampler needs at least one triangle. A region that keeps nothing therefore gives no
    // places.
    if (_indices.empty()) return {};
    AreaSampler sampler(*this, seed);
    std::vector<SurfacePoint> places;
    for (int i = 0; i < count; ++i) {
        SurfacePoint best;
        // All candidates for the first place have the same boundless room, so the first one drawn
        // wins. A place depends only on those before it, so a larger `count` adds places after the
        // same earlier ones.
        float bestRoom = -1;
        for (int candidate = 0; candidate < Candidates; ++candidate) {
            const Vertex vertex = sampler.Next();
            float room = std::numeric_limits<float>::max();
            for (const SurfacePoint& place : places)
                room = std::min(room, SquaredLength(place.position - vertex.position));
            if (room > bestRoom) best = {vertex.position, vertex.normal};
            bestRoom = std::max(bestRoom, room);
        }
        places.push_back(best);
    }
    return places;
}

Shape Shape::Draped(const Shape& body, SurfacePoint point) const {
    const Quat facing = LookRotation(point.normal);
    const Bounds box = Extent();
    // The farthest the detail's box reaches from the origin. Rays start this high above the
    // tangent plane, so skin that rises higher is not met from outside.
    const float reach = Length(glm::max(glm::abs(box.min), glm::abs(box.max)));
    return Warped([&](Vec3 p) {
        const Vec3 flat = point.position + facing * Vec3(p.x, p.y, 0);
        const auto hit = body.Hit(flat + point.normal * reach, -point.normal);
        // Where the ray misses, the detail stays in the tangent plane. Height goes along the one
        // normal at `point`, not the normal at each hit.
        return (hit ? hit->position : flat) + point.normal * p.z;
    });
}

}  // namespace pelmora
