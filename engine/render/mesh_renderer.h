#pragma once

#include "engine/geometry/mesh.h"
#include "engine/render/renderer.h"

namespace pelmora {

/// Draws a mesh at its object's pose: `object.Add<MeshRenderer>(mesh, material)`.
class MeshRenderer final : public Renderer {
public:
    static auto Authored() { return std::tuple_cat(Renderer::Authored(), std::tuple{&MeshRenderer::_mesh}); }

    MeshRenderer() : Renderer(Kind::Mesh) {}
    explicit MeshRenderer(Ref<Mesh> mesh, Ref<Material> material = nullptr);
    MeshRenderer(Ref<Mesh> mesh, std::vector<Ref<Material>> slots);

    /// May be null, and then nothing is drawn.
    const Ref<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Ref<Mesh> mesh);

    Bounds WorldBounds() const override;

private:
    Ref<Mesh> _mesh;
};

}  // namespace pelmora
