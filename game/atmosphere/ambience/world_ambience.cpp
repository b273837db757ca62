/*
 * Turns the chef's position into zone weights and, once these have moved enough, blends light,
 * post effects and music again from the zones' records. Bind supplies the rig and evaluates at
 * once; LateUpdate then evaluates for as long as the rig has a camera. The weights of the last
 * blend stay in _applied, and emptying it forces a new blend. Track volumes and particles are
 * brought up to date at every evaluation, even when the blend stands still.
 */
#include "game/atmosphere/ambience/world_ambience.h"

#include "engine/render/environment.h"
#include "engine/render/post/post_volume.h"
#include "engine/runtime/per_run.h"
#include "game/play/audio/music_player.h"
#include "game/world/launch/world_mode.h"
#include "game/world/launch/world_options.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

constexpr double NoticeableMove = 0.0002;  // of a weight
constexpr double FaintestLight = 0.000001;
constexpr double FaintestLayer = 0.00001;  // of post effects or music
constexpr float DepthPriority = 10;

}  // namespace

Handle<WorldAmbience> WorldAmbience::Instance() {
    return PerRun<Handle<WorldAmbience>>();
}

void WorldAmbience::OnCreate() {
    PerRun<Handle<WorldAmbience>>() = this;
}

void WorldAmbience::OnDestroy() {
    // The gain belongs to the music player, so a share below 1 would go on muffling the default
    // track after this component is gone.
    MusicPlayer::ZoneGain() = 1;
}

Ref<const ZoneAmbience> WorldAmbience::Of(ZoneId zone) const {
    for (const Ref<const ZoneAmbience>& record : zones) {
        if (record && record->zone == zone) return record;
    }
    return nullptr;
}

void WorldAmbience::Bind(const LightRig& rig, Ref<AudioClip> defaultClip, float defaultVolume) {
    _rig = rig;
    _tracks.SetDefault(std::move(defaultClip), defaultVolume);
    if (rig.sun) Environment().sun = rig.sun;
    Environment().fog.enabled = true;
    // Built once: a second Bind reuses both volumes and changes only the rig and the default
    // track.
    if (!_mainBlend) {
        _mainBlend.emplace(AddVolume("PostFx (monde)", 0));
        PostVolume& depth = AddVolume("PostFxProfondeur (monde)", DepthPriority);
        depth.SetEnabled(WorldMode::HasArg("-world-dof"));
        _depthBlend.emplace(depth);
    }
    // A new rig must be written even if the chef has not moved since the last blend.
    _applied.reset();
    Evaluate();
}

PostVolume& WorldAmbience::AddVolume(std::string name, float priority) {
    PostVolume& volume = Object().CreateChild(std::move(name)).Add<PostVolume>();
    volume.priority = priority;
    return volume;
}

void WorldAmbience::RegisterZone(const ZoneRoot& root) {
    _weather.Register(root.zone, root.Object(), Of(root.zone));
}

// Blends nothing itself: the next Evaluate does. Ready zones are registered again because the
// weather fixes the quality tier's scale into its emitters' rates when it scans.
void WorldAmbience::ForceRefresh() {
    _applied.reset();
    if (const Handle<WorldManager> world = WorldManager::Instance()) {
        for (const Handle<ZoneRoot> root : world->ReadyRoots()) RegisterZone(*root);
    }
}

void WorldAmbience::Evaluate() {
    const Vec3 chef = WorldManager::ChefPosition();
    WorldLayout::Weights(chef.x, chef.z, WorldOptions::Current().BlendHalfBand, _weights);
    if (WeightsHaveMoved()) Reblend();
    _tracks.Play();
    _weather.Apply(_weights);
}

// Compares with the last blend and not with the last frame, so that slow movement adds up: steps
// of 0.00015 trigger a blend at the second, at 0.0003.
bool WorldAmbience::WeightsHaveMoved() const {
    const auto near = [](double a, double b) { return std::abs(a - b) <= NoticeableMove; };
    return !_applied || !std::equal(_weights.begin(), _weights.end(), _applied->begin(), near);
}

template <class Visit>
void WorldAmbience::ForEachNearZone(double faintest, Visit visit) const {
    for (const ZoneId zone : AllZones) {
        const double weight = _weights[IndexOf(zone)];
        if (weight <= faintest) continue;
        if (const Ref<const ZoneAmbience> record = Of(zone)) visit(*record, weight);
    }
}

void WorldAmbience::Reblend() {
    // Noted before the test below, so if no nearby zone has a record, the scene keeps its last
    // look and nothing is tried again until the weights move.
    _applied = _weights;
    _current = {};
    ForEachNearZone(FaintestLight,
                    [this](const ZoneAmbience& record, double weight) { _current.Add(record, weight); });
    if (!_current.valid) return;
    _current.ApplyTo(_rig);
    MixPost(*_mainBlend, &ZoneAmbience::postFx);
    MixPost(*_depthBlend, &ZoneAmbience::postFxDepth);
    MixMusic();
}

void WorldAmbience::MixPost(VolumeBlender& blender, Ref<PostProfile> ZoneAmbience::*profile) {
    if (!blender.IsVolumeEnabled()) return;
    _items.clear();
    ForEachNearZone(FaintestLayer, [&](const ZoneAmbience& record, double weight) {
        // Weights go in unscaled, so a zone without this profile weakens the whole volume: 0.7
        // with one beside 0.3 without gives a volume weight of 0.7.
        if (record.*profile) _items.push_back({(record.*profile).get(), static_cast<float>(weight)});
    });
    blender.Apply(_items);
}

void WorldAmbience::MixMusic() {
    _tracks.Clear();
    ForEachNearZone(FaintestLayer, [this](const ZoneAmbience& record, double weight) {
        _tracks.Add(record, static_cast<float>(weight), Object());
    });
    _defaultMusicGain = _tracks.DefaultGain();
    MusicPlayer::ZoneGain() = _defaultMusicGain;
}

}  // namespace pelmora
