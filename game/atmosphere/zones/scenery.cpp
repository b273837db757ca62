#include "game/atmosphere/zones/scenery.h"

#include "engine/geometry/mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace pelmora::Scenery {

SceneObject& AddEmitter(SceneObject& parent, std::string name, Vec3 position, ParticleDefinition definition) {
    SceneObject& emitter = parent.CreateChild(std::move(name), position);
    emitter.Add<ParticleSystem>(std::move(definition));
    return emitter;
}

void AddBlob(SceneObject& parent, std::string name, Vec3 position, Vec3 size, const Ref<Material>& material) {
    SceneObject& blob = parent.CreateChild(std::move(name), position);
    blob.SetLocalScale(size);
    blob.Add<MeshRenderer>(Primitives::Sphere(), material ? material : Material::Default()).shadowCasting =
        ShadowCasting::Off;
}

LifeGradient Fading(float rise, float fall, float peak) {
    return {.alphas = {{0, 0}, {rise, peak}, {fall, peak}, {1, 0}}};
}

void Wings::Roll(float leftDegrees) const {
    if (left) left->SetLocalRotation(AngleAxis(leftDegrees, Axis::Forward));
    if (right) right->SetLocalRotation(AngleAxis(-leftDegrees, Axis::Forward));
}

}  // namespace pelmora::Scenery
