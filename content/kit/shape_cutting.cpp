/*
 * Splits triangles finer, or cuts them off along a region's border. Both operations copy the
 * vertex list, write a new index list, and add vertices only through an EdgeSplitter that appends
 * to the copy. Original vertices thus keep their numbers while the work runs, so the old indices
 * stay usable.
 */
#include <array>
#include <unordered_map>

#include "content/kit/shape.h"

namespace pelmora {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t),
            Normalized(Lerp(a.normal, b.normal, t)),
            Lerp(a.uv, b.uv, t),
            Lerp(a.color, b.color, t),
            Lerp(a.gloss, b.gloss, t),
            Lerp(a.glow, b.glow, t)};
}

/// Adds vertices on edges, once an edge, so that the triangles on both its sides stay joined.
class EdgeSplitter {
public:
    explicit EdgeSplitter(std::vector<Vertex>& vertices) : _vertices(vertices) {}

    template <class Choose>
    std::uint32_t Split(std::uint32_t a, std::uint32_t b, const Choose& choose) {
        // The two triangles on an edge name it in opposite orders. Sorting gives them one key, and
        // `choose` one direction to work in.
        if (a > b) std::swap(a, b);
        const auto [entry, isNew] = _made.try_emplace(std::uint64_t{a} << 32 | b, _vertices.size());
        if (isNew) _vertices.push_back(choose(_vertices[a], _vertices[b]));
        return entry->second;
    }

private:
    std::vector<Vertex>& _vertices;
    std::unordered_map<std::uint64_t, std::uint32_t> _made;
};

/// Where an edge crosses a region's border. It searches, since a region need not be linear along the edge.
Vertex Crossing(const Vertex& a, const Vertex& b, const Region& region) {
    // The ends must lie on opposite sides of the border. Halving narrows the search to a sixteenth
    // of the edge, and a straight line between the last two depths does the rest: depths of -1 and
    // 3 that change evenly leave 0.1875 and 0.25, and the answer 0.25.
    constexpr int Halvings = 4;
    float low = 0, high = 1;
    float atLow = region(a), atHigh = region(b);
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (low + high) / 2;
        const float depth = region(Between(a, b, middle));
        const bool likeLow = (depth < 0) == (atLow < 0);
        (likeLow ? low : high) = middle;
        (likeLow ? atLow : atHigh) = depth;
    }
    return Between(a, b, Lerp(low, high, InverseLerp(atLow, atHigh, 0)));
}

}  // namespace

Shape Shape::Subdivided(float longestEdge) const {
    Shape shape;
    shape._vertices = _vertices;
    EdgeSplitter edges(shape._vertices);
    const auto midpoint = [](const Vertex& a, const Vertex& b) { return Between(a, b, 0.5f); };
    // Looks vertices up by index each time, since a split can move the list in memory.
    const auto length = [&](std::uint32_t a, std::uint32_t b) {
        return Distance(shape._vertices[a].position, shape._vertices[b].position);
    };

    std::vector<Triangle> pending;
    for (std::size_t i = 0; i < _indices.size(); i += 3)
        pending.push_back({_indices[i], _indices[i + 1], _indices[i + 2]});
    while (!pending.empty()) {
        const auto [a, b, c] = pending.back();
        pending.pop_back();
        // Turns the corners, which keeps the winding, until a-b is a longest side. Only sides over
        // the limit are split, so both triangles on an edge split it or neither does. The limit
        // must be above 0 for the loop to be sure to end.
        if (length(a, b) < std::max(length(b, c), length(c, a))) {
            pending.push_back({b, c, a});
        } else if (length(a, b) > longestEdge) {
            const std::uint32_t middle = edges.Split(a, b, midpoint);
            pending.insert(pending.end(), {{a, middle, c}, {middle, b, c}});
        } else {
            shape._indices.insert(shape._indices.end(), {a, b, c});
        }
    }
    return shape;
}

Shape Shape::Clipped(const Region& keep) const {
    Shape shape;
    shape._vertices = _vertices;
    EdgeSplitter edges(shape._vertices);
    const auto crossing = [&](const Vertex& a, const Vertex& b) { return Crossing(a, b, keep); };
    std::vector<bool> kept;
    for (const Vertex& vertex : _vertices) kept.push_back(keep(vertex) < 0);

    for (std::size_t first = 0; first < _indices.size(); first += 3) {
        // Holds kept corners and crossings, in order round the triangle. If corners 0 and 1 are
        // kept, these are 0, 1, the crossing on 1-2 and the one on 2-0, which the fan below makes
        // into two triangles.
        std::array<std::uint32_t, 4> corners{};
        std::size_t count = 0;
        for (std::size_t side = 0; side < 3; ++side) {
            const std::uint32_t from = _indices[first + side];
            const std::uint32_t to = _indices[first + (side + 1) % 3];
            if (kept[from]) corners[count++] = from;
            if (kept[from] != kept[to]) corners[count++] = edges.Split(from, to, crossing);
        }
        for (std::size_t i = 2; i < count; ++i) {
            shape._indices.insert(shape._indices.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }
    shape.DropUnusedVertices();
    return shape;
}

}  // namespace pelmora
