#pragma once

#include <functional>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/scene/routine.h"

// What the passes over a zone's renderers, colliders and lights have in common.
namespace pelmora {

class Collider;
class MeshRenderer;
class Renderer;
class ZoneRoot;

/// The parent of an island's walls, which no pass touches.
inline constexpr const char* IslandWallsName = "MursIle";

/// The longer of a box's two horizontal sizes.
inline float GroundSize(const Bounds& box) {
    return std::max(box.Size().x, box.Size().z);
}

bool IsParticles(Renderer& renderer);

/// Still there, switched on, and with a box that means something.
bool IsShownShape(Handle<Renderer> renderer);

/// Gives `fit` each shown renderer of the zone, inactive ones included, in slices of a few milliseconds of
/// real time a frame. Stops if the root goes.
Routine FitShownRenderers(Handle<ZoneRoot> root, std::function<void(Renderer&)> fit);

/// The renderer as one whose mesh is worth cutting rather than hiding whole, or null.
MeshRenderer* AsClippable(Renderer& renderer, const Bounds& box);

bool IsIslandWall(const Collider& collider);

/// A mesh collider with a ground name.
bool IsGroundMesh(Collider& collider);

/// Switches off the point lights that stand where `isInside` is false, and gives their number.
int SwitchOffLightsOutside(ZoneRoot& root, const std::function<bool(Vec3)>& isInside);

/// Gives a hidden renderer its cut mesh and shows it. False, leaving it hidden, when the cut left nothing.
bool ShowClipped(MeshRenderer& renderer, Ref<Mesh> clipped);

/// A zone's colliders as they will be once it is open: those that are muted while it is locked count as on.
/// It lasts for one pass, within a frame, and brings the root's muted list up to date when it ends.
class ZoneColliders {
public:
    explicit ZoneColliders(ZoneRoot& root);
    ZoneColliders(const ZoneColliders&) = delete;
    ~ZoneColliders();

    bool IsMuted(Collider& collider) const;
    bool CountsAsOn(Collider& collider) const;

    /// Switches it off so that opening the zone does not bring it back.
    void Drop(Collider& collider);

    /// Switches it off until the zone opens.
    void Mute(Collider& collider);

private:
    ZoneRoot& _root;
    std::vector<Handle<Collider>> _muted;  ///< Sorted, as of the start of the pass.
    std::vector<Handle<Collider>> _dropped;
};

}  // namespace pelmora
