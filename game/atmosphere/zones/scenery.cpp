/*
 * Builds the small pieces that zone atmospheres share: emitter children, cheap round blobs, fade
 * curves and mirrored wing hinges. The blobs are stretched copies of one coarse unit sphere, so
 * their size comes from the child's scale and not from the mesh.
 */
#include "game/atmosphere/zones/scenery.h"

#include "engine/geometry/mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/per_run.h"
#include "engine/scene/scene_object.h"

namespace pelmora::Scenery {

SceneObject& AddEmitter(SceneObject& parent, std::string name, Vec3 position, ParticleDefinition definition) {
    SceneObject& emitter = parent.CreateChild(std::move(name), position);
    emitter.Add<ParticleSystem>(std::move(definition));
    return emitter;
}

namespace {

/// Of diameter 1. A blob is a few pixels across, and a butterfly made of full spheres costs as much as a
/// monster.
struct CoarseBall {
    // Five rings of ten points, from pole to pole. At a pole the ten points coincide, so the quads
    // beside it shrink to single triangles: 10 + 20 + 20 + 10 = 60 triangles.
    static MeshData Data() {
        constexpr std::uint32_t Sides = 10, Rings = 4;
        MeshData ball{.submeshes = {{}}};
        for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
            for (std::uint32_t side = 0; side < Sides; ++side) {
                const Vec3 normal =
                    Euler(90 - 180.0f * ring / Rings, 360.0f * side / Sides, 0) * Axis::Forward;
                ball.normals.push_back(normal);
                ball.positions.push_back(normal / 2.0f);
                if (ring == Rings) continue;
                // The modulo closes the ring: on ring 1, side 9 joins point 19 to point 10.
                const std::uint32_t here = ring * Sides + side, next = ring * Sides + (side + 1) % Sides;
                std::vector<std::uint32_t>& indices = ball.submeshes.front();
                // Skipped at the first pole, where here and next are the same place.
                if (ring > 0) indices.insert(indices.end(), {here, next, next + Sides});
                // Skipped before the last pole, where the two lower points meet.
                if (ring < Rings - 1) indices.insert(indices.end(), {here, next + Sides, here + Sides});
            }
        }
        return ball;
    }

    Ref<Mesh> mesh = Mesh::Create("Boule", Data());
};

}  // namespace

void AddBlob(SceneObject& parent, std::string name, Vec3 position, Vec3 size, const Ref<Material>& material) {
    SceneObject& blob = parent.CreateChild(std::move(name), position);
    blob.SetLocalScale(size);
    blob.Add<MeshRenderer>(PerRun<CoarseBall>().mesh, material ? material : Material::Default())
        .shadowCasting = ShadowCasting::Off;
}

LifeGradient Fading(float rise, float fall, float peak) {
    // Fading(0.25, 0.7, 0.9) climbs to 0.9 in the first quarter, holds until 0.7 and ends at 0.
    // The keys are listed in time order, so rise must not exceed fall.
    return {.alphas = {{0, 0}, {rise, peak}, {fall, peak}, {1, 0}}};
}

void Wings::Roll(float leftDegrees) const {
    if (left) left->SetLocalRotation(AngleAxis(leftDegrees, Axis::Forward));
    if (right) right->SetLocalRotation(AngleAxis(-leftDegrees, Axis::Forward));
}

}  // namespace pelmora::Scenery
