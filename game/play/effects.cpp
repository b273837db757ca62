/*
 * Emits one-shot particles through four emitters that belong to a single registered instance.
 * Creation registers that instance and builds the emitters as child objects. The static functions
 * look the instance up again on each call, so callers need no reference to it.
 */
#include "game/play/effects.h"

#include "engine/maths/random.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/per_run.h"
#include "engine/scene/scene_object.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {

// The cap holds for each emitter on its own, so a burst of juice takes no room from the dust.
constexpr int MostParticles = 600;

Handle<Effects>& Instance() {
    return PerRun<Handle<Effects>>();
}

}  // namespace

void Effects::OnCreate() {
    // A second instance switches itself off before it builds anything, and the first one keeps the
    // handle.
    if (WorldMode::IsDuplicate(*this) || Instance()) return SetEnabled(false);
    Instance() = this;
    // The last two arguments are lifetime and gravity. The dust's gravity is negative, the
    // opposite pull to the juice's.
    _juice = AddEmitter("Juice", juiceMaterial, 0.35f, 2);
    _sparkle = AddEmitter("Sparkle", sparkleMaterial, 0.5f, 0);
    _slash = AddEmitter("Slash", slashMaterial, 0.18f, 0);
    _dust = AddEmitter("Dust", dustMaterial, 0.5f, -0.05f);
}

ParticleSystem& Effects::AddEmitter(std::string name, Ref<Material> material, float lifetime, float gravity) {
    ParticleDefinition definition{.material = std::move(material),
                                  .maxCount = MostParticles,
                                  .looping = false,
                                  .lifetime = lifetime,
                                  .gravity = gravity,
                                  .sizeOverLife = LifeCurve::Ease(1, 0)};
    return Object().CreateChild(std::move(name)).Add<ParticleSystem>(std::move(definition));
}

void Effects::Juice(Vec3 position, Color color, int count, float force) {
    RandomStream& random = Random();
    for (int i = 0; i < count && Instance(); ++i) {
        const Vec3 anyWay = random.OnUnitSphere();
        // Folds the lower half of the sphere upwards and adds a lift: a level (1, 0, 0) becomes
        // (1, 0.4, 0), so no drop leaves flatter than about 22 degrees.
        const Vec3 upwards = Normalized(WithY(anyWay, std::abs(anyWay.y) + 0.4f));
        // Speed grows with the force, size only with its square root: a force of 4 gives drops
        // four times as fast but twice as large.
        Instance()->_juice->Emit({.position = position,
                                  .velocity = upwards * random.Range(2, 5) * force,
                                  .color = Color32::From(Lerp(color, Colors::White, random.Range(0, 0.25f))),
                                  .size = std::sqrt(force) * random.Range(0.12f, 0.32f)});
    }
}

void Effects::Sparkle(Vec3 position, int count) {
    RandomStream& random = Random();
    for (int i = 0; i < count && Instance(); ++i) {
        // The upward part only biases the spread: a spark thrown straight down still sinks at 0.5,
        // one thrown straight up climbs at 2.5.
        Instance()->_sparkle->Emit({.position = position + random.InUnitSphere() * 0.5f,
                                    .velocity = random.OnUnitSphere() * 1.5f + Axis::Up,
                                    .color = Color32::From({1, 0.92f, 0.5f}),
                                    .size = random.Range(0.3f, 0.6f),
                                    .rotation = random.Range(0, TwoPi)});
    }
}

void Effects::Slash(Vec3 position, Vec3 forward) {
    if (!Instance()) return;
    // One large particle, rolled by up to 40 degrees either way so that repeated slashes differ.
    Instance()->_slash->Emit({.position = position,
                              .velocity = forward * 0.5f,
                              .color = Color32::From({1, 1, 1, 0.9f}),
                              .size = 1.7f,
                              .rotation = Radians(Random().Range(-40, 40))});
}

void Effects::Dust(Vec3 position) {
    if (!Instance()) return;
    RandomStream& random = Random();
    Instance()->_dust->Emit({.position = position + Axis::Up * 0.1f,
                             .velocity = {random.Range(-0.3f, 0.3f), 0.4f, random.Range(-0.3f, 0.3f)},
                             .color = Color32::From({0.85f, 0.78f, 0.62f, 0.55f}),
                             .size = random.Range(0.4f, 0.7f)});
}

}  // namespace pelmora
