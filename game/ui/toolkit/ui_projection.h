#pragma once

#include <optional>

#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"

namespace pelmora {

/// Where the main camera sees a point of the world, on a layer that fills the screen: in canvas units from
/// the bottom left, and in z the metres in front of the camera. Nothing when there is no main camera.
inline std::optional<Vec3> ProjectOnCanvas(const UiRect& layer, Vec3 point) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreen(point) / Vec3(layer.ScreenScale(), 1);
}

}  // namespace pelmora
