#include "engine/render/mesh_renderer.h"

namespace pelmora {
namespace {

/// The one slot that a single material fills; the default one if none is given.
std::vector<Ref<Material>> OneSlot(Ref<Material> material) {
    if (!material) material = Material::Default();
    std::vector<Ref<Material>> slots;
    slots.push_back(std::move(material));
    return slots;
}

}  // namespace

MeshRenderer::MeshRenderer(Ref<Mesh> mesh, Ref<Material> material)
    : MeshRenderer(std::move(mesh), OneSlot(std::move(material))) {}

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
