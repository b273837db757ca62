#pragma once

#include <span>
#include <vector>

#include "engine/maths/bounds.h"
#include "engine/maths/random.h"
#include "engine/particles/particle_definition.h"
#include "engine/runtime/step_list.h"
#include "engine/scene/component.h"

namespace pelmora {

class ParticleRenderer;

/// A particle as it is born, in world space.
struct ParticleBirth {
    Vec3 position;
    Vec3 velocity;
    Color32 color{255, 255, 255};
    float size = 1;
    float rotation = 0;  ///< Radians.
};

/// A living particle. Its size and colour are those of its birth: see `SizeOf` and `ColorOf`.
struct Particle : ParticleBirth {
    float spin = 0;
    float life = 0;  ///< The fraction of it that has passed.
    float lifePerSecond = 0;
};

/// Emits particles and moves them, in world space and on game time, after the late steps. It plays from the
/// moment that it runs, and loses its particles when it is switched off. It adds its own renderer.
class ParticleSystem final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
    static auto Authored() { return std::tuple{&ParticleSystem::_definition}; }

    explicit ParticleSystem(ParticleDefinition definition = {}) : _definition(std::move(definition)) {}

    const ParticleDefinition& Definition() const { return _definition; }
    const EmitterShape& Shape() const { return _definition.shape; }

    /// Particles per second. Bursts do not follow it.
    float Rate() const { return _definition.rate; }
    void SetRate(float rate) { _definition.rate = rate; }

    /// Keeps each living particle with the chance `share`, as if the rate had been that share of itself all
    /// along: for a system that prewarmed before its rate was lowered.
    void KeepShare(float share);

    /// A switch apart from playing: while it is off the cycle goes on, and neither rate nor bursts give
    /// birth.
    bool IsEmissionEnabled() const { return _emissionEnabled; }
    void SetEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }

    /// Whether it is playing, whatever the switch above says.
    bool IsEmitting() const { return _playing; }

    /// Begins the first cycle again, unless it is playing. Living particles stay, and systems below it are
    /// left alone.
    void Play();

    /// Lets the living particles run out.
    void Stop() { _playing = false; }

    /// Stops it and every system below it, and removes their particles.
    void StopAndClear();

    /// One particle, playing or not. Its lifetime, drift and spin are the definition's.
    void Emit(const ParticleBirth& birth) { Add(birth, 0); }

    /// The oldest first. Good until the next step.
    std::span<const Particle> Particles() const { return _particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    /// Holds every quad, as of the last step.
    const Bounds& WorldBounds() const { return _bounds; }

private:
    friend class StepList<ParticleSystem>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Step();

    void Prewarm();
    void Simulate(float delta);
    void Move(Particle& particle, float delta) const;
    void RunCycle(float delta);
    void EmitSteadily(float seconds);
    void EmitBursts(float from, float to);
    void EmitFromShape(float age);
    void Add(const ParticleBirth& birth, float age);
    void MeasureBounds();
    float Draw(Between<float> range) { return _random.Range(range.low, range.high); }

    ParticleDefinition _definition;
    std::vector<Particle> _particles;
    Bounds _bounds;
    Handle<ParticleRenderer> _renderer;
    RandomStream _random;    ///< Its own, so that the game's luck does not depend on how much is emitted.
    float _cycleTime = 0;    ///< Negative during the start delay.
    float _owed = 0;         ///< The fraction of a particle that the rate has earned.
    float _noiseScroll = 0;  ///< 0 to 1.
    bool _playing = false;
    bool _emissionEnabled = true;
    bool _needsPrewarm = false;
};

}  // namespace pelmora
