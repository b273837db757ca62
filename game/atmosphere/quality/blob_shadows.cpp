/*
 * Keeps two lists of ground spots for the run, those that follow an object and those pinned to a
 * place, and draws them together as instances of one flat quad. Follow and Pin only register. Draw
 * does the rest in a fixed order: it drops dead owners, loads the material when there is first
 * something to show, gathers the poses near the camera and submits them.
 */
#include "game/atmosphere/quality/blob_shadows.h"

#include <unordered_map>

#include "engine/geometry/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/instanced_draw.h"
#include "engine/render/material.h"
#include "engine/render/named_assets.h"
#include "engine/render/renderer.h"
#include "engine/runtime/log.h"
#include "engine/scene/erase_dead.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/quality/quality_tier.h"

namespace pelmora::BlobShadows {

namespace {

constexpr float Lift = 0.04f;  // metres, to clear the ground
constexpr float DrawDistance = 60;
constexpr Vec3 CullingBox{400};

struct Spot {
    Vec3 position;
    float diameter;
};

struct Pinned {
    Handle<Renderer> renderer;
    Spot spot;
};

struct Blobs {
    std::unordered_multimap<Handle<SceneObject>, float> following;  ///< Their diameters.
    std::unordered_map<Handle<SceneObject>, Pinned> pinned;
    std::vector<Mat4> poses;
    Ref<Mesh> quad;
    Ref<Material> material;
    // Remembered so that a failed search is made, and warned of, once in a run and not in every
    // frame.
    bool materialIsMissing = false;
};

Ref<Mesh> MakeQuad() {
    return Mesh::Create(
        "BlobQuad", {.positions = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}},
                     .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                     .submeshes = {{0, 1, 2, 0, 2, 3}}});
}

bool EnsureResources(Blobs& blobs) {
    if (blobs.material || blobs.materialIsMissing) return !blobs.materialIsMissing;
    const Ref<Material> authored = NamedAssets<Material>::Load(MaterialName);
    if (!authored) {
        blobs.materialIsMissing = true;
        Log::Warning("[Ombres-taches] matériau Resources/BlobShadow introuvable.");
        return false;
    }
    // A copy, because Draw writes the opacity into it, and the authored material should keep its
    // own.
    blobs.material = authored->Copy(authored->name);
    blobs.quad = MakeQuad();
    return true;
}

void PoseVisibleSpots(Blobs& blobs, Vec3 eye) {
    const auto pose = [&](const Spot& spot) {
        if (SquaredLength(spot.position - eye) > Square(DrawDistance)) return;
        const Vec3 scale(spot.diameter, 1, spot.diameter);
        blobs.poses.push_back(PoseMatrix(spot.position + Axis::Up * Lift, {}, scale));
    };
    blobs.poses.clear();
    // The owners are used without a test here; Draw has just erased the dead ones.
    for (const auto& [owner, diameter] : blobs.following) pose({owner->Position(), diameter});
    for (const auto& [owner, pinned] : blobs.pinned) {
        if (pinned.renderer && pinned.renderer->IsRunning()) pose(pinned.spot);
    }
}

}  // namespace

void Follow(SceneObject& owner, float diameter) {
    PerRun<Blobs>().following.emplace(owner, diameter);
}

bool IsRegistered(SceneObject& owner) {
    return PerRun<Blobs>().following.contains(owner);
}

void Pin(Renderer& owner, Vec3 worldPosition, float diameter) {
    // `emplace` does nothing if the object already has a pin, even when another renderer on it
    // asks.
    PerRun<Blobs>().pinned.emplace(owner.Object(), Pinned{owner, {worldPosition, diameter}});
}

void ClearPins() {
    PerRun<Blobs>().pinned.clear();
}

std::size_t Count() {
    const Blobs& blobs = PerRun<Blobs>();
    return blobs.following.size() + blobs.pinned.size();
}

void Draw(Handle<Camera> camera) {
    if (!camera) return;
    Blobs& blobs = PerRun<Blobs>();
    EraseDead(blobs.following);
    std::erase_if(blobs.pinned, [](const auto& entry) { return !entry.first || !entry.second.renderer; });
    if (Count() == 0 || !EnsureResources(blobs)) return;

    PoseVisibleSpots(blobs, camera->Position());
    if (blobs.poses.empty()) return;
    // Set for each draw, since the tier can change during a run.
    blobs.material->opacity = QualityTier::Current().BlobOpacity;
    // The box stands for all the instances at once when they are culled. It goes with the camera
    // and is far wider than the 60 m drawn, so no spot falls outside it.
    DrawInstances({blobs.quad, blobs.material, camera, Bounds::Around(camera->Position(), CullingBox)},
                  blobs.poses);
}

}  // namespace pelmora::BlobShadows
