#pragma once

#include <array>
#include <span>
#include <unordered_set>
#include <vector>

#include "core/zones/zone_id.h"
#include "engine/maths/vectors.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Light;
class ParticleSystem;
class ZoneRoot;

/// Switches the zones' lights and particle emission off far from the chef, and on again near him, by the
/// quality tier's radii.
class DistanceSwitch {
public:
    /// Notes the particle systems that are under the root now.
    void ListEmitters(const ZoneRoot& root);

    /// Leaves alone the zones that are not simulated.
    void Tick(std::span<const Handle<ZoneRoot>> roots, Vec3 chef);

private:
    struct Emitter {
        Handle<ParticleSystem> system;
        float extent;  ///< Metres from its object to the edge of its shape, seen from above.
    };

    void SwitchLights(const ZoneRoot& root, Vec3 chef, float radius);
    void SwitchEmitters(const ZoneRoot& root, Vec3 chef, float radius);
    void RestoreLights();
    void RestoreEmitters();

    std::array<std::vector<Emitter>, ZoneCount> _emitters;
    std::unordered_set<Handle<Light>> _switchedOff;
    std::unordered_set<Handle<ParticleSystem>> _emissionOff;
};

}  // namespace pelmora
