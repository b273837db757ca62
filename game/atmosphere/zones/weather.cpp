/*
 * Fills the view with drifting particles by moving their emitters along with the main camera. A
 * weather's Start hands an object and a world height to Carry and adds its emitters under that
 * object; from then on the base class's LateUpdate places it ahead of the camera. Before Carry has
 * run there is no cloud to move, and LateUpdate does nothing.
 */
#include "game/atmosphere/zones/weather.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

using Scenery::AddEmitter;
using Scenery::Fading;

namespace {

// A higher camera sees farther, so the cloud goes farther ahead: at a height of 10 the lead is 9.
// At 3 it would be 2.7 and is raised to 4; at 50 it would be 45 and is cut to 30.
constexpr float LeadPerMetreUp = 0.9f;
constexpr float NearestLead = 4;
constexpr float FarthestLead = 30;

// The alpha peaks at 0.15, 0.45 and 0.75 of a life, which makes three flashes. With lives of 5 to
// 9 seconds they come 1.5 to 2.7 seconds apart.
ParticleDefinition Fireflies(Ref<Material> material, Vec3 box, float rate) {
    return {
        .material = std::move(material),
        .maxCount = 300,
        .lifetime = {5, 9},
        .size = {0.22f, 0.42f},
        .color = {{1, 0.95f, 0.45f}, {0.7f, 1, 0.5f}},
        .rate = rate,
        .shape = EmitterShape::Box(box),
        .drift = {{-0.25f, 0.25f}, {-0.05f, 0.25f}, {-0.25f, 0.25f}},
        .noise = {.strength = 0.9f, .frequency = 0.28f, .scroll = 0.5f},
        .colorOverLife = {
            .alphas = {{0, 0}, {0.15f, 1}, {0.3f, 0.35f}, {0.45f, 1}, {0.6f, 0.35f}, {0.75f, 1}, {1, 0}}}};
}

}  // namespace

void WeatherCloud::Carry(SceneObject& cloud, float height) {
    _cloud = cloud;
    _height = height;
}

void WeatherCloud::LateUpdate() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !_cloud) return;
    const float lead = Clamp(LeadPerMetreUp * camera->Position().y, NearestLead, FarthestLead);
    // The height of the aimed point is thrown away. The lead runs along the line of sight, so a
    // camera that looks down 60 degrees puts the cloud at half the lead over the ground.
    _cloud->SetPosition(WithY(camera->Position() + camera->Object().Forward() * lead, _height));
}

void AsiePetals::Start() {
    // Petals start in a layer one metre thick at this height and sink 0.55 to 1 metre a second for
    // 9 to 13 seconds, about 5 to 13 metres in all.
    Carry(Object(), 9);
    AddEmitter(Object(), "Pétales", {},
               {.material = petalMaterial,
                .maxCount = 700,
                .lifetime = {9, 13},
                .size = {0.14f, 0.26f},
                .rotation = AnyRotation,
                .color = {{1, 0.8f, 0.86f, 0.95f}, {1, 0.62f, 0.74f, 0.95f}},
                .rate = rate,
                .shape = EmitterShape::Box({46, 1, 46}),
                .drift = {{0.4f, 1.2f}, {-1, -0.55f}, {-0.5f, 0.5f}},
                .noise = {.strength = 0.6f, .frequency = 0.28f},
                .spin = {-1.6f, 1.6f},
                .colorOverLife = Fading(0.1f, 0.85f)});
}

void BonbonsSugar::Start() {
    // These rise slowly, so they start throughout a box 8 high instead of a thin layer above:
    // centred here, it spans heights 0.5 to 8.5.
    Carry(Object(), 4.5f);
    AddEmitter(
        Object(), "Eclats", {},
        {.material = sparkMaterial,
         .maxCount = 700,
         .lifetime = {7, 11},
         .size = {0.12f, 0.26f},
         .rotation = AnyRotation,
         .color = {{1, 0.88f, 0.5f, 0.95f}, {1, 0.62f, 0.8f, 0.95f}},
         .rate = rate,
         .shape = EmitterShape::Box({46, 8, 46}),
         .drift = {{-0.25f, 0.35f}, {0.08f, 0.5f}, {-0.3f, 0.3f}},
         .noise = {.strength = 0.5f, .frequency = 0.3f},
         .spin = {-1.2f, 1.2f},
         .sizeOverLife = {.keys = {{0, 0}, {0.15f, 1}, {0.35f, 0.55f}, {0.55f, 1}, {0.75f, 0.5f}, {1, 0}}},
         .colorOverLife = Fading(0.15f, 0.8f)});
}

void GlaceSnow::Start() {
    // The flakes fall faster than the petals, so they start higher. At the default rate of 55,
    // with lives of up to 11 seconds, about 605 are alive at most, under the cap of 900; a much
    // higher rate would meet the cap.
    Carry(Object(), 13);
    AddEmitter(Object(), "Flocons", {},
               {.material = flakeMaterial,
                .maxCount = 900,
                .lifetime = {8, 11},
                .size = {0.07f, 0.16f},
                .color = Color{1, 1, 1, 0.85f},
                .rate = rate,
                .shape = EmitterShape::Box({46, 1, 46}),
                .drift = {{0.2f, 0.9f}, {-1.9f, -1.1f}, {-0.3f, 0.3f}},
                .noise = {.strength = 0.35f, .frequency = 0.35f},
                .colorOverLife = Fading(0.12f, 0.85f)});
}

void ForetSpores::Start() {
    constexpr Vec3 CloudBox{44, 4, 44};
    constexpr Vec3 CloudLift{0, 2.5f, 0};
    // A child carries the moving cloud because the glades' emitters hang from this object and must
    // stay where they are.
    SceneObject& cloud = Object().CreateChild("Nuage");
    // The cloud stays at world height 0, and CloudLift raises its emitters above that.
    Carry(cloud, 0);
    AddEmitter(cloud, "Lucioles", CloudLift, Fireflies(fireflyMaterial, CloudBox, 11));
    AddEmitter(cloud, "Pollen", CloudLift,
               {.material = pollenMaterial,
                .maxCount = 700,
                .lifetime = {8, 12},
                .size = {0.05f, 0.11f},
                .color = {{1, 0.93f, 0.55f, 0.8f}, {0.95f, 1, 0.7f, 0.7f}},
                .rate = 34,
                .shape = EmitterShape::Box(CloudBox),
                .drift = {{0.1f, 0.5f}, {0.1f, 0.4f}, {-0.2f, 0.2f}},
                .noise = {.strength = 0.3f, .frequency = 0.4f},
                .colorOverLife = Fading(0.15f, 0.8f)});
    // The box takes full widths: a half-width of 5 gives a box 10 wide. It is 2.4 high about a
    // point 1.6 up, so the fireflies start between 0.4 and 2.8 above the glade.
    for (const auto& [centre, halfWidth] : glades) {
        AddEmitter(Object(), "Lucioles", centre + Axis::Up * 1.6f,
                   Fireflies(fireflyMaterial, {2 * halfWidth, 2.4f, 2 * halfWidth}, 3.5f));
    }
}

}  // namespace pelmora
