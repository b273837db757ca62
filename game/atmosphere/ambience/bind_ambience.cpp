/*
 * Gathers what a WorldAmbience needs from the world's scene and passes it on in a single Bind. The
 * component is found or added first, because SwitchOffAuthoredVolumes knows by it which object to
 * pass over. Lights are looked up by name, and one that is not found stays null in the rig.
 */
#include "game/atmosphere/ambience/bind_ambience.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/post/post_volume.h"
#include "engine/scene/scene.h"
#include "game/atmosphere/ambience/world_ambience.h"
#include "game/play/audio/game_audio.h"
#include "game/world/world_manager.h"

namespace pelmora {

namespace {

Handle<Light> FindDirectionalLight(const Scene& scene, std::string_view name) {
    for (const Handle<SceneObject> top : scene.TopLevelObjects()) {
        for (const Handle<Light> light : top->GetAllInChildren<Light>()) {
            if (light->type == LightType::Directional && light->Object().Name() == name) return light;
        }
    }
    return nullptr;
}

void SwitchOffAuthoredVolumes(const Scene& scene) {
    for (const Handle<SceneObject> top : scene.TopLevelObjects()) {
        if (top->Find<WorldAmbience>()) continue;
        for (const Handle<PostVolume> volume : top->GetAll<PostVolume>()) volume->SetEnabled(false);
    }
}

// With no audio, no library or no garden entry this gives a default entry, so the caller has no
// null to test.
MusicEntry DefaultMusic() {
    const Handle<GameAudio> audio = Scenes::FindFirst<GameAudio>();
    const MusicEntry* garden = audio && audio->library ? audio->library->Music(MusicId::Garden) : nullptr;
    return garden ? *garden : MusicEntry();
}

}  // namespace

void BindAmbience(WorldManager& world) {
    WorldAmbience& ambience = world.Object().GetOrAdd<WorldAmbience>();
    // Records that the component already has win over the manager's, also when the world is bound
    // again.
    if (ambience.zones.empty()) ambience.zones = world.ambiences;

    const Scene& scene = world.Object().OwningScene();
    SwitchOffAuthoredVolumes(scene);
    const MusicEntry music = DefaultMusic();
    ambience.Bind({.camera = Camera::Main(),
                   .sun = FindDirectionalLight(scene, "Soleil"),
                   .rim = FindDirectionalLight(scene, "ContreJour"),
                   .fill = FindDirectionalLight(scene, "Remplissage")},
                  music.clip, music.volume);
}

}  // namespace pelmora
