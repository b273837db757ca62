/*
 * Builds fog, wisps, bats and motes from lists of spots at the start. Fog and motes then run by
 * themselves, while wisps and bats leave a record behind, from which Update places them. Their
 * places are computed from the clock and a random phase instead of being added up, so they can't
 * drift away from their spots, whatever the frame rate. Positions are local, so the whole scene
 * follows this object.
 */
#include "game/atmosphere/zones/cimetiere_atmosphere.h"

#include "base/numeric.h"
#include "engine/maths/random.h"
#include "engine/render/light.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/decor/flicker_light.h"

namespace pelmora {

using Scenery::AddBlob;
using Scenery::AddEmitter;

namespace {

// Indexed by tint, in parallel with `wispMaterials`. AddWisp clamps the tint to 0 to 2, so a
// further colour needs a wider clamp there.
constexpr Color WispColors[] = {{0.45f, 1, 0.6f}, {0.75f, 0.5f, 1}, {0.55f, 0.8f, 1}};

// At 1.6 a second and some 17 s of life about 27 puffs would be alive, so the cap of 26 sets the
// density. Puffs and box both grow with the radius, which keeps a wide bank as closed as a narrow
// one. Prewarming spares the player the long build-up.
ParticleDefinition FogBank(Ref<Material> material, float radius) {
    return {.material = std::move(material),
            .facing = ParticleFacing::Up,
            .maxCount = 26,
            .prewarm = true,
            .lifetime = {14, 20},
            .speed = {0.05f, 0.22f},
            .size = {0.7f * radius, 1.15f * radius},
            .rotation = AnyRotation,
            .color = Color{0.66f, 0.62f, 0.92f, 0.26f},
            .rate = 1.6f,
            .shape = EmitterShape::Box({1.5f * radius, 0.3f, 1.5f * radius}),
            .drift = {{0.1f, 0.35f}, {0, 0.02f}, {-0.1f, 0.1f}},
            .colorOverLife = Scenery::Fading(0.25f, 0.7f)};
}

// Some 20 particles are alive at 14 a second for 1.4 s, each shrinking to nothing.
ParticleDefinition WispTrail(Ref<Material> material, Color tint) {
    return {.material = std::move(material),
            .maxCount = 30,
            .lifetime = 1.4f,
            .speed = 0.05f,
            .size = {0.18f, 0.36f},
            .color = tint.WithAlpha(0.8f),
            .rate = 14,
            .shape = EmitterShape::Sphere(0.1f),
            .sizeOverLife = LifeCurve::Line(1, 0),
            .colorOverLife = {.alphas = {{0, 0.9f}, {1, 0}}}};
}

// The slightly negative gravity makes the motes rise. Their number doesn't depend on the radius,
// so a larger spot looks sparser: at most 35 are alive, at 5 a second and 7 s, just under the cap.
ParticleDefinition Motes(Ref<Material> material, float radius) {
    return {.material = std::move(material),
            .maxCount = 36,
            .prewarm = true,
            .lifetime = {4, 7},
            .speed = {0.25f, 0.6f},
            .size = {0.12f, 0.26f},
            .color = {{0.5f, 1, 0.65f, 0.9f}, {0.8f, 0.55f, 1, 0.9f}},
            .gravity = -0.02f,
            .rate = 5,
            .shape = EmitterShape::Box({2 * radius, 0.4f, 2 * radius}),
            .noise = {.strength = 0.5f, .frequency = 0.4f},
            .colorOverLife = {.alphas = {{0, 0}, {0.2f, 1}, {1, 0}}},
            // A close photo's lens would blur a glowing mote next to it into a blot over the sky.
            .nearFade = 5};
}

// Both blobs hang from a pivot at the middle of the bat, so one roll of the pivot swings the whole
// wing.
SceneObject& AddWing(SceneObject& bat, std::string name, float side, const Ref<Material>& material) {
    SceneObject& pivot = bat.CreateChild(std::move(name));
    AddBlob(pivot, "Aile", {side * 0.34f, 0, -0.02f}, {0.62f, 0.035f, 0.36f}, material);
    AddBlob(pivot, "AileBout", {side * 0.64f, 0, -0.1f}, {0.3f, 0.03f, 0.2f}, material);
    return pivot;
}

}  // namespace

void CimetiereAtmosphere::Start() {
    for (const auto& [at, radius] : fogSpots) AddEmitter(Object(), "Brume", at, FogBank(fogMaterial, radius));
    for (const Spot& spot : wispSpots) AddWisp(spot);
    for (const Spot& spot : batSpots) {
        // A spot of size 5 gets 3 bats. Size 2 would give 1 and is raised to 2, size 10 would give
        // 6 and is held at 5.
        const int count = std::clamp(RoundToInt(spot.size * 0.6f), 2, 5);
        // Neighbours in the list circle in opposite directions.
        for (int i = 0; i < count; ++i) AddBat(spot, i % 2 == 0 ? 1 : -1);
    }
    for (const auto& [at, radius] : moteSpots)
        AddEmitter(Object(), "Etincelles", at, Motes(glowMaterial, radius));
}

void CimetiereAtmosphere::AddWisp(const Spot& spot) {
    // For wisps the spot's size holds the tint. The clamp comes before the conversion to an
    // unsigned index, so a negative size means 0.
    const std::size_t tint = std::clamp(RoundToInt(spot.size), 0, 2);
    SceneObject& wisp =
        AddEmitter(Object(), "FeuFollet", spot.position, WispTrail(glowMaterial, WispColors[tint]));
    // Heart, light and flicker all sit on the emitter's object, so Update moves them by moving
    // that one. A list of materials that is too short gives a null material, not a read past its
    // end.
    AddBlob(wisp, "Coeur", {}, Vec3(0.34f), tint < wispMaterials.size() ? wispMaterials[tint] : nullptr);
    auto& light = wisp.Add<Light>();
    light.type = LightType::Point;
    light.color = WispColors[tint];
    light.range = 5.5f;
    light.intensity = 1.5f;
    wisp.Add<CimetiereFlicker>().amount = 0.25f;
    _wisps.push_back({wisp, spot.position, Random().Range(0, 20), Random().Range(0.8f, 1.8f)});
}

void CimetiereAtmosphere::AddBat(const Spot& spot, float way) {
    SceneObject& bat = Object().CreateChild("ChauveSouris", spot.position);
    // Scales the parts added below as well: the body, 0.34 long, ends up at 0.51.
    bat.SetLocalScale(1.5f);
    AddBlob(bat, "Corps", {}, {0.24f, 0.2f, 0.34f}, batMaterial);
    AddBlob(bat, "Tete", {0, 0.04f, 0.2f}, {0.2f, 0.18f, 0.18f}, batMaterial);
    for (const float side : {-1.0f, 1.0f}) {
        AddBlob(bat, "Oreille", {side * 0.07f, 0.16f, 0.2f}, {0.06f, 0.14f, 0.05f}, batMaterial);
        AddBlob(bat, "Oeil", {side * 0.05f, 0.07f, 0.29f}, Vec3(0.05f),
                batEyeMaterial ? batEyeMaterial : batMaterial);
    }
    // At 0.35 to 0.6 radians a second a lap takes between 10 and 18 s. The phase spans one full
    // turn, so a bat can start anywhere on its circle.
    _bats.push_back({.root = bat,
                     .wings = {AddWing(bat, "AileG", -1, batMaterial), AddWing(bat, "AileD", 1, batMaterial)},
                     .center = spot.position,
                     .radius = Random().Range(0.6f, 1.1f) * spot.size,
                     .speed = Random().Range(0.35f, 0.6f) * way,
                     .phase = Random().Range(0, 6.28f),
                     .height = Random().Range(-1, 1.5f)});
}

void CimetiereAtmosphere::Update() {
    const float now = Time::Now();
    for (const WispState& wisp : _wisps) {
        if (!wisp.root) continue;
        const float time = now + wisp.phase;
        // The two horizontal rates differ, so the path is a looping figure and not a circle; seen
        // from above it repeats after about 42 s.
        wisp.root->SetLocalPosition(wisp.home + Vec3{wisp.radius * std::sin(0.6f * time),
                                                     0.2f * std::sin(1.4f * time),
                                                     wisp.radius * std::cos(0.45f * time)});
    }
    for (const BatState& bat : _bats) {
        if (!bat.root) continue;
        const float angle = bat.phase + now * bat.speed;
        const Vec3 outward{std::cos(angle), 0, std::sin(angle)};
        // The cross product points along growing angles: at angle 0, outward is +x and the tangent
        // +z. For a negative speed it is turned round, or the bat would fly backwards.
        const Vec3 tangent = Cross(outward, Axis::Up) * (bat.speed >= 0 ? 1.0f : -1.0f);
        const float height = bat.height + 0.4f * std::sin(1.7f * now + bat.phase);
        bat.root->SetLocalPosition(bat.center + WithY(outward * bat.radius, height));
        // The lean goes from -12 to 12 degrees and back once a lap.
        bat.root->SetLocalRotation(LookRotation(tangent) * AngleAxis(-12 * outward.z, Axis::Forward));
        // About 2.2 beats a second, with the phase keeping the bats out of step.
        bat.wings.Roll(-38 * std::sin(14 * now + 3 * bat.phase));
    }
}

}  // namespace pelmora
