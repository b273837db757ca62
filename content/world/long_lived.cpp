/*
 * Sets up what a zone needs around its scenery to be played: session, interface, sound, effects,
 * chef, camera, lights, post effects and a reflection probe. The chef is built first and handed to
 * the camera, which follows it, and one ambience record supplies the lights and volumes. Shared
 * surroundings are touched only when the zone runs alone or, in part, when it is the world's
 * Potager. The skies go back to the caller, together with the probe.
 */
#include "content/world/long_lived.h"

#include "content/chef/chef.h"
#include "content/effects/effect_materials.h"
#include "content/items/items.h"
#include "content/sound/game_sounds.h"
#include "content/theme/theme.h"
#include "content/world/ambiences.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/post/post_volume.h"
#include "engine/render/reflection_probe.h"
#include "game/atmosphere/ambience/ambience_blend.h"
#include "game/atmosphere/ambience/zone_music.h"
#include "game/play/audio/game_audio.h"
#include "game/play/camera_follow.h"
#include "game/ui/game_ui.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {
namespace {

constexpr float PlayFieldOfView = 50;

Camera& AddCamera(SceneObject& chef) {
    SceneObject& object = SceneObject::Create("Caméra");
    Camera& camera = object.Add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = PlayFieldOfView;
    camera.clearMode = ClearMode::Color;
    CameraFollow& follow = object.Add<CameraFollow>();
    // The follower keeps a pointer, so the chef must outlive it or be replaced as its target.
    follow.target = &chef;
    // Takes only the direction of the offset and sets the length itself. Starting in place,
    // already turned to the chef, spares the first frame a view from the origin.
    object.SetPosition(chef.Position() + Normalized(follow.offset) * CameraFollow::DefaultDistance);
    object.LookAt(chef.Position());
    return camera;
}

Light& AddLight(std::string name, Color color, float intensity, Vec3 euler) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetRotation(Euler(euler));
    return object.Add<Light>(LightType::Directional, color, intensity);
}

// Only the sun is returned, as the surroundings refer to it. The rim and fill lights have their
// shadows turned off, which leaves shadows to the sun.
Light& AddLights(const ZoneAmbience& ambience) {
    Light& sun = AddLight("Soleil", ambience.sunColor, ambience.sunIntensity, ambience.sunEuler);
    AddLight("ContreJour", ambience.rimColor, ambience.rimIntensity, ambience.rimEuler).castsShadows = false;
    AddLight("Remplissage", ambience.fillColor, ambience.fillIntensity, ambience.fillEuler).castsShadows =
        false;
    return sun;
}

void AddVolumes(const ZoneAmbience& ambience) {
    SceneObject::Create("PostFx").Add<PostVolume>().profile = ambience.postFx;
    PostVolume& depth = SceneObject::Create("PostFxProfondeur").Add<PostVolume>();
    depth.profile = ambience.postFxDepth;
    // Ranks above the plain volume, whose priority is left at its default, but starts disabled and
    // so has no say until it is enabled.
    depth.priority = 1;
    depth.SetEnabled(false);
}

/// Alone, a zone plays its own music; in the world, the ambience blends it with its neighbours'.
void AddZoneMusic(const ZoneAmbience& ambience) {
    // Without a garden entry, an empty one stands in, so the object is still made.
    const MusicEntry garden =
        GameSounds()->Music(MusicId::Garden) ? *GameSounds()->Music(MusicId::Garden) : MusicEntry();
    SceneObject::Create("MusiqueDeZone")
        .Add<ZoneMusic>(AmbienceOf(ambience.zone), garden.clip, garden.volume);
}

Skies AddSkies(Ref<Material> day, Ref<Material> dusk) {
    return {std::move(day), std::move(dusk), SceneObject::Create("Reflets").Add<ReflectionProbe>()};
}

}  // namespace

Skies AddLongLivedObjects(ZoneId zone, Ref<Material> skyDay, Ref<Material> skyDusk, SceneObject& startPoint) {
    AddSession(SceneObject::Create("GameSession"));
    SceneObject::Create("GameUi").Add<GameUi>().theme = GameTheme();
    SceneObject::Create("GameAudio").Add<GameAudio>(GameSounds());
    AddEffects(SceneObject::Create("Effects"));
    Camera& camera = AddCamera(BuildChef(startPoint));

    // Each zone passed in needs an ambience, as the result is dereferenced at once. The reference
    // also feeds the lights, volumes and music below.
    const ZoneAmbience& ambience = *AmbienceOf(zone);
    Light& sun = AddLights(ambience);
    AddVolumes(ambience);
    Skies skies = AddSkies(std::move(skyDay), std::move(skyDusk));

    // The surroundings belong to no scene, so a zone that streams in beside others must leave them alone.
    if (!WorldMode::Active() || zone == ZoneId::Potager) {
        AmbienceBlend(ambience).ApplyTo({.camera = &camera});
        Environment().sun = &sun;
    }
    // In the world, even Potager leaves the sky and the music alone: it sets only the ambience on
    // its camera and the sun. Any other zone there sets none of these.
    if (!WorldMode::Active()) {
        Environment().sky = skies.day;
        AddZoneMusic(ambience);
    }
    return skies;
}

}  // namespace pelmora
