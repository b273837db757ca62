#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_definition.h"
#include "engine/scene/component.h"

// What the zones' atmospheres are built from. Positions are in the parent's own space.
namespace pelmora {

class Material;

/// A place, and what its list says of it: a radius, a size or a tint.
struct Spot {
    Vec3 position;
    float size = 1;
};

namespace Scenery {

/// A child that emits from now on.
SceneObject& AddEmitter(SceneObject& parent, std::string name, Vec3 position, ParticleDefinition definition);

/// A child shaped as a stretched sphere, which casts no shadow. With no material it takes the default.
void AddBlob(SceneObject& parent, std::string name, Vec3 position, Vec3 size, const Ref<Material>& material);

/// Fades in until `rise`, and out from `fall`: both are shares of a particle's life.
LifeGradient Fading(float rise, float fall, float peak = 1);

/// Two hinges that beat in opposite ways.
struct Wings {
    void Roll(float leftDegrees) const;

    Handle<SceneObject> left;
    Handle<SceneObject> right;
};

}  // namespace Scenery

}  // namespace pelmora
