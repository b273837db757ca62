#include "engine/particles/particle_renderer.h"

#include "engine/particles/particle_system.h"

namespace pelmora {

Bounds ParticleRenderer::WorldBounds() const {
    return _system && !_system->Particles().empty() ? _system->WorldBounds() : Bounds{Position(), Position()};
}

void ParticleRenderer::AppendQuads(const ViewAxes& view, std::vector<WorldQuad>& quads) const {
    const ParticleSystem* system = _system.Get();
    if (!system || !GetMaterial()) return;

    const bool flat = system->Definition().facing == ParticleFacing::Up;
    const Vec3 right = flat ? Axis::Right : view.right;
    const Vec3 up = flat ? Axis::Forward : view.up;
    const float nearFade = system->Definition().nearFade;
    for (const Particle& particle : system->Particles()) {
        const float half = 0.5f * system->SizeOf(particle);
        const float cosine = half * std::cos(particle.rotation);
        const float sine = half * std::sin(particle.rotation);
        Color color = system->ColorOf(particle);
        if (nearFade > 0)
            color.a *= SmoothRamp(nearFade / 2, nearFade, Distance(particle.position, view.eye));
        if (color.a <= 0) continue;
        quads.push_back({.center = particle.position,
                         .halfRight = right * cosine - up * sine,
                         .halfUp = up * cosine + right * sine,
                         .color = Color32::From(color)});
    }
}

}  // namespace pelmora
