/*
 * Two independent parts of a lava landscape. One fills the place with emitters at its start, from
 * an area and lists of spots, and has nothing left to do per frame. The other gives its renderers
 * private copies of their materials, then makes the emission of those copies swell and fade with
 * the clock. It relies on Start having recorded the original emission, which serves as the base
 * for each frame.
 */
#include "game/atmosphere/zones/lave_ambience.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

using Scenery::AddEmitter;

namespace {

// Geysers begin at 0, 1.7, 3.4 and 5.1 s. With a cycle of 6.5 s, a fifth one at 6.8 follows 0.3 s
// after the first erupts again.
constexpr float GeyserStaggerSeconds = 1.7f;

// Fixes the second argument for the definitions here that differ just in the first; embers, plume
// and bombs spell out their own curves.
LifeGradient Fading(float rise) {
    return Scenery::Fading(rise, 0.7f);
}

// Upward drift and noise carry the embers, so no starting speed is given. The box is a tenth wider
// than the area on either side, which puts its edge out of the way. The rate is fixed, so twice
// the area makes the embers four times sparser.
ParticleDefinition Embers(Ref<Material> material, float area) {
    return {.material = std::move(material),
            .maxCount = 700,
            .prewarm = true,
            .lifetime = {7, 11},
            .size = {0.14f, 0.34f},
            .rotation = AnyRotation,
            .rate = 70,
            .shape = EmitterShape::Box({2.2f * area, 3, 2.2f * area}),
            .drift = {{0.2f, 0.9f}, {0.5f, 1.5f}, {-0.3f, 0.3f}},
            .noise = {.strength = 0.9f, .frequency = 0.25f, .scroll = 0.4f},
            .sizeOverLife = LifeCurve::Line(1, 0.35f),
            .colorOverLife = {
                .colors = {{0, {1, 0.9f, 0.45f}}, {0.45f, {1, 0.45f, 0.1f}}, {1, {0.8f, 0.15f, 0.05f}}},
                .alphas = {{0, 0}, {0.12f, 1}, {0.7f, 0.8f}, {1, 0}}}};
}

// Falls, because the vertical drift is negative. At 34 a second and 13.5 s on average about 459
// flakes would be alive, so the cap of 420 is what limits them.
ParticleDefinition Ash(Ref<Material> material, float area) {
    return {.material = std::move(material),
            .maxCount = 420,
            .prewarm = true,
            .lifetime = {11, 16},
            .size = {0.16f, 0.4f},
            .rotation = AnyRotation,
            .color = Color{0.33f, 0.28f, 0.3f, 0.65f},
            .rate = 34,
            .shape = EmitterShape::Box({2.2f * area, 16, 2.2f * area}),
            .drift = {{0.5f, 1.1f}, {-0.5f, -0.18f}, {-0.2f, 0.2f}},
            .noise = {.strength = 0.5f, .frequency = 0.2f},
            .spin = {-1, 1},
            .colorOverLife = Fading(0.1f)};
}

// The colour is almost transparent because the sprites, 9 to 15 across, overlap heavily and add
// up. About 70 are alive at 3.2 a second for 22 s, which matches the cap.
ParticleDefinition Haze(Ref<Material> material, float area) {
    return {.material = std::move(material),
            .maxCount = 70,
            .prewarm = true,
            .lifetime = {18, 26},
            .size = {9, 15},
            .rotation = AnyRotation,
            .color = Color{1, 0.46f, 0.2f, 0.085f},
            .rate = 3.2f,
            .shape = EmitterShape::Box({2 * area, 1.2f, 2 * area}),
            .drift = {{0.25f, 0.55f}, {0.02f, 0.12f}, {-0.15f, 0.15f}},
            .colorOverLife = Fading(0.25f)};
}

// The rate follows the pool's radius within limits: 3 gives 4.2 a second, 1 would give 1.4 and
// gets 1.5, 10 would give 14 and gets 9. The disc stops at 0.8 of the radius, so bubbles start
// clear of the edge.
ParticleDefinition Bubbles(Ref<Material> material, float radius) {
    return {.material = std::move(material),
            .maxCount = 60,
            .prewarm = true,
            .lifetime = {0.9f, 1.5f},
            .speed = {0.1f, 0.4f},
            .size = {0.35f, 0.8f},
            .color = Color{1, 0.85f, 0.35f, 0.9f},
            .rate = Clamp(1.4f * radius, 1.5f, 9),
            .shape = EmitterShape::FlatDisc(0.8f * radius),
            .sizeOverLife = {.keys = {{0, 0.2f}, {0.6f, 1}, {0.85f, 1.1f}, {1, 0}}},
            .colorOverLife = Fading(0.2f)};
}

// The burst opens the cycle and a thin trickle fills the rest. Steam lives 2.2 s at most, so an
// eruption has cleared long before the next, 6.5 s later. There is no prewarming here, unlike in
// the steady emitters, so the start delay shows.
ParticleDefinition Geyser(Ref<Material> material, float startDelay) {
    return {.material = std::move(material),
            .maxCount = 120,
            .cycle = 6.5f,
            .startDelay = startDelay,
            .lifetime = {1.5f, 2.2f},
            .speed = {6, 9.5f},
            .size = {0.7f, 1.2f},
            .rotation = AnyRotation,
            .color = Color{1, 0.93f, 0.85f, 0.75f},
            .gravity = 0.35f,
            .rate = 3,
            .bursts = {{.time = 0, .count = {34, 44}}},
            .shape = EmitterShape::UpwardCone(5, 0.25f),
            .sizeOverLife = LifeCurve::Line(0.5f, 2.8f),
            .colorOverLife = Fading(0.12f)};
}

// The sideways drift bends the column towards +x. At most 42 puffs are alive, at 7 a second and 6
// s, so the cap of 80 doesn't cut the smoke off.
ParticleDefinition BlackSmoke(Ref<Material> material) {
    return {.material = std::move(material),
            .maxCount = 80,
            .prewarm = true,
            .lifetime = {4, 6},
            .speed = {1, 1.6f},
            .size = {0.8f, 1.4f},
            .rotation = AnyRotation,
            .color = Color{0.16f, 0.12f, 0.14f, 0.85f},
            .rate = 7,
            .shape = EmitterShape::UpwardCone(10, 0.2f),
            .drift = {{0.5f, 1}, {0, 0.01f}, {0, 0.01f}},
            .sizeOverLife = LifeCurve::Line(0.8f, 3.2f),
            .colorOverLife = Fading(0.15f)};
}

// Size scales speed, puffs and mouth but not the rate, so a large volcano has a bigger plume of
// equally many puffs. The orange of the crater turns to grey within a quarter of a puff's life,
// some 2.5 to 3.75 s.
ParticleDefinition Plume(Ref<Material> material, float size) {
    return {.material = std::move(material),
            .maxCount = 160,
            .prewarm = true,
            .lifetime = {10, 15},
            .speed = {2.5f * size, 4.5f * size},
            .size = {4 * size, 8 * size},
            .rotation = AnyRotation,
            .color = Color{0.2f, 0.14f, 0.16f, 0.9f},
            .rate = 8,
            .shape = EmitterShape::UpwardCone(14, 1.5f * size),
            .drift = {{1.5f, 3}, {0, 0.01f}, {0, 0.01f}},
            .sizeOverLife = LifeCurve::Line(0.5f, 2.4f),
            .colorOverLife = {
                .colors = {{0, {1, 0.55f, 0.25f}}, {0.25f, {0.35f, 0.25f, 0.28f}}, {1, {0.25f, 0.2f, 0.24f}}},
                .alphas = {{0, 0}, {0.1f, 0.9f}, {0.7f, 0.7f}, {1, 0}}}};
}

// Bursts at 0 and 2.7 s in a cycle of 5.5 s come at nearly even intervals. With lives of up to 5 s
// no more than two bursts overlap, so they keep at most 50 bombs in the air. The gravity, stronger
// than the geyser's, brings them back down.
ParticleDefinition Bombs(Ref<Material> material, float size) {
    return {
        .material = std::move(material),
        .maxCount = 120,
        .cycle = 5.5f,
        .lifetime = {3.5f, 5},
        .speed = {5 * size, 11 * size},
        .size = {0.45f * size, size},
        .color = Color{1, 0.6f, 0.15f},
        .gravity = 1.1f,
        .bursts = {{.time = 0, .count = {22, 30}}, {.time = 2.7f, .count = {14, 20}}},
        .shape = EmitterShape::UpwardCone(30, size),
        .colorOverLife = {.colors = {{0, {1, 0.9f, 0.4f}}, {0.5f, {1, 0.4f, 0.1f}}, {1, {0.5f, 0.1f, 0.05f}}},
                          .alphas = {{0, 1}, {0.7f, 1}, {1, 0}}}};
}

}  // namespace

void LaveAmbience::Start() {
    AddEmitter(Object(), "Braises", {0, 0.5f, 0}, Embers(emberMaterial, area));
    AddEmitter(Object(), "Cendres", {0, 9, 0}, Ash(ashMaterial, area));
    AddEmitter(Object(), "Brume de chaleur", {0, 1.6f, 0}, Haze(smokeMaterial, area));
    for (const auto& [pool, radius] : pools)
        AddEmitter(Object(), "Bulles", pool, Bubbles(emberMaterial, radius));
    for (std::size_t i = 0; i < geysers.size(); ++i) {
        // The index sets the delay, so the order of the list is the order of eruption.
        AddEmitter(Object(), "Geyser", geysers[i],
                   Geyser(smokeMaterial, GeyserStaggerSeconds * static_cast<float>(i)));
    }
    for (const Vec3 vent : chimneys) AddEmitter(Object(), "Fumée noire", vent, BlackSmoke(smokeMaterial));
    // Plume and bombs share crater and size, so they grow together.
    for (const auto& [crater, size] : volcanoes) {
        AddEmitter(Object(), "Panache", crater, Plume(smokeMaterial, size));
        AddEmitter(Object(), "Bombes de lave", crater, Bombs(emberMaterial, size));
    }
}

// Makes one copy for each distinct source material: three renderers sharing a material end up
// sharing its copy. The source itself stays unchanged, so objects outside the list that use it
// don't pulse.
void LavaPulse::Start() {
    for (const Handle<Renderer> renderer : renderers) {
        if (!renderer) continue;
        // By reference, because the slot itself is replaced below.
        for (Ref<Material>& slot : renderer->materials) {
            if (!slot) continue;
            // Searched by source, since slots not yet visited still hold the original.
            auto glow = std::ranges::find(_materials, slot, &Glow::source);
            if (glow == _materials.end())
                glow = _materials.insert(glow, {slot, slot->Copy(slot->name), slot->emission});
            // Works for both cases, as insert returns the position of the new entry.
            slot = glow->copy;
        }
    }
}

void LavaPulse::Update() {
    const float now = Time::Now();
    // The two waves together stay within 1.5 either way, so an amount of 0.2 keeps the factor
    // between 0.7 and 1.3. Their unrelated rates hide the repetition. Above an amount of about
    // 0.67 the factor could drop below 0.
    const float factor = 1 + amount * (std::sin(1.15f * now) + 0.5f * std::sin(2.9f * now + 1.3f));
    // Starts from the recorded emission, not the current one; otherwise the factors would multiply
    // up from frame to frame.
    for (const Glow& glow : _materials) glow.copy->emission = glow.emission * factor;
}

}  // namespace pelmora
