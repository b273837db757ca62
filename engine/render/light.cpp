/*
 * Lists lights in the render scene while enabled, by pointers it doesn't own.
 */
#include "engine/render/light.h"

#include "engine/render/render_scene.h"

namespace pelmora {

void Light::OnEnable() {
    RenderScene::Get().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderScene::Get().lights, this);
}

}  // namespace pelmora
