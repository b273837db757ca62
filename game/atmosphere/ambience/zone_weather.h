#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "core/zones/world_layout.h"
#include "engine/scene/handle.h"

namespace pelmora {

class ParticleSystem;
class SceneObject;
struct ZoneAmbience;

/// Thins each zone's atmosphere particles with that zone's weight, so that its snow stops at its neighbour's.
class ZoneWeather {
public:
    /// Forgets the zone's emitters, and looks for them afresh under `root` half a second of game time later,
    /// once its components have started and built them. Without a record it finds none.
    void Register(ZoneId zone, SceneObject& root, Ref<const ZoneAmbience> record);

    /// Every frame.
    void Apply(const ZoneWeights& weights);

    /// Particles a second, over the zone's systems that are emitting.
    float EmissionOf(ZoneId zone) const;
    int EmitterCount(ZoneId zone) const;

private:
    struct Emitter {
        Handle<ParticleSystem> system;
        float baseRate;  ///< At full weight, in the quality tier of its scan.
    };

    struct Zone {
        Handle<SceneObject> unscannedRoot;
        float scanTime = 0;
        Ref<const ZoneAmbience> record;
        std::vector<Emitter> emitters;
    };

    void Scan(Zone& zone);

    std::array<Zone, ZoneCount> _zones;

    /// As first seen, so that rescans do not compound the thinning.
    std::unordered_map<Handle<ParticleSystem>, float> _originalRates;
};

}  // namespace pelmora
