#pragma once

#include <optional>

#include "content/kit/curves.h"
#include "content/kit/paint.h"
#include "engine/geometry/mesh_data.h"
#include "engine/maths/bounds.h"
#include "engine/render/material.h"

namespace pelmora {

/// A place on a shape's skin, to stick a detail on.
struct SurfacePoint {
    Vec3 position;
    Vec3 normal = Axis::Up;

    /// The same place, raised off the skin or sunk into it.
    SurfacePoint Lifted(float metres) const { return {position + normal * metres, normal}; }
};

struct Occlusion {
    float strength = 0.8f;  ///< 1 takes a fully enclosed vertex to the darkest shade.
    float reach = 0.2f;     ///< How far things shade each other, as a share of the shape's longest side.
    bool ground = true;     ///< Whether it stands on a floor at y = 0.
};

/// Coloured triangles under construction: a plain value, which any thread may work on. Every operation
/// returns a new shape, so they chain, and one piece can serve many times:
///
///     Shape fruit = Ellipsoid({0.5f, 0.4f, 0.5f}).Ribbed(6, 0.1f).Painted(Plump(0xE8402A)).Grounded();
///     fruit += Leaf({.length = 0.3f}).Painted(0x58A83A).Ring(5).On(fruit.Top());
///
/// Lengths are metres and angles degrees. Turns, scales and deformations are about the origin.
class [[nodiscard]] Shape {
public:
    Shape() = default;

    /// Vertices that agree in position and normal count as one, so with no normals given all comes out
    /// smooth.
    Shape(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    Bounds Extent() const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

    // Placing

    Shape Moved(Vec3 offset) const;
    Shape Moved(float x, float y, float z) const { return Moved({x, y, z}); }
    Shape Turned(Quat rotation) const;
    Shape Turned(float x, float y, float z) const;  ///< As `Euler`: positive x tips +y towards +z.
    Shape Scaled(Vec3 factors) const;               ///< A negative factor mirrors.
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    Shape Transformed(const Mat4& matrix) const;
    Shape Grounded() const;                   ///< With its lowest point at y = 0.
    Shape On(SurfacePoint point) const;       ///< Stands it there: +y along the normal.
    Shape Against(SurfacePoint point) const;  ///< Hangs it there: +z along the normal, +y upwards.

    // Copies

    Shape Paired() const;                   ///< Itself and its mirror image in x.
    Shape Ring(int count) const;            ///< Evenly around the y axis.
    Shape Row(int count, Vec3 step) const;  ///< Centred on where it is.
    Shape TwoSided() const;                 ///< A sheet that also shows from behind.
    Shape InsideOut() const;

    // Deforming. These need vertices to move: see `Subdivided`.

    Shape Warped(const std::function<Vec3(Vec3)>& move) const;
    Shape Bent(float degrees) const;             ///< Curls the +y axis towards +z, by this much at the top.
    Shape Twisted(float degrees) const;          ///< About y, by this much from base to top.
    Shape Tapered(const Varying& widths) const;  ///< Scales x and z, from base to top.
    Shape Roughened(float amount, float size, int seed = 0) const;  ///< Lumps about `size` across.

    /// Round lobes about y, one facing +z, between grooves `depth` of the radius deep. Give the shape a
    /// multiple of 2 x `count` sides.
    Shape Ribbed(int count, float depth) const;

    /// Wraps a flat detail, drawn in the xy plane and facing +z, onto `body` around a point of its skin.
    /// The detail's z becomes height above the skin.
    Shape Draped(const Shape& body, SurfacePoint point) const;

    // Triangles

    Shape Smooth() const;
    Shape Faceted() const;
    Shape Subdivided(float longestEdge) const;
    Shape Clipped(const Region& keep) const;  ///< Cuts along the region's edge, and leaves the cut open.

    /// Fewer triangles, down to the budget if the outline allows. Do it before `Faceted` and `PaintedIn`,
    /// whose seams it keeps.
    Shape Simplified(std::size_t triangles) const;

    // Colour

    Shape Painted(const Paint& paint) const;
    Shape PaintedIn(const Region& region, const Paint& paint) const;  ///< Cuts triangles for a crisp edge.

    /// The finish, 0..1: cloth and earth 0.1, wood 0.25 (where shapes start), fruit 0.6, glaze and steel 0.8.
    Shape Glossy(float gloss) const;

    /// Shines in its own colour, 0..1. A mesh that glows anywhere has one gloss all over.
    Shape Glowing(float glow = 1) const;

    /// Darkens creases and contacts. Do it once, last, on the assembled shape.
    Shape Occluded(Occlusion occlusion = {}) const;
    Shape OccludedBy(const Shape& surroundings, Occlusion occlusion = {}) const;

    /// Texture coordinates as seen from above: 0..1 over an area of x and z.
    Shape MappedFromAbove(Rect area) const;

    // Finding places

    std::optional<SurfacePoint> Hit(Vec3 origin, Vec3 direction) const;

    /// The outermost skin in a direction from a point within. Throws std::invalid_argument if there is none.
    SurfacePoint Skin(Vec3 from, Vec3 direction) const;

    /// The same from the middle of the shape's box. Yaw 0 is the front (+z), and pitch 90 the top.
    SurfacePoint Skin(float yaw, float pitch) const;
    SurfacePoint Front(float x, float y) const;
    SurfacePoint Top(float x = 0, float z = 0) const;

    /// Places spread over the skin, or a region of it, and kept apart: for seeds, sprinkles and spots.
    std::vector<SurfacePoint> Scatter(int count, int seed = 0, const Region& within = {}) const;

    /// Welded, ordered for the graphics card and with linear colours, in one submesh. `alpha` says what
    /// the colours' alpha is to carry.
    MeshData ToMesh(VertexAlpha alpha = VertexAlpha::Opacity) const;

private:
    template <class Change>
    Shape Changed(const Change& change) const {
        Shape changed = *this;
        for (Vertex& vertex : changed._vertices) change(vertex);
        return changed;
    }

    /// The triangles again, with each corner naming the first vertex of its position and normal.
    std::vector<std::uint32_t> WeldedIndices() const;
    void ComputeNormals();
    void ReverseWinding();
    void DropUnusedVertices();

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace pelmora
