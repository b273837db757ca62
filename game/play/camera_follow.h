#pragma once

#include "engine/scene/component.h"

namespace pelmora {

/// Keeps the camera behind and above the chef. Anyone may shake it, or turn it on something else for a while.
class CameraFollow final : public Component {
public:
    static constexpr float DefaultDistance = 22;
    static constexpr float DefaultHeroScale = 1.1f;

    static auto Authored() {
        using Self = CameraFollow;
        return std::tuple{&Self::target, &Self::offset, &Self::smoothTime, &Self::focusZoom};
    }

    /// Adds to the trauma, which runs from 0 to 1 and fades by itself.
    static void Shake(float amount);

    /// Moves in on a point for that much game time.
    static void Focus(Vec3 point, float seconds);
    static void ReleaseFocus();

    Handle<SceneObject> target;
    Vec3 offset{0, 22, -13.5f};  ///< From the point aimed at. The start gives it its length.
    float smoothTime = 0.15f;
    float focusZoom = 0.55f;

private:
    void Start() override;
    void LateUpdate() override;

    Vec3 _base;  ///< Where the camera would be without its shake.
    Vec3 _velocity;
    float _zoom = 1;
    float _zoomVelocity = 0;
};

}  // namespace pelmora
