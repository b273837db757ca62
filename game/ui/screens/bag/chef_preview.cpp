/*
 * Films a clone of the chef's model with a camera that renders into a texture, and returns the
 * picture that shows it. Build makes the turntable first because the clone is its child, and the
 * camera before the picture because the picture takes its target. SetVisible switches camera,
 * turntable and light together, and the camera's state alone tells Update whether to turn the
 * stage.
 */
#include "game/ui/screens/bag/chef_preview.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/outfit/chef_outfit.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

namespace {

/// Wide enough for a weapon held at arm's length.
constexpr Int2 PictureSize{768, 512};
constexpr int PictureSamples = 2;

// From the stage.
constexpr Vec3 LightOffset{0.9f, 1.8f, 2.4f};
constexpr Vec3 CameraOffset{0, 1, 4.8f};
constexpr Vec3 AimOffset{0, 0.95f, 0};

}  // namespace

UiImage& ChefPreview::Build(UiRect& area) {
    _turntable = SceneObject::Create("ChefPreviewStage");
    _turntable->SetPosition(Stage);
    CopyChef();
    BuildLight();
    BuildCamera();

    UiImage& picture = UiFactory::Picture(area, "ChefPreview", {}, Colors::White);
    picture.texture = _camera->target;
    // Comes last, as it uses the camera, the turntable, the light and the copied outfit.
    SetVisible(false);
    return picture;
}

void ChefPreview::CopyChef() {
    const SceneObject& model =
        PlayerVitals::Instance()->Object().GetInChildren<ChefOutfit>(Inactive::Include)->Object();
    SceneObject& copy = model.Clone(Stage, Quat(), _turntable.Get());
    // The clone leaves the model's parents behind, so the scale they gave it is put into its own.
    copy.SetLocalScale(model.WorldScale());
    _outfit = copy.Get<ChefOutfit>();
    // Keeps the copy moving whatever the game's time scale is.
    if (const auto animator = copy.GetInChildren<Animator>()) animator->UseRealTime(true);
}

void ChefPreview::BuildLight() {
    _light = SceneObject::Create("ChefPreviewLight");
    _light->SetPosition(Stage + LightOffset);
    Light& light = _light->Add<Light>(LightType::Point);
    light.range = 6;
    light.intensity = 3;
}

void ChefPreview::BuildCamera() {
    SceneObject& object = SceneObject::Create("ChefPreviewCamera");
    object.SetPosition(Stage + CameraOffset);
    object.LookAt(Stage + AimOffset);

    _camera = object.Add<Camera>();
    _camera->clearMode = ClearMode::Color;
    _camera->background = Colors::Clear;
    _camera->fieldOfView = 36;
    _camera->nearPlane = 0.1f;
    _camera->farPlane = 20;
    _camera->postEffects = false;
    _camera->target = Texture::CreateTarget("ChefPreview", PictureSize, PictureSamples);
}

void ChefPreview::SetVisible(bool visible) {
    _camera->SetEnabled(visible);
    _turntable->SetActive(visible);
    _light->SetActive(visible);
    if (!visible) _outfit->ClearPreview();
}

bool ChefPreview::IsVisible() const {
    return _camera && _camera->IsEnabled();
}

void ChefPreview::Update() {
    if (!IsVisible()) return;
    // Unscaled time again: at 25 degrees a second a full turn takes 14.4 seconds, even during a
    // pause.
    _turntable->SetLocalRotation(_turntable->LocalRotation() * Yaw(TurnSpeed * Time::UnscaledDelta()));
}

void ChefPreview::OnDestroy() {
    // These objects are not children of this one, so they are destroyed by hand. The handles are
    // empty if Build never ran.
    if (_light) _light->Destroy();
    if (_turntable) _turntable->Destroy();
    if (_camera) _camera->Object().Destroy();
}

}  // namespace pelmora
