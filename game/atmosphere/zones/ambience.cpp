/*
 * Builds its emitters once, at the start, and leaves them to the particle system; after that the
 * butterflies are the only thing moved per frame. Each butterfly heads for a random point, takes
 * another on arrival and has its height set from the ground below. Its phase, advanced by the
 * frame time, drives the weaving, the bobbing and the wing beat together.
 */
#include "game/atmosphere/zones/ambience.h"

#include "engine/maths/random.h"
#include "engine/physics/physics.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

using Scenery::AddBlob;
using Scenery::AddEmitter;

namespace {

// Measured on the horizontal, as the height of a butterfly is steered separately.
constexpr float ArrivalMetres = 0.5f;
// The ray starts at this world height and goes down twice as far, so it covers 30 to -30. Ground
// higher than that isn't found.
constexpr float RayHeight = 30;

// Size scales the speed, the particles and the base, but not the rate. At 22 a second and at most
// 0.7 s of life about 15 flames are alive, well under the cap.
ParticleDefinition Flames(Ref<Material> material, float size) {
    return {.material = std::move(material),
            .maxCount = 60,
            .lifetime = {0.45f, 0.7f},
            .speed = {0.6f * size, 1.1f * size},
            .size = {0.45f * size, 0.7f * size},
            .rotation = AnyRotation,
            .rate = 22,
            .shape = EmitterShape::UpwardCone(8, 0.15f * size),
            .sizeOverLife = LifeCurve::Ease(1, 0.2f),
            .colorOverLife = {
                .colors = {{0, {1, 0.95f, 0.5f}}, {0.4f, {1, 0.55f, 0.1f}}, {1, {0.9f, 0.2f, 0.05f}}},
                .alphas = {{0, 0}, {0.15f, 1}, {1, 0}}}};
}

/// Adds what all smoke has in common.
ParticleDefinition Smoke(Ref<Material> material, ParticleDefinition smoke) {
    // These fields replace whatever the caller put there; the caller decides count, lifetime,
    // speed, size, colour and rate.
    smoke.material = std::move(material);
    smoke.rotation = AnyRotation;
    smoke.shape = EmitterShape::UpwardCone(12, 0.1f);
    smoke.sizeOverLife = LifeCurve::Line(1, 2.6f);
    smoke.colorOverLife = {.alphas = {{0, 0}, {0.2f, 0.5f}, {1, 0}}};
    return smoke;
}

// The hinge sits at the body and the blobs beside it, so rolling the hinge flaps the whole wing. A
// side of -1 mirrors the wing to the left.
SceneObject& AddWing(SceneObject& butterfly, std::string name, float side, const Ref<Material>& material) {
    SceneObject& hinge = butterfly.CreateChild(std::move(name));
    AddBlob(hinge, "Aile", {side * 0.1f, 0, 0.02f}, {0.2f, 0.015f, 0.16f}, material);
    AddBlob(hinge, "AileBas", {side * 0.07f, 0, -0.08f}, {0.12f, 0.015f, 0.1f}, material);
    return hinge;
}

// The first thing hit from above counts as ground, so a roof lifts a butterfly over it. With no
// hit the ground is taken to be at 0.
float GroundHeight(Vec3 point) {
    const auto hit = Physics::Raycast(WithY(point, RayHeight), Axis::Down, 2 * RayHeight);
    return hit ? hit->point.y : 0;
}

}  // namespace

void Ambience::Start() {
    for (const auto& [hearth, size] : fires) {
        AddEmitter(Object(), "Feu", hearth, Flames(fireMaterial, size));
        // Small fires burn without smoke: 0.9 stops here, 1 goes on.
        if (size < 1) continue;
        AddEmitter(Object(), "Fumée", hearth + Axis::Up * 0.6f,
                   Smoke(smokeMaterial, {.maxCount = 60,
                                         .lifetime = {1.8f, 2.6f},
                                         .speed = {0.5f, 0.8f},
                                         .size = {0.5f, 0.8f},
                                         .color = Color::Grey(0.85f, 0.4f),
                                         .rate = 3.5f}));
    }
    for (const Vec3 outlet : chimneys) {
        AddEmitter(Object(), "Fumée", outlet,
                   Smoke(smokeMaterial, {.maxCount = 90,
                                         .lifetime = {4, 5.5f},
                                         .speed = {0.7f, 1},
                                         .size = {0.7f, 1.2f},
                                         .color = Color{0.92f, 0.9f, 0.9f, 0.85f},
                                         .rate = 6}));
    }
    for (int i = 0; i < butterflies; ++i) {
        // With three materials, butterflies 0, 3 and 6 share the first. The test for an empty list
        // also avoids a modulo by zero.
        _butterflies.push_back(
            MakeButterfly(wingMaterials.empty() ? nullptr : wingMaterials[i % wingMaterials.size()]));
    }
}

Vec3 Ambience::RandomPoint() const {
    // The default area of 24 gives a square of 48 m around this object, at the object's own
    // height.
    return Position() + Vec3{Random().Range(-area, area), 0, Random().Range(-area, area)};
}

// The random phase keeps the butterflies from beating their wings in step. The starting height is
// provisional, since Fly replaces it with one taken from the ground.
Ambience::Butterfly Ambience::MakeButterfly(const Ref<Material>& wingMaterial) {
    SceneObject& root = Object().CreateChild("Papillon");
    root.SetPosition(RandomPoint());
    AddBlob(root, "Corps", {}, {0.04f, 0.04f, 0.16f}, bodyMaterial);
    return {.root = root,
            .wings = {AddWing(root, "AileGauche", -1, wingMaterial),
                      AddWing(root, "AileDroite", 1, wingMaterial)},
            .target = RandomPoint(),
            .phase = Random().Range(0, 10),
            .speed = Random().Range(1.2f, 2),
            .height = Random().Range(0.6f, 1.4f)};
}

void Ambience::Update() {
    for (Butterfly& butterfly : _butterflies) {
        if (butterfly.root) Fly(butterfly);
    }
}

void Ambience::Fly(Butterfly& butterfly) const {
    const float phase = butterfly.phase += Time::Delta();
    const Vec3 toTarget = WithY(butterfly.target - butterfly.root->Position(), 0);
    // The new target counts from the next frame; this one still uses the old direction.
    if (Length(toTarget) < ArrivalMetres) butterfly.target = RandomPoint();

    // Swings up to 40 degrees to either side of the target. As that stays below 90, the butterfly
    // still gains on it while it weaves.
    const Vec3 heading = Yaw(40 * std::sin(2.3f * phase)) * Normalized(toTarget);
    const Vec3 next = butterfly.root->Position() + heading * (butterfly.speed * Time::Delta());
    // The lowest flyer, at 0.6, dips to 0.35 above the ground.
    const float height = GroundHeight(next) + butterfly.height + 0.25f * std::sin(3.1f * phase);
    butterfly.root->SetPose(WithY(next, height), LookRotation(heading));
    // About 3.5 beats a second.
    butterfly.wings.Roll(55 * std::sin(22 * phase));
}

}  // namespace pelmora
