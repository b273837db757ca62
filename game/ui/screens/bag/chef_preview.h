#pragma once

#include "engine/canvas/ui_rect.h"

namespace pelmora {

class Camera;
class ChefOutfit;
class UiImage;

/// The chef who turns in the bag: a copy of his model on a stage far below the world, filmed into a texture.
/// The copy has its own outfit, which follows the equipment by itself and can try items on.
class ChefPreview final : public Component {
public:
    static constexpr Vec3 Stage{0, -1000, 0};
    static constexpr float TurnSpeed = 25;  ///< Degrees a second of real time.

    /// Fills an area of 3 by 2 with the picture, and leaves the preview off. Needs the live chef.
    UiImage& Build(UiRect& area);

    /// While off it costs no rendering. Turning it off takes back whatever was being tried on.
    void SetVisible(bool visible);
    bool IsVisible() const;

    /// Empty until it is built.
    Handle<ChefOutfit> Outfit() const { return _outfit; }

private:
    void Update() override;
    void OnDestroy() override;

    void CopyChef();
    void BuildLight();
    void BuildCamera();

    Handle<SceneObject> _turntable;
    Handle<SceneObject> _light;
    Handle<Camera> _camera;
    Handle<ChefOutfit> _outfit;
};

}  // namespace pelmora
