/*
 * Lists a renderer in the scene while it is enabled, and answers for its materials and colours
 * slot by slot.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_scene.h"

namespace pelmora {

Ref<Material> Renderer::GetMaterial(std::size_t slot) const {
    return slot < materials.size() ? materials[slot] : nullptr;
}

void Renderer::SetOverride(std::size_t slot, const ColorOverride& colors) {
    if (slot >= _slotOverrides.size()) _slotOverrides.resize(slot + 1);
    _slotOverrides[slot] = colors;
}

ColorOverride Renderer::Override(std::size_t slot) const {
    if (slot >= _slotOverrides.size()) return _override;
    const ColorOverride& own = _slotOverrides[slot];
    // Chosen field by field, so a slot that sets only a colour still takes its emission from
    // `_override`.
    return {own.color ? own.color : _override.color, own.emission ? own.emission : _override.emission};
}

void Renderer::InvalidateBounds() {
    // Off the list `_sceneIndex` points at no entry of its own, and `Add` starts an entry stale
    // anyway.
    if (_listed) RenderScene::Get().InvalidateBounds(*this);
}

void Renderer::OnEnable() {
    RenderScene::Get().Add(*this);
}

void Renderer::OnDisable() {
    RenderScene::Get().Remove(*this);
}

}  // namespace pelmora
