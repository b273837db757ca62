/*
 * Sets each renderer's shadow casting to on or off, passing over dead handles and particle
 * renderers; no earlier mode is kept.
 */
#include "game/atmosphere/quality/actor_shadows.h"

#include "engine/particles/particle_renderer.h"

namespace pelmora {

void SetActorShadows(std::span<const Handle<Renderer>> renderers, bool casts) {
    for (const Handle<Renderer> renderer : renderers) {
        if (!renderer || renderer->As<ParticleRenderer>()) continue;
        renderer->shadowCasting = casts ? ShadowCasting::On : ShadowCasting::Off;
    }
}

}  // namespace pelmora
