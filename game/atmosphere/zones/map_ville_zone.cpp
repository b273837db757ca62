/*
 * Brings a town to life frame by frame. Neon materials pulse through emission overrides, and
 * trains slide along one axis and come round again. Start adds the fountain and steam emitters and
 * records the trains' heights; Update then lights the neons and moves the trains that have a
 * recorded height. The two train lists are matched by index, so the public one must keep its order
 * once Start has run.
 */
#include "game/atmosphere/zones/map_ville_zone.h"

#include "engine/maths/random.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

namespace {

constexpr float DropOutAboveNoise = 0.82f;
constexpr float DropOutBrightness = 0.25f;
constexpr float TunnelDepth = 40;  ///< Under its track, out of every view.

ParticleDefinition Jet(Ref<Material> material) {
    return {.material = std::move(material),
            .maxCount = 160,
            .lifetime = {1.1f, 1.5f},
            .speed = {4.6f, 5.6f},
            .size = {0.16f, 0.26f},
            .color = Color{0.78f, 0.93f, 1, 0.9f},
            .gravity = 1.25f,
            .rate = 46,
            .shape = EmitterShape::UpwardCone(7, 0.06f),
            .sizeOverLife = LifeCurve::Line(1, 0.6f)};
}

ParticleDefinition Steam(Ref<Material> material) {
    return {.material = std::move(material),
            .maxCount = 40,
            .lifetime = {2.6f, 3.6f},
            .speed = {0.5f, 0.8f},
            .size = {0.5f, 0.9f},
            .rotation = AnyRotation,
            .rate = 2.2f,
            .shape = EmitterShape::UpwardCone(10, 0.12f),
            .sizeOverLife = LifeCurve::Line(0.7f, 2.4f),
            .colorOverLife = {.colors = {{0, {1, 0.93f, 0.97f}}, {1, {0.95f, 0.85f, 0.95f}}},
                              .alphas = {{0, 0}, {0.25f, 0.28f}, {1, 0}}}};
}

void Shine(const MapVilleZone::Neon& neon) {
    const auto slot = static_cast<std::size_t>(neon.materialIndex);
    if (!neon.renderer || slot >= neon.renderer->materials.size()) return;
    const float now = Time::Now();
    // The sine is squeezed into 0 to 1, so the glow swings between 1 - depth and 1: a depth of 0.4
    // gives 0.6 to 1.
    float brightness = 1 - neon.depth + neon.depth * (0.5f * std::sin(now * neon.speed + neon.phase) + 0.5f);
    if (neon.flicker && Noise(7 * now, neon.phase) > DropOutAboveNoise) brightness *= DropOutBrightness;
    neon.renderer->SetOverride(slot, {.emission = neon.color * brightness});
}

}  // namespace

void MapVilleZone::Start() {
    for (const Vec3 nozzle : fountainJets)
        Scenery::AddEmitter(Object(), "Jet", nozzle, Jet(waterParticleMaterial));
    for (const Vec3 vent : steamPoints) Scenery::AddEmitter(Object(), "Vapeur", vent, Steam(steamMaterial));
    // A missing train still gets an entry, which keeps the later heights on their own trains.
    for (const Handle<SceneObject> train : trains) _trackHeights.push_back(train ? train->Position().y : 0);
}

void MapVilleZone::Update() {
    for (const Neon& neon : neons) Shine(neon);
    for (std::size_t i = 0; i < trains.size() && i < _trackHeights.size(); ++i) {
        if (trains[i]) Drive(*trains[i], _trackHeights[i]);
    }
}

void MapVilleZone::Drive(SceneObject& train, float trackHeight) const {
    Vec3 next = train.Position() + trainAxis * (trainSpeed * Time::Delta());
    // The overshoot is kept: with a range of 95, a train reaching 95.1 goes on from -94.9. The
    // axis must have length 1 for these distances to hold.
    if (Dot(next, trainAxis) > trainRange) next -= trainAxis * (2 * trainRange);
    const bool onTrack =
        trainTrack <= 0 || std::abs(Dot(next - Object().Position(), trainAxis)) <= trainTrack;
    // Built from the recorded height, not the current one, so the drop doesn't add up frame after
    // frame.
    next.y = onTrack ? trackHeight : trackHeight - TunnelDepth;
    train.SetPosition(next);
}

}  // namespace pelmora
