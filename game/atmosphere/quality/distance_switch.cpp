/*
 * Compares the distance from the chef to each light and particle system of the simulated zones
 * with the tier's two radii, and switches what has crossed the line. The two sets remember what
 * was switched off here, so that it can all be given back when a radius becomes zero, which means
 * no limit. ListEmitters must have run for a zone before Tick can reach its particles; its lights
 * are read from the root each time.
 */
#include "game/atmosphere/quality/distance_switch.h"

#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/scene/erase_dead.h"
#include "game/atmosphere/quality/quality_tier.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

// Half the shape's size, scaled, on the wider ground axis. A box of 10 by 2 by 4 at scale 2 has
// halves 5, 1, 2, which become 10, 2, 4, and gives 10.
float ExtentOf(const ParticleSystem& system) {
    const EmitterShape& shape = system.Shape();
    if (shape.kind == EmitterShape::Kind::Point) return 0;
    const Vec3 half = shape.kind == EmitterShape::Kind::Box ? shape.size / 2.0f : Vec3(shape.radius);
    const Vec3 reach = glm::abs(half * system.Object().WorldScale());
    return std::max(reach.x, reach.z);
}

}  // namespace

void DistanceSwitch::ListEmitters(const ZoneRoot& root) {
    std::vector<Emitter>& emitters = _emitters[IndexOf(root.zone)];
    emitters.clear();
    // Inactive systems are listed too, so that one activated later is already covered.
    for (const auto system : root.Object().GetAllInChildren<ParticleSystem>(Inactive::Include))
        emitters.push_back({system, ExtentOf(*system)});
}

void DistanceSwitch::Tick(std::span<const Handle<ZoneRoot>> roots, Vec3 chef) {
    const float lightRadius = QualityTier::Current().LightRadius;
    const float particleRadius = QualityTier::Current().ParticleRadius;
    // Before the restores, which use their handles without a test.
    EraseDead(_switchedOff);
    EraseDead(_emissionOff);
    if (lightRadius <= 0) RestoreLights();
    if (particleRadius <= 0) RestoreEmitters();
    for (const Handle<ZoneRoot> root : roots) {
        if (!root->simulated) continue;
        if (lightRadius > 0) SwitchLights(*root, chef, lightRadius);
        if (particleRadius > 0) SwitchEmitters(*root, chef, particleRadius);
    }
}

void DistanceSwitch::SwitchLights(const ZoneRoot& root, Vec3 chef, float radius) {
    for (const Handle<Light> light : root.lights) {
        // A directional light has no place to measure from.
        if (!light || light->type == LightType::Directional) continue;
        const bool inside = SquaredLength(light->Position() - chef) <= Square(radius);
        if (inside == light->IsEnabled()) continue;
        light->SetEnabled(inside);
        if (inside) {
            _switchedOff.erase(light);
        } else {
            _switchedOff.insert(light);
        }
    }
}

void DistanceSwitch::SwitchEmitters(const ZoneRoot& root, Vec3 chef, float radius) {
    for (const auto& [system, extent] : _emitters[IndexOf(root.zone)]) {
        if (!system) continue;
        // Measured to the edge of the shape: at a radius of 14, a system 20 m away with an extent
        // of 8 counts as 12 and still emits.
        if (GroundDistance(system->Position(), chef) - extent <= radius) {
            // Only emission stopped here is started again. A system that was already silent never
            // entered the set, and is left silent.
            if (_emissionOff.erase(system) > 0) system->SetEmissionEnabled(true);
        } else if (system->IsEmissionEnabled() && _emissionOff.insert(system).second) {
            system->SetEmissionEnabled(false);
        }
    }
}

void DistanceSwitch::RestoreLights() {
    for (const Handle<Light> light : _switchedOff) light->SetEnabled(true);
    _switchedOff.clear();
}

void DistanceSwitch::RestoreEmitters() {
    for (const Handle<ParticleSystem> system : _emissionOff) system->SetEmissionEnabled(true);
    _emissionOff.clear();
}

}  // namespace pelmora
