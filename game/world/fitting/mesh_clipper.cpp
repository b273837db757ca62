/*
 * Cuts triangle meshes along straight lines on the ground, carrying normals, tangents, uvs and
 * colours to the new edges. Both entry points turn their region into half-planes and a surrounding
 * box, which `ClipByPlanes` hands to a single-use `Cut`. That classifies the source vertices in
 * world space, then drops, keeps or clips each triangle. World points only decide what stays: the
 * positions written out are in the source's space.
 */
#include "game/world/fitting/mesh_clipper.h"

#include <array>

namespace pelmora {

namespace {

constexpr float ShortestEdge = 1e-6f;

/// The ground points whose `Distance` is not negative.
struct HalfPlane {
    // Points into the kept side and has unit length, so `Distance` is a true distance. With normal
    // {1, 0} and offset 32, x = -30 gives 2 and stays, x = -33 gives -1 and goes.
    GroundPoint normal;
    float offset = 0;

    float Distance(GroundPoint point) const { return normal.Dot(point) + offset; }
};

struct ClipVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 tangent;
    Vec2 uv;
    Color color;
    // Mixed like the rest, so a new vertex can be tested against the next plane without being
    // transformed again.
    GroundPoint world;

    static ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
        const auto mix = [t](auto from, auto to) { return from + (to - from) * t; };
        return {.position = mix(a.position, b.position),
                .normal = Normalized(mix(a.normal, b.normal)),
                .tangent = mix(a.tangent, b.tangent),
                .uv = mix(a.uv, b.uv),
                .color = pelmora::Lerp(a.color, b.color, t),
                .world = mix(a.world, b.world)};
    }
};

/// One Sutherland-Hodgman step.
void ClipHalfPlane(const std::vector<ClipVertex>& input, std::vector<ClipVertex>& output, HalfPlane plane) {
    output.clear();
    if (input.empty()) return;
    const ClipVertex* previous = &input.back();
    float before = plane.Distance(previous->world);
    for (const ClipVertex& current : input) {
        const float now = plane.Distance(current.world);
        // The signs differ, so the divisor can't be zero and the fraction lies from 0 to 1. With 3
        // before and -1 now, the new vertex stands 3 / 4 = 0.75 of the way. It goes in ahead of
        // the current corner, which keeps the outline in order.
        if ((now < 0) != (before < 0))
            output.push_back(ClipVertex::Lerp(*previous, current, before / (before - now)));
        if (now >= 0) output.push_back(current);
        previous = &current;
        before = now;
    }
}

/// The work of one cut. `box` surrounds the region, and only serves to drop triangles early.
class Cut {
public:
    Cut(const MeshData& source, const Mat4& localToWorld, std::span<const HalfPlane> planes,
        const GroundBounds& box)
        : _source(source), _planes(planes) {
        _corners.reserve(source.positions.size());
        _result.positions.reserve(source.positions.size());
        for (const Vec3 position : source.positions)
            _corners.push_back(Classify(TransformPoint(localToWorld, position), box));
    }

    // Moves the result out, so a `Cut` runs once. A submesh that loses all its triangles stays as
    // an empty list, so the others keep their index. Each index list must hold whole triangles, as
    // three are read at a time.
    MeshData Run() && {
        for (const Indices& from : _source.submeshes) {
            Indices& to = _result.submeshes.emplace_back();
            to.reserve(from.size());
            for (std::size_t i = 0; i < from.size(); i += 3)
                AddTriangle({from[i], from[i + 1], from[i + 2]}, to);
        }
        return std::move(_result);
    }

private:
    using Indices = std::vector<std::uint32_t>;
    static constexpr std::uint32_t Unwritten = ~0u;

    /// What is known of a source vertex.
    struct Corner {
        GroundPoint world;
        int beyond = 0;  ///< One bit for each side of the box that it is past.
        bool inside = false;
        std::uint32_t written = Unwritten;
    };

    // The comparisons with the box are strict: a point on its edge is past no side, in keeping
    // with a region that includes its boundary. A point past both minX and minZ gets 1 | 4 = 5.
    Corner Classify(Vec3 position, const GroundBounds& box) const {
        const GroundPoint p{position.x, position.z};
        return {
            .world = p,
            .beyond =
                (p.x < box.minX) | (p.x > box.maxX) << 1 | (p.z < box.minZ) << 2 | (p.z > box.maxZ) << 3,
            .inside = std::ranges::all_of(_planes, [p](HalfPlane plane) { return plane.Distance(p) >= 0; })};
    }

    void AddTriangle(std::array<std::uint32_t, 3> triangle, Indices& indices) {
        const auto [a, b, c] = triangle;
        // Dropped only if all three are past the same side. Corners with bits 1, 4 and 5 give 0
        // and go on, since such a triangle may still reach across a corner of the box.
        if (_corners[a].beyond & _corners[b].beyond & _corners[c].beyond) return;
        // Enough because the region is convex: three corners inside mean that the whole triangle
        // is.
        if (_corners[a].inside && _corners[b].inside && _corners[c].inside) {
            for (const std::uint32_t index : triangle) indices.push_back(Keep(index));
            return;
        }
        _polygon = {Vertex(a), Vertex(b), Vertex(c)};
        for (const HalfPlane plane : _planes) {
            ClipHalfPlane(_polygon, _scratch, plane);
            _polygon.swap(_scratch);
            if (_polygon.size() < 3) return;
        }
        AddFan(indices);
    }

    // Relies on `Emit` appending: the corners get consecutive indices, so `last - 1` is the
    // previous one. Four corners written from 10 give 10, 11, 12 and 10, 12, 13. A fan will do,
    // since a triangle cut by half-planes stays convex.
    void AddFan(Indices& indices) {
        const std::uint32_t first = Emit(_polygon[0]);
        Emit(_polygon[1]);
        for (std::size_t k = 2; k < _polygon.size(); ++k) {
            const std::uint32_t last = Emit(_polygon[k]);
            indices.insert(indices.end(), {first, last - 1, last});
        }
    }

    ClipVertex Vertex(std::uint32_t index) const {
        const auto at = [index]<class T>(const std::vector<T>& channel) {
            return channel.empty() ? T{} : channel[index];
        };
        return {_source.positions[index], at(_source.normals), at(_source.tangents),
                at(_source.uvs),          at(_source.colors),  _corners[index].world};
    }

    // Goes by the source's channels, so each one in the result is either empty or as long as the
    // positions. The defaults that `Vertex` fills in for a missing channel end here.
    std::uint32_t Emit(const ClipVertex& vertex) {
        _result.positions.push_back(vertex.position);
        if (!_source.normals.empty()) _result.normals.push_back(vertex.normal);
        if (!_source.tangents.empty()) _result.tangents.push_back(vertex.tangent);
        if (!_source.uvs.empty()) _result.uvs.push_back(vertex.uv);
        if (!_source.colors.empty()) _result.colors.push_back(vertex.color);
        return static_cast<std::uint32_t>(_result.positions.size() - 1);
    }

    /// Uncut triangles go on sharing their vertices.
    std::uint32_t Keep(std::uint32_t index) {
        std::uint32_t& written = _corners[index].written;
        if (written == Unwritten) written = Emit(Vertex(index));
        return written;
    }

    const MeshData& _source;
    std::span<const HalfPlane> _planes;
    std::vector<Corner> _corners;
    std::vector<ClipVertex> _polygon;
    std::vector<ClipVertex> _scratch;
    MeshData _result;
};

Ref<Mesh> ClipByPlanes(const Ref<Mesh>& source, const Mat4& localToWorld, std::span<const HalfPlane> planes,
                       const GroundBounds& box, const char* suffix) {
    if (!source || !source->readable) return nullptr;
    MeshData data = Cut(source->Data(), localToWorld, planes, box).Run();
    return data.TriangleCount() == 0 ? nullptr : Mesh::Create(source->Name() + suffix, std::move(data));
}

}  // namespace

Ref<Mesh> MeshClipper::Clip(const Ref<Mesh>& source, const Mat4& localToWorld,
                            const GroundBounds& rectangle) {
    const HalfPlane planes[] = {{{1, 0}, -rectangle.minX},
                                {{-1, 0}, rectangle.maxX},
                                {{0, 1}, -rectangle.minZ},
                                {{0, -1}, rectangle.maxZ}};
    return ClipByPlanes(source, localToWorld, planes, rectangle, "_zone");
}

Ref<Mesh> MeshClipper::ClipConvex(const Ref<Mesh>& source, const Mat4& localToWorld,
                                  std::span<const GroundPoint> polygon) {
    if (polygon.size() < 3) return nullptr;
    std::vector<HalfPlane> planes;
    GroundBounds box{polygon[0].x, polygon[0].x, polygon[0].z, polygon[0].z};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const GroundPoint point = polygon[i];
        box = {std::min(box.minX, point.x), std::max(box.maxX, point.x), std::min(box.minZ, point.z),
               std::max(box.maxZ, point.z)};
        const GroundPoint edge = polygon[(i + 1) % polygon.size()] - point;
        // A repeated point gives an edge without direction, and dividing by its length would spoil
        // the plane.
        if (edge.Length() < ShortestEdge) continue;
        // The edge turned a quarter to the left, which is inwards only on a counter-clockwise
        // outline. From (0, 2) to (4, 2) the normal is {0, 1} and the offset -2, so z = 5 lies 3
        // inside.
        const GroundPoint left = GroundPoint{-edge.z, edge.x} / edge.Length();
        planes.push_back({left, -left.Dot(point)});
    }
    return ClipByPlanes(source, localToWorld, planes, box, "_ile");
}

}  // namespace pelmora
