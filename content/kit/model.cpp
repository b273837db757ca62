/*
 * Builds a model as a list of nodes beside a list of geometries, which nodes refer to by index, so
 * that copies can share a mesh. Shapes enter through `Dress`, which adds one submesh and one
 * surface at a time to a node's geometry. A parent must be there before its child is added, so the
 * list runs from the root downwards, and `Extent` can pose it in one pass.
 */
#include "content/kit/model.h"

#include <stdexcept>

#include "content/kit/paint.h"

namespace pelmora {
namespace {

bool Glows(const Shape& shape) {
    return std::any_of(shape.Vertices().begin(), shape.Vertices().end(),
                       [](const Vertex& vertex) { return vertex.glow > 0; });
}

void AppendSubmesh(MeshData& mesh, MeshData added) {
    const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    // Must run before the positions are appended: with 100 vertices already there, index 0 of the
    // added mesh has to become 100.
    for (std::uint32_t& index : added.submeshes[0])
        index += static_cast<std::uint32_t>(mesh.positions.size());
    append(mesh.positions, added.positions);
    append(mesh.normals, added.normals);
    append(mesh.uvs, added.uvs);
    append(mesh.colors, added.colors);
    append(mesh.submeshes, added.submeshes);
}

}  // namespace

Model::Model(const Shape& shape, const Surface& surface) {
    Dress(_nodes.front(), shape, surface);
}

Model& Model::Add(Part part) {
    // Looked up before `part` is moved from, and before anything is added, so an unknown parent
    // leaves the model as it was. An empty name finds the root, the unnamed node that every model
    // begins with.
    const std::size_t parent = IndexOf(part.parent);
    _nodes.push_back({.part = std::move(part), .parent = parent});
    return *this;
}

Model& Model::Add(Part part, const Shape& shape, const Surface& surface) {
    Add(std::move(part));
    Dress(_nodes.back(), shape, surface);
    return *this;
}

Model& Model::AddCopy(Part part, std::string_view original) {
    // Taken by value, since `Add` may reallocate the nodes. The index is shared from then on: a
    // surface added to either part later shows on both.
    const std::optional<std::size_t> geometry = _nodes[IndexOf(original)].geometry;
    Add(std::move(part));
    _nodes.back().geometry = geometry;
    return *this;
}

Model& Model::AddSurface(std::string_view part, const Shape& shape, const Surface& surface) {
    Dress(_nodes[IndexOf(part)], shape, surface);
    return *this;
}

Model& Model::WithoutShadow() {
    // Reaches only the parts added so far; later ones keep their own flag.
    for (Node& node : _nodes) node.part.castsShadow = false;
    return *this;
}

Model& Model::AsOneProp() {
    _oneProp = true;
    return *this;
}

std::size_t Model::IndexOf(std::string_view part) const {
    // The first match wins, so a later part of the same name cannot be reached by it.
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i].part.name == part) return i;
    }
    throw std::invalid_argument("The model has no part \"" + std::string(part) + '"');
}

void Model::Dress(Node& node, const Shape& shape, const Surface& surface) {
    if (!node.geometry) {
        node.geometry = _geometries.size();
        _geometries.emplace_back();
    }
    // Taken only after the `emplace_back`, which may move the geometries.
    Geometry& geometry = _geometries[*node.geometry];
    // The surface is settled before the mesh is made, because its `vertexAlpha` decides what
    // `ToMesh` is asked for. Pushing one surface and one submesh each time keeps the two lists in
    // step. Only `Standard` gives way to `Glowing`; another surface stays even on a shape that
    // glows.
    geometry.surfaces.push_back(surface.name == Surfaces::Standard.name && Glows(shape) ? Surfaces::Glowing
                                                                                        : surface);
    AppendSubmesh(geometry.mesh, shape.ToMesh(geometry.surfaces.back().vertexAlpha));
}

Model Crowned(const Shape& stem, const Shape& crown, float from, const Shape& roots) {
    // `Add` returns an lvalue reference, so without the `std::move` the temporary model would be
    // copied.
    Model model =
        roots.Vertices().empty() ? Model(stem) : std::move(Model(roots).Add({.name = "stem"}, stem));
    model.Add({.name = "crown"}, crown + stem.Clipped(Regions::Above(from)));
    return std::move(model.AsOneProp());
}

Model TrunkAndCrown(const Shape& trunk, const Shape& crown, float from, const Shape& foot) {
    Model model(foot);
    model.Add({.name = "trunk"}, trunk);
    model.Add({.name = "crown"}, crown + trunk.Clipped(Regions::Above(from)));
    return std::move(model.AsOneProp());
}

std::size_t Model::TriangleCount() const {
    std::size_t triangles = 0;
    // Counts a shared mesh once for each node that shows it, so this is what is drawn, not what is
    // stored.
    for (const Node& node : _nodes)
        triangles += node.geometry ? _geometries[*node.geometry].mesh.TriangleCount() : 0;
    return triangles;
}

Bounds Model::Extent() const {
    std::vector<Mat4> poses;
    std::vector<Vec3> points;
    for (const Node& node : _nodes) {
        const Mat4 local = PoseMatrix(node.part.pivot, node.part.rotation, node.part.scale);
        // The root has no pose before it to build on; its `parent` of 0 would mean itself. The
        // pose is stored before bare pivots are skipped, so that `poses` keeps the same indices as
        // the nodes.
        poses.push_back(poses.empty() ? local : poses[node.parent] * local);
        if (!node.geometry) continue;
        for (const Vec3 point : _geometries[*node.geometry].mesh.positions)
            points.push_back(TransformPoint(poses.back(), point));
    }
    return Bounds::Of(points);
}

}  // namespace pelmora
