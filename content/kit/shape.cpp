/*
 * Edits triangle meshes by value: each operation returns a changed copy, so calls can be chained
 * and the original reused. Moves and turns go through `Changed` or `Transformed`, which carry the
 * normals along, while free deformations go through `Warped`, which computes them anew. Hard edges
 * are encoded in the normals themselves: corners at one position are smoothed together only if
 * their normals already agree. `Smooth` and `Faceted` work by setting the normals before that
 * comparison. `ToMesh` comes last and packs the vertices for drawing.
 */
#include "content/kit/shape.h"

#include <limits>

#include <meshoptimizer.h>

#include "engine/maths/random.h"

namespace pelmora {
namespace {

// Glow is stored inverted, so an alpha of 1 means no glow.
float AlphaOf(const Vertex& vertex, VertexAlpha meaning) {
    if (meaning == VertexAlpha::Gloss) return vertex.gloss;
    return meaning == VertexAlpha::Glow ? 1 - vertex.glow : vertex.color.a;
}

}  // namespace

Shape::Shape(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    // Only the first normal is looked at, so the caller must give normals for all vertices or for
    // none.
    if (!_vertices.empty() && _vertices.front().normal == Vec3(0)) ComputeNormals();
}

Bounds Shape::Extent() const {
    if (_vertices.empty()) return {};
    Bounds bounds{_vertices.front().position, _vertices.front().position};
    for (const Vertex& vertex : _vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

Shape& Shape::operator+=(const Shape& other) {
    // Appending to itself goes through a copy, since inserting a vector's own range and growing
    // the indices while walking them would both be invalid.
    if (&other == this) return *this += Shape(other);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    // After 24 existing vertices, the other shape's index 3 becomes 27.
    for (const std::uint32_t index : other._indices) _indices.push_back(first + index);
    return *this;
}

// Gives, corner for corner, indices in which vertices with equal position and normal share one
// number, even if uv or colour differ. Hard edges stay apart because their normals differ.
std::vector<std::uint32_t> Shape::WeldedIndices() const {
    if (_indices.empty()) return {};
    // Bytes are compared, and adding zero makes -0 the same as +0.
    std::vector<std::pair<Vec3, Vec3>> keys;
    keys.reserve(_vertices.size());
    for (const Vertex& vertex : _vertices) keys.emplace_back(vertex.position + 0.0f, vertex.normal + 0.0f);
    std::vector<std::uint32_t> welded(_indices.size());
    meshopt_generateShadowIndexBuffer(welded.data(), _indices.data(), _indices.size(), keys.data(),
                                      keys.size(), sizeof keys[0], sizeof keys[0]);
    return welded;
}

// Welds by the old normals first, so they must still be in place when this is called after a
// deformation. That keeps a uv seam smooth and a box's edges hard.
void Shape::ComputeNormals() {
    MeshData welded{.submeshes = {WeldedIndices()}};
    for (const Vertex& vertex : _vertices) welded.positions.push_back(vertex.position);
    welded.ComputeNormals();
    for (std::size_t corner = 0; corner < _indices.size(); ++corner) {
        // Copied corner by corner, because the welded mesh has useful normals only at the vertices
        // its indices refer to.
        _vertices[_indices[corner]].normal = welded.normals[welded.submeshes[0][corner]];
    }
}

void Shape::ReverseWinding() {
    for (std::size_t i = 0; i < _indices.size(); i += 3) std::swap(_indices[i + 1], _indices[i + 2]);
}

void Shape::DropUnusedVertices() {
    if (_indices.empty()) return _vertices.clear();
    // Also reorders the vertices by first use and rewrites the indices to match, so numbers kept
    // from before are no longer valid.
    _vertices.resize(meshopt_optimizeVertexFetch(_vertices.data(), _indices.data(), _indices.size(),
                                                 _vertices.data(), _vertices.size(), sizeof(Vertex)));
}

Shape Shape::Moved(Vec3 offset) const {
    return Changed([&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(Quat rotation) const {
    return Transformed(PoseMatrix({}, rotation));
}

Shape Shape::Turned(float x, float y, float z) const {
    return Turned(Euler(x, y, z));
}

Shape Shape::Scaled(Vec3 factors) const {
    return Transformed(PoseMatrix({}, {}, factors));
}

Shape Shape::Transformed(const Mat4& matrix) const {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const bool mirrors = Mirrors(matrix);
    // Normals go through the cofactor matrix, which stays right under uneven scaling and needs no
    // division by the determinant. Scaled by 2 along x, the normal (0.71, 0.71, 0) becomes (0.45,
    // 0.89, 0).
    const Vec3 cofactors[] = {Cross(y, z), Cross(z, x), Cross(x, y)};
    Shape shape = Changed([&](Vertex& vertex) {
        // A mirroring matrix has a negative determinant, which flips the cofactors' result;
        // negating the normal first cancels that.
        const Vec3 old = mirrors ? -vertex.normal : vertex.normal;
        const Vec3 normal = cofactors[0] * old.x + cofactors[1] * old.y + cofactors[2] * old.z;
        vertex.position = TransformPoint(matrix, vertex.position);
        // A scale of zero can wipe a normal out; it then keeps its old direction rather than being
        // divided by zero.
        if (SquaredLength(normal) > 0) vertex.normal = normal / Length(normal);
    });
    // Mirroring turns each triangle's winding round, and without this the faces would point
    // inwards.
    if (mirrors) shape.ReverseWinding();
    return shape;
}

Shape Shape::Grounded() const {
    return Moved(0, -Extent().min.y, 0);
}

Shape Shape::On(SurfacePoint point) const {
    return Transformed(PoseMatrix(point.position, FromToRotation(Axis::Up, point.normal)));
}

// Here the normal is the direction to look in, where `On` takes it as up.
Shape Shape::Against(SurfacePoint point) const {
    return Transformed(PoseMatrix(point.position, LookRotation(point.normal)));
}

Shape Shape::Paired() const {
    return *this + Scaled({-1, 1, 1});
}

Shape Shape::Ring(int count) const {
    Shape ring;
    // Turns about the y axis, so the shape must already be moved away from it, or the copies fall
    // on each other.
    for (int i = 0; i < count; ++i) ring += Turned(Yaw(360.0f * i / count));
    return ring;
}

Shape Shape::Row(int count, Vec3 step) const {
    Shape row;
    // Centred on the shape's own place: three copies stand at -1, 0 and 1 steps, four at -1.5 to
    // 1.5.
    for (int i = 0; i < count; ++i) row += Moved(step * (i - (count - 1) / 2.0f));
    return row;
}

Shape Shape::TwoSided() const {
    return *this + InsideOut();
}

Shape Shape::InsideOut() const {
    Shape shape = Changed([](Vertex& vertex) { vertex.normal = -vertex.normal; });
    shape.ReverseWinding();
    return shape;
}

// `move` sees only the position, so vertices that share a place stay together and no seam opens.
Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
    Shape shape = Changed([&](Vertex& vertex) { vertex.position = move(vertex.position); });
    shape.ComputeNormals();
    return shape;
}

Shape Shape::Bent(float degrees) const {
    const float top = Extent().max.y;
    if (degrees == 0 || top <= 0) return *this;
    // The radius at which the height `top` spans the angle as an arc, so the line up the y axis
    // keeps its length. With a top of 1 and 90 degrees, the radius is 0.64 and the tip lands at y
    // 0.64, z 0.64. What lies below y 0 stays put.
    const float radius = top / Radians(degrees);
    return Warped([=](Vec3 p) {
        if (p.y <= 0) return p;
        const float angle = p.y / radius;
        return Vec3(p.x, (radius - p.z) * std::sin(angle), radius - (radius - p.z) * std::cos(angle));
    });
}

Shape Shape::Twisted(float degrees) const {
    const Bounds box = Extent();
    return Warped([&](Vec3 p) { return Yaw(degrees * InverseLerp(box.min.y, box.max.y, p.y)) * p; });
}

Shape Shape::Tapered(const Varying& widths) const {
    const Bounds box = Extent();
    return Warped([&](Vec3 p) { return WithY(p * widths.At(InverseLerp(box.min.y, box.max.y, p.y)), p.y); });
}

Shape Shape::Roughened(float amount, float size, int seed) const {
    // By position alone, so that hard edges and seams stay closed.
    return Warped([=](Vec3 p) {
        const Vec3 at = p / size + Vec3(seed * 5.17f + 0.3f);
        // Three samples from distant places move the axes independently, and taking away 0.5 lets
        // the surface go in as well as out.
        return p + (Vec3(Noise(at), Noise(at + 19.4f), Noise(at - 41.7f)) - 0.5f) * (3 * amount);
    });
}

Shape Shape::Ribbed(int count, float depth) const {
    return Warped([=](Vec3 p) {
        // The same cosine as in `Paints::Stripes`: at 1 the ridge keeps its full width, at 0 the
        // groove shrinks by `depth`.
        const float lobe = std::abs(std::cos(std::atan2(p.x, p.z) * count / 2));
        return WithY(p * (1 - depth * (1 - lobe) * (1 - 0.5f * lobe)), p.y);
    });
}

Shape Shape::Smooth() const {
    // With every normal cleared, welding goes by position alone, and hard edges become round.
    Shape shape = Changed([](Vertex& vertex) { vertex.normal = {}; });
    shape.ComputeNormals();
    return shape;
}

Shape Shape::Faceted() const {
    Shape shape;
    for (const std::uint32_t index : _indices) {
        shape._indices.push_back(static_cast<std::uint32_t>(shape._vertices.size()));
        shape._vertices.push_back(_vertices[index]);
        // A normal that no other triangle has keeps this one from being welded to its neighbours.
        const std::size_t triangle = (shape._indices.size() - 1) / 3;
        // The triangle's number stands in as the normal: corners 3, 4 and 5 all get 1.
        // `ComputeNormals` then replaces it with the real one.
        shape._vertices.back().normal = Vec3(static_cast<float>(triangle));
    }
    shape.ComputeNormals();
    return shape;
}

Shape Shape::Simplified(std::size_t triangles) const {
    constexpr float MostError = 0.1f;  // as a share of the shape's size
    if (TriangleCount() <= triangles) return *this;
    const std::vector<std::uint32_t> welded = WeldedIndices();
    Shape shape = *this;
    // Welded indices let edges collapse across uv and colour seams. The error limit can stop it
    // early, so the result may have more triangles than asked for.
    shape._indices.resize(meshopt_simplify(shape._indices.data(), welded.data(), welded.size(),
                                           &_vertices[0].position.x, _vertices.size(), sizeof(Vertex),
                                           triangles * 3, MostError, 0, nullptr));
    shape.DropUnusedVertices();
    return shape;
}

Shape Shape::Painted(const Paint& paint) const {
    const Bounds box = Extent();
    // The floor keeps a flat shape from dividing by zero; on the flat axis `unit` is then 0.5.
    const Vec3 size = glm::max(box.Size(), Vec3(NegligibleLength));
    return Changed([&](Vertex& vertex) {
        vertex.color = paint({vertex, (vertex.position - box.Center()) / size + 0.5f});
    });
}

Shape Shape::PaintedIn(const Region& region, const Paint& paint) const {
    // A vertex right on the edge goes to the outside, so that no triangle is drawn twice.
    const Region outside = [&](const Vertex& vertex) {
        const float depth = region(vertex);
        return depth == 0 ? -std::numeric_limits<float>::min() : -depth;
    };
    // The paint's `unit` is measured in the box of the cut-out part, not of the whole shape, so a
    // gradient runs its full course within the region.
    return Clipped(outside) + Clipped(region).Painted(paint);
}

Shape Shape::Glossy(float gloss) const {
    return Changed([&](Vertex& vertex) { vertex.gloss = gloss; });
}

Shape Shape::Glowing(float glow) const {
    return Changed([&](Vertex& vertex) { vertex.glow = glow; });
}

Shape Shape::MappedFromAbove(Rect area) const {
    return Changed([&](Vertex& vertex) { vertex.uv = (XZ(vertex.position) - area.min) / area.Size(); });
}

MeshData Shape::ToMesh(VertexAlpha alpha) const {
    // An empty shape still gives one submesh, with no indices.
    if (_indices.empty()) return {.submeshes = {{}}};
    Shape shape = *this;
    std::vector<std::uint32_t>& indices = shape._indices;
    // Here whole vertices are compared, so only exact duplicates merge and seams in uv or colour
    // survive. Triangles are ordered next, and vertices last, because their order follows from the
    // triangles'.
    meshopt_generateShadowIndexBuffer(indices.data(), _indices.data(), _indices.size(), _vertices.data(),
                                      _vertices.size(), sizeof(Vertex), sizeof(Vertex));
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), _vertices.size());
    shape.DropUnusedVertices();

    MeshData mesh{.submeshes = {std::move(indices)}};
    for (const Vertex& vertex : shape._vertices) {
        mesh.positions.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        mesh.uvs.push_back(vertex.uv);
        // The alpha is set after the conversion to linear, so gloss or glow goes through
        // unconverted.
        mesh.colors.push_back(vertex.color.Linear().WithAlpha(AlphaOf(vertex, alpha)));
    }
    return mesh;
}

}  // namespace pelmora
