#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "game/atmosphere/ambience/ambience_blend.h"
#include "game/atmosphere/ambience/volume_blender.h"
#include "game/atmosphere/ambience/zone_tracks.h"
#include "game/atmosphere/ambience/zone_weather.h"

namespace pelmora {

class ZoneRoot;

/// Blends the light, fog, post effects, music and weather of the zones around the chef, by how near he is to
/// each island. It does nothing until it is bound.
class WorldAmbience final : public Component {
public:
    static auto Authored() { return std::tuple{&WorldAmbience::zones}; }

    static Handle<WorldAmbience> Instance();

    /// The first record of that zone, or null.
    Ref<const ZoneAmbience> Of(ZoneId zone) const;

    /// Takes over the scene's lighting at once, and every frame if the rig has a camera. `defaultClip` is the
    /// track that the music player plays at `defaultVolume`, and may be null.
    void Bind(const LightRig& rig, Ref<AudioClip> defaultClip, float defaultVolume);

    /// For a zone that has become ready: its weather follows its weight from now on.
    void RegisterZone(const ZoneRoot& root);

    /// Applies everything again, after a change of quality.
    void ForceRefresh();

    const AmbienceBlend& Current() const { return _current; }
    const ZoneWeights& Weights() const { return _weights; }
    float DefaultMusicGain() const { return _defaultMusicGain; }
    const ZoneWeather& Weather() const { return _weather; }

    std::vector<Ref<const ZoneAmbience>> zones;

private:
    void OnCreate() override;
    void LateUpdate() override {
        if (_rig.camera) Evaluate();
    }
    void OnDestroy() override;

    PostVolume& AddVolume(std::string name, float priority);
    void Evaluate();
    bool WeightsHaveMoved() const;
    void Reblend();
    void MixPost(VolumeBlender& blender, Ref<PostProfile> ZoneAmbience::*profile);
    void MixMusic();

    /// Calls `visit(record, weight)` for each zone that has a record and weighs more than `faintest`.
    template <class Visit>
    void ForEachNearZone(double faintest, Visit visit) const;

    LightRig _rig;

    ZoneWeights _weights{};
    std::optional<ZoneWeights> _applied;
    AmbienceBlend _current;
    float _defaultMusicGain = 1;

    std::optional<VolumeBlender> _mainBlend;
    std::optional<VolumeBlender> _depthBlend;
    std::vector<VolumeBlender::Item> _items;
    ZoneTracks _tracks;
    ZoneWeather _weather;
};

}  // namespace pelmora
