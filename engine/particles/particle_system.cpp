#include "engine/particles/particle_system.h"

#include "engine/particles/particle_renderer.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

constexpr float EarthGravity = 9.81f;
constexpr int PrewarmStepsPerLifetime = 24;
/// From the middle of a quad to a corner, in widths.
constexpr float QuadReach = 0.7072f;

struct ShapePoint {
    Vec3 position;
    Vec3 direction = Axis::Forward;
};

ShapePoint DrawPoint(const EmitterShape& shape, RandomStream& random) {
    using enum EmitterShape::Kind;
    switch (shape.kind) {
        case Box: return {shape.size * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f)};
        case Sphere:
        case Disc: {
            const Vec3 unit = shape.kind == Sphere ? random.InUnitSphere() : Vec3(random.InUnitDisc(), 0);
            return {unit * shape.radius, Normalized(unit)};
        }
        case Cone: {
            const Vec2 unit = random.InUnitDisc();
            const float lean = Radians(shape.angle) * Length(unit);
            return {Vec3(unit * shape.radius, 0), Vec3(Normalized(unit) * std::sin(lean), std::cos(lean))};
        }
        case Point: break;
    }
    return {};
}

/// Nearly sin(2 pi x), for a fraction of its cost.
float Wave(float x) {
    // A float this large has no fraction, so adding it rounds.
    constexpr float Rounder = 1.5f * (1 << 23);
    const float fraction = x - ((x + Rounder) - Rounder);
    return 8 * fraction * (1 - 2 * std::abs(fraction));
}

/// A swirling flow, -1 to 1 on each axis. No axis depends on itself, so particles never gather in one place.
Vec3 Eddy(Vec3 at, float scroll) {
    return {Wave(0.43f * at.y + 0.31f * at.z + scroll), Wave(0.37f * at.z - 0.41f * at.x + scroll + 0.3f),
            Wave(0.29f * at.x - 0.47f * at.y + scroll + 0.7f)};
}

}  // namespace

void ParticleSystem::Play() {
    if (std::exchange(_playing, true)) return;
    _cycleTime = -_definition.startDelay;
    _owed = 0;
    _needsPrewarm = _definition.prewarm && _particles.empty();
}

void ParticleSystem::StopAndClear() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        system->Stop();
        system->_particles.clear();
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * _definition.sizeOverLife.At(particle.life);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color.ToColor() * _definition.colorOverLife.At(particle.life);
}

void ParticleSystem::OnCreate() {
    _random = RandomStream(Random().Bits());
    _particles.reserve(std::max(_definition.maxCount, 0));

    _renderer = Object().GetOrAdd<ParticleRenderer>();
    _renderer->_system = this;
    _renderer->SetMaterial(_definition.material);
}

void ParticleSystem::OnEnable() {
    StepList<ParticleSystem>::Get().Add(*this);
    Play();
}

void ParticleSystem::OnDisable() {
    StepList<ParticleSystem>::Get().Remove(*this);
    Stop();
    _particles.clear();
}

void ParticleSystem::Step() {
    // Not in `Play`: whoever made the system has until now to put it in its place.
    if (std::exchange(_needsPrewarm, false)) Prewarm();
    if (Time::Delta() > 0) Simulate(Time::Delta());
    MeasureBounds();
    if (_renderer) _renderer->InvalidateBounds();
}

void ParticleSystem::KeepShare(float share) {
    if (share >= 1) return;
    std::erase_if(_particles, [&](const Particle&) { return _random.Value() >= share; });
}

void ParticleSystem::Prewarm() {
    _cycleTime = 0;
    for (int i = 0; i < PrewarmStepsPerLifetime; ++i)
        Simulate(_definition.lifetime.high / PrewarmStepsPerLifetime);
}

void ParticleSystem::Simulate(float delta) {
    _noiseScroll = Repeat(_noiseScroll + 0.5f * _definition.noise.scroll * delta, 1);
    for (Particle& particle : _particles) Move(particle, delta);
    std::erase_if(_particles, [](const Particle& particle) { return particle.life >= 1; });
    if (_playing) RunCycle(delta);
}

void ParticleSystem::Move(Particle& particle, float delta) const {
    const float fall = EarthGravity * _definition.gravity * delta;
    Vec3 velocity = particle.velocity + Axis::Down * (0.5f * fall);
    if (const ParticleNoise& noise = _definition.noise; noise.strength != 0) {
        velocity += Eddy(particle.position * noise.frequency, _noiseScroll) * noise.strength;
    }
    particle.position += velocity * delta;
    particle.velocity.y -= fall;
    particle.rotation += particle.spin * delta;
    particle.life += particle.lifePerSecond * delta;
}

void ParticleSystem::RunCycle(float delta) {
    const float from = std::max(_cycleTime, 0.0f);
    _cycleTime += delta;
    if (_cycleTime <= 0) return;

    if (_emissionEnabled) {
        const float to = _definition.looping ? _cycleTime : std::min(_cycleTime, _definition.cycle);
        EmitSteadily(to - from);
        EmitBursts(from, to);
    }
    if (_cycleTime >= _definition.cycle) {
        _cycleTime = Repeat(_cycleTime, _definition.cycle);
        _playing = _definition.looping;
    }
}

void ParticleSystem::EmitSteadily(float seconds) {
    // Each is as old as if it had been born on time, so that a long frame leaves no clump.
    for (_owed += std::max(Rate(), 0.0f) * seconds; _owed >= 1; _owed -= 1)
        EmitFromShape((_owed - 1) / Rate());
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : _definition.bursts) {
        const float due = burst.time >= from ? burst.time : burst.time + _definition.cycle;
        if (due >= to) continue;
        const int count = burst.count.low + _random.Below(burst.count.high - burst.count.low + 1);
        for (int i = 0; i < count; ++i) EmitFromShape(to - due);
    }
}

void ParticleSystem::EmitFromShape(float age) {
    const ShapePoint point = DrawPoint(Shape(), _random);
    const Quat turn = Euler(Shape().turn);
    Add({.position = Object().PointToWorld(turn * point.position),
         .velocity = Rotation() * turn * point.direction * Draw(_definition.speed),
         .color = Color32::From(Lerp(_definition.color.low, _definition.color.high, _random.Value())),
         .size = Draw(_definition.size),
         .rotation = Draw(_definition.rotation)},
        age);
}

void ParticleSystem::Add(const ParticleBirth& birth, float age) {
    const float lifetime = Draw(_definition.lifetime);
    if (std::ssize(_particles) >= _definition.maxCount || age >= lifetime) return;

    const ParticleDrift& drift = _definition.drift;
    Particle particle{birth, Draw(_definition.spin), 0, 1 / lifetime};
    particle.velocity += Vec3{Draw(drift.x), Draw(drift.y), Draw(drift.z)};
    Move(particle, age);
    _particles.push_back(particle);
}

void ParticleSystem::MeasureBounds() {
    const Vec3 first = _particles.empty() ? Position() : _particles.front().position;
    Bounds centers{first, first};
    float widest = 0;
    for (const Particle& particle : _particles) {
        centers = {glm::min(centers.min, particle.position), glm::max(centers.max, particle.position)};
        widest = std::max(widest, particle.size);
    }
    _bounds = centers.Expanded(Vec3(2 * QuadReach * widest * _definition.sizeOverLife.Highest()));
}

}  // namespace pelmora
