/*
 * Scales the emission of each zone's listed particle systems by the zone's weight. Register only
 * notes a root and a time; the first Apply after that time scans the root, and from then on Apply
 * thins the emitters it found. First-seen rates are kept for all zones together in _originalRates,
 * and outlast a new registration for as long as their systems exist.
 */
#include "game/atmosphere/ambience/zone_weather.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/runtime/time.h"
#include "engine/scene/erase_dead.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/ambience/zone_ambience.h"
#include "game/atmosphere/quality/quality_tier.h"

namespace pelmora {

namespace {

constexpr float ScanDelay = 0.5f;
constexpr float FaintestWeight = 0.01f;

// At a base rate of 40, a weight of 0.25 emits 10 a second. Below the faintest weight the system
// stops outright, and it is played again only if it is not already emitting.
void Thin(ParticleSystem& system, float baseRate, float weight) {
    system.SetRate(baseRate * weight);
    if (weight < FaintestWeight) {
        system.Stop();
    } else if (!system.IsEmitting()) {
        system.Play();
    }
}

}  // namespace

void ZoneWeather::Register(ZoneId zone, SceneObject& root, Ref<const ZoneAmbience> record) {
    _zones[IndexOf(zone)] = {
        .unscannedRoot = root, .scanTime = Time::Now() + ScanDelay, .record = std::move(record)};
    EraseDead(_originalRates);
}

void ZoneWeather::Apply(const ZoneWeights& weights) {
    for (std::size_t i = 0; i < ZoneCount; ++i) {
        Zone& zone = _zones[i];
        if (zone.unscannedRoot && Time::Now() >= zone.scanTime) Scan(zone);
        for (const auto& [system, baseRate] : zone.emitters) {
            if (system) Thin(*system, baseRate, static_cast<float>(weights[i]));
        }
    }
}

void ZoneWeather::Scan(Zone& zone) {
    // Taking the root out makes the scan happen once for each registration, even when there is no
    // record.
    const SceneObject& root = *std::exchange(zone.unscannedRoot, nullptr);
    if (!zone.record) return;
    const std::vector<std::string>& listed = zone.record->ambientBehaviours;
    for (const Handle<Component> component : root.GetAllInChildren<Component>(Inactive::Include)) {
        if (std::ranges::find(listed, component->TypeName()) == listed.end()) continue;
        for (const auto system : component->Object().GetAllInChildren<ParticleSystem>(Inactive::Include)) {
            const float scale = QualityTier::Current().ParticleScale;
            // A system seen before may be thinned by now, so its current rate is ignored. First
            // seen at 80 with a scale of 0.5, it has a base rate of 40, and a rescan while it runs
            // at 10 gives 40 again.
            const auto [original, firstSeen] = _originalRates.try_emplace(system, system->Rate());
            // It prewarmed at its full rate as it started, which the tier would never let it reach.
            if (firstSeen) system->KeepShare(scale);
            zone.emitters.push_back({system, original->second * scale});
        }
    }
}

float ZoneWeather::EmissionOf(ZoneId zone) const {
    float total = 0;
    for (const Emitter& emitter : _zones[IndexOf(zone)].emitters) {
        if (emitter.system && emitter.system->IsEmitting()) total += emitter.system->Rate();
    }
    return total;
}

// Emitters stay listed after their system is destroyed, so only living ones count, whether
// emitting or not.
int ZoneWeather::EmitterCount(ZoneId zone) const {
    const auto exists = [](const Emitter& emitter) { return static_cast<bool>(emitter.system); };
    return static_cast<int>(std::ranges::count_if(_zones[IndexOf(zone)].emitters, exists));
}

}  // namespace pelmora
