/*
 * Renders a patch of ground from straight above into a texture. `Take` creates a camera for the
 * one picture, holds the monsters, the chef, the border veils and the water plane out of sight
 * while it renders, and destroys the camera again.
 */
#include "game/ui/maps/ground_photo.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/ui/toolkit/ui_theme.h"
#include "game/world/decor/border_veil.h"
#include "game/world/world_water.h"

namespace pelmora::GroundPhoto {

namespace {

constexpr float CameraHeight = 20;

/// Keeps whatever is not ground out of the picture for as long as it lives.
class HiddenActors {
public:
    HiddenActors() {
        for (const Handle<EnemyBrain>& monster : EnemyBrain::AliveEnemies()) HideUnder(*monster);
        if (const Handle<PlayerVitals> chef = PlayerVitals::Instance()) HideUnder(*chef);
        for (const Handle<BorderVeil>& veil : Scenes::FindAll<BorderVeil>()) HideUnder(*veil);
        Hide(WorldWater::PlaneRenderer());
    }
    // A copy would switch the same renderers back on when it died, while the first object still
    // needs them hidden.
    HiddenActors(const HiddenActors&) = delete;
    HiddenActors& operator=(const HiddenActors&) = delete;

    ~HiddenActors() {
        for (const Handle<Renderer>& renderer : _hidden) {
            // A renderer may be gone by now, which leaves its handle empty.
            if (renderer) renderer->forcedOff = false;
        }
    }

private:
    void HideUnder(const Component& actor) {
        for (const Handle<Renderer>& renderer : actor.Object().GetAllInChildren<Renderer>()) Hide(renderer);
    }

    void Hide(Handle<Renderer> renderer) {
        // One that is already forced off is not recorded, so the destructor does not switch on
        // what something else had hidden.
        if (!renderer || renderer->forcedOff) return;
        renderer->forcedOff = true;
        _hidden.push_back(renderer);
    }

    std::vector<Handle<Renderer>> _hidden;
};

Camera& CreateCamera(Vec2 center, float size) {
    SceneObject& object = SceneObject::Create("MinimapCamera");
    object.SetPose(AtHeight(center, CameraHeight), Euler(90, 0, 0));
    auto& camera = object.Add<Camera>();
    // Kept out of the regular frames; it draws when `RenderTo` is called.
    camera.SetEnabled(false);
    camera.orthographic = true;
    // Half the extent: a `size` of 60 shows 30 units above and below the centre.
    camera.halfHeight = size / 2;
    camera.nearPlane = 0.1f;
    camera.farPlane = 25;
    camera.clearMode = ClearMode::Color;
    camera.background = UiTheme::Basil;
    camera.postEffects = false;
    return camera;
}

}  // namespace

void Take(const Texture& target, Vec2 center, bool shadows, float size) {
    Camera& camera = CreateCamera(center, size);
    camera.drawsShadows = shadows;
    // Needs its name: an unnamed object would be destroyed at the end of this statement, before
    // the picture is taken.
    const HiddenActors hidden;
    camera.RenderTo(target);
    camera.Object().Destroy();
}

}  // namespace pelmora::GroundPhoto
