#include "engine/render/mesh_renderer.h"

namespace pelmora {

MeshRenderer::MeshRenderer(Ref<Mesh> mesh, Ref<Material> material)
    : MeshRenderer(std::move(mesh), std::vector{material ? std::move(material) : Material::Default()}) {}

MeshRenderer::MeshRenderer(Ref<Mesh> mesh, std::vector<Ref<Material>> slots)
    : Renderer(Kind::Mesh), _mesh(std::move(mesh)) {
    materials = std::move(slots);
}

void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    _mesh = std::move(mesh);
    InvalidateBounds();
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(Object().WorldMatrix());
}

}  // namespace pelmora
