#pragma once

#include "engine/render/quad_renderer.h"

namespace pelmora {

class ParticleSystem;

/// Draws the `ParticleSystem` of its object, which adds it.
class ParticleRenderer final : public QuadRenderer {
public:
    Bounds WorldBounds() const override;
    void AppendQuads(const ViewAxes& view, std::vector<WorldQuad>& quads) const override;

private:
    friend class ParticleSystem;

    Handle<ParticleSystem> _system;
};

}  // namespace pelmora
