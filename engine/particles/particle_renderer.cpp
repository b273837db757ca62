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
    const float drawnNearer = system->Definition().drawnNearer;
    for (const Particle& particle : system->Particles()) {
        const float size = system->SizeOf(particle);
        const float distance = Distance(particle.position, view.eye);
        Color color = system->ColorOf(particle);
        if (nearFade > 0) color.a *= SmoothRamp(nearFade / 2, nearFade, distance);
        if (color.a <= 0) continue;
        // Slid along the line of sight and shrunk alike, it covers the same pixels.
        const float kept = distance > 0 ? std::max(1 - drawnNearer * size / distance, 0.5f) : 1;
        const float half = 0.5f * size * kept;
        const float cosine = half * std::cos(particle.rotation);
        const float sine = half * std::sin(particle.rotation);
        quads.push_back({.center = view.eye + (particle.position - view.eye) * kept,
                         .halfRight = right * cosine - up * sine,
                         .halfUp = up * cosine + right * sine,
                         .color = Color32::From(color)});
    }
}

}  // namespace pelmora
