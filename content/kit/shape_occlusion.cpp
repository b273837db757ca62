#include <array>

#include "content/kit/shape.h"

namespace pelmora {
namespace {

constexpr int CellsAcross = 48;
constexpr int RayCount = 40;
constexpr float ShallowestRay = 0.25f;  ///< Cosine. Flatter rays would graze the cells of their own surface.
constexpr float ClearanceCells = 1.3f;
constexpr Color DeepestShade{0.36f, 0.33f, 0.46f};

/// Evenly spread over the sphere, along a golden spiral.
std::array<Vec3, RayCount> RayDirections() {
    constexpr float GoldenAngle = 137.50776f;
    std::array<Vec3, RayCount> directions;
    for (int i = 0; i < RayCount; ++i) {
        const float y = 1 - (2 * i + 1.0f) / RayCount;
        directions[i] = Curves::Around(GoldenAngle * i, std::sqrt(1 - y * y), y);
    }
    return directions;
}

/// A coarse grid of the cells that a shape's skin passes through: rays cross it far faster than triangles.
class SkinGrid {
public:
    SkinGrid(const Shape& shape, const Occlusion& occlusion)
        : _steps(std::max(2, static_cast<int>(occlusion.reach * CellsAcross))), _cells(Side * Side * Side) {
        const Bounds box = shape.Extent();
        _origin = box.min;
        _cellsPerMetre = CellsAcross / std::max({box.Size().x, box.Size().y, box.Size().z, NegligibleLength});
        _floor = occlusion.ground ? ToCells({}).y : -1e9f;
        const auto corner = [&](std::size_t i) {
            return ToCells(shape.Vertices()[shape.Indices()[i]].position);
        };
        for (std::size_t i = 0; i < shape.Indices().size(); i += 3)
            Mark(corner(i), corner(i + 1), corner(i + 2));
    }

    /// How much of a vertex's sky is hidden, 0..1. What is near counts for more.
    float Hidden(const Vertex& vertex) const {
        const Vec3 start = ToCells(vertex.position) + vertex.normal * ClearanceCells;
        float hidden = 0, total = 0;
        for (const Vec3 direction : _directions) {
            const float weight = Dot(direction, vertex.normal);
            if (weight < ShallowestRay) continue;
            hidden += weight * Blocked(start, direction);
            total += weight;
        }
        return total > 0 ? hidden / total : 0;
    }

private:
    static constexpr int Side = CellsAcross + 1;

    Vec3 ToCells(Vec3 position) const { return (position - _origin) * _cellsPerMetre + 0.5f; }
    static int IndexOf(Vec3 p) {
        return (static_cast<int>(p.z) * Side + static_cast<int>(p.y)) * Side + static_cast<int>(p.x);
    }

    /// Sweeps lines from the shortest side to the far corner, so that a long thin triangle takes few samples.
    void Mark(Vec3 a, Vec3 b, Vec3 c) {
        if (SquaredLength(a - c) < SquaredLength(a - b)) std::swap(b, c);
        if (SquaredLength(b - c) < SquaredLength(a - b)) std::swap(a, c);
        const int across = 1 + static_cast<int>(Distance(a, b));
        const int along = 1 + static_cast<int>(std::max(Distance(a, c), Distance(b, c)));
        for (int i = 0; i <= across; ++i) {
            Vec3 p = Lerp(a, b, float(i) / across);
            const Vec3 step = (c - p) / float(along);
            for (int j = 0; j <= along; ++j, p += step) _cells[IndexOf(p)] = 1;
        }
    }

    float Blocked(Vec3 p, Vec3 direction) const {
        for (int step = 0; step < _steps; ++step) {
            p += direction;
            const bool inGrid = std::min({p.x, p.y, p.z}) >= 0 && std::max({p.x, p.y, p.z}) < Side;
            if (p.y < _floor || (inGrid && _cells[IndexOf(p)])) return 1 - Square(float(step) / _steps);
        }
        return 0;
    }

    std::array<Vec3, RayCount> _directions = RayDirections();
    int _steps;
    std::vector<std::uint8_t> _cells;
    Vec3 _origin;
    float _cellsPerMetre;
    float _floor;
};

}  // namespace

Shape Shape::Occluded(Occlusion occlusion) const {
    return OccludedBy({}, occlusion);
}

Shape Shape::OccludedBy(const Shape& surroundings, Occlusion occlusion) const {
    const SkinGrid grid(*this + surroundings, occlusion);
    const std::vector<std::uint32_t> welded = WeldedIndices();
    std::vector<float> hidden(_vertices.size(), -1);
    for (const std::uint32_t vertex : welded) {
        if (hidden[vertex] < 0) hidden[vertex] = grid.Hidden(_vertices[vertex]);
    }

    // Each vertex takes the mean of the triangles around it, which hides the grid's steps.
    std::vector<Vec2> sumAndCount(_vertices.size());
    for (std::size_t i = 0; i < welded.size(); i += 3) {
        const float mean = (hidden[welded[i]] + hidden[welded[i + 1]] + hidden[welded[i + 2]]) / 3;
        for (std::size_t corner = i; corner < i + 3; ++corner) sumAndCount[welded[corner]] += Vec2(mean, 1);
    }

    Shape shape = *this;
    for (std::size_t corner = 0; corner < welded.size(); ++corner) {
        const Vec2 around = sumAndCount[welded[corner]];
        const Color shade = Lerp(Colors::White, DeepestShade, occlusion.strength * around.x / around.y);
        const Vertex& plain = _vertices[_indices[corner]];
        shape._vertices[_indices[corner]].color = Lerp(plain.color * shade, plain.color, plain.glow);
    }
    return shape;
}

}  // namespace pelmora
