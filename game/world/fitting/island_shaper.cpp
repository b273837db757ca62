/*
 * Trims a zone to the outline of its island and walls it in. Apply works in stages: renderers,
 * colliders and lights outside go off, spawners and the spawn point are pulled inwards, and walls
 * rise along the edges with gaps where links land. Then the meshes that cross the outline are cut,
 * at most one per frame, before any navigation mesh is rebuilt. One Outline, shared by the stages,
 * carries the island-local shape into the world. The zone may disappear during a wait, so the
 * stages test their handles again.
 */
#include "game/world/fitting/island_shaper.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/log.h"
#include "game/play/monsters/spawner.h"
#include "game/world/fitting/mesh_clipper.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/fitting/zone_pieces.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

using namespace IslandShaper;

constexpr float PullStep = 0.5f;
constexpr float LongestPull = 64;
constexpr float ShortestPull = 0.01f;
constexpr float ShortestWall = 0.1f;
constexpr float AnchorReach = 1;  ///< From an edge, for a link to land on it.

/// An island's outline where it lies in the world.
class Outline {
public:
    // Keeps a reference to the shape, so the Footprint must outlive the Outline. The middle is the
    // mean of the corners, in island coordinates, while the polygon is stored in world ones.
    Outline(const Footprint& shape, Vec3 origin) : _shape(shape), _origin{origin.x, origin.z} {
        float twiceArea = 0;
        const std::vector<GroundPoint>& points = shape.Points();
        for (std::size_t i = 0; i < points.size(); ++i) {
            twiceArea += points[i].Cross(points[(i + 1) % points.size()]);
            _middle = _middle + points[i] / static_cast<float>(points.size());
            _polygon.push_back(ToWorld(points[i]));
        }
        // A negative sum means that the points run clockwise. RaiseWall finds the outer side from
        // the direction of travel, so the order must be settled here.
        if (twiceArea < 0) std::ranges::reverse(_polygon);
    }

    /// Counter-clockwise.
    std::span<const GroundPoint> Polygon() const { return _polygon; }
    GroundPoint ToWorld(GroundPoint local) const { return local + _origin; }

    bool Contains(Vec3 point) const { return _shape.Contains(point.x - _origin.x, point.z - _origin.z); }

    // Only the ground plan is tested. On a convex outline, four corners inside put the whole box
    // inside.
    bool ContainsCorners(const Bounds& box) const {
        return Contains(box.min) && Contains(box.max) && Contains({box.min.x, 0, box.max.z}) &&
               Contains({box.max.x, 0, box.min.z});
    }

    /// Whether the box reaches the rectangle around the outline.
    bool IsNear(const Bounds& box) const {
        const GroundBounds& around = _shape.Bounds();
        return box.max.x >= around.minX + _origin.x && box.min.x <= around.maxX + _origin.x &&
               box.max.z >= around.minZ + _origin.z && box.min.z <= around.maxZ + _origin.z;
    }

    /// Moves an object towards the island's middle until it stands well inside, if it ever does.
    void Pull(SceneObject& object) const {
        const Vec3 position = object.Position();
        const GroundPoint start = GroundPoint{position.x, position.z} - _origin;
        const GroundPoint inwards = _middle - start;
        // An object already at the middle gives no direction to divide by, so it stays where it
        // is.
        if (IsWellInside(start) || inwards.Length() < ShortestPull) return;
        // Tries 0.5, 1, 1.5 and so on up to 64 and takes the first spot that fits, keeping the
        // height. The walk can go past the middle; if nothing fits, the object does not move.
        for (float distance = PullStep; distance <= LongestPull; distance += PullStep) {
            const GroundPoint candidate = start + inwards / inwards.Length() * distance;
            if (!IsWellInside(candidate)) continue;
            object.SetPosition({candidate.x + _origin.x, position.y, candidate.z + _origin.z});
            return;
        }
    }

private:
    bool IsWellInside(GroundPoint local) const {
        return _shape.Contains(local.x, local.z) &&
               _shape.DistanceToOutline(local.x, local.z) >= RelocateInset;
    }

    const Footprint& _shape;
    GroundPoint _origin;
    GroundPoint _middle;  ///< Island-local.
    std::vector<GroundPoint> _polygon;
};

// Leaves a renderer alone when its corners are all inside, queues it in toClip when it can be cut,
// and otherwise keeps it only if its centre is inside. A queued one stays on until ClipRenderers
// reaches it.
void FitRenderer(Renderer& renderer, const Outline& outline, bool canClip,
                 std::vector<Handle<MeshRenderer>>& toClip) {
    const Bounds box = renderer.WorldBounds();
    if (outline.IsNear(box)) {
        if (outline.ContainsCorners(box)) return;
        if (MeshRenderer* clippable = canClip ? AsClippable(renderer, box) : nullptr) {
            toClip.emplace_back(clippable);
        } else if (outline.Contains(box.Center())) {
            return;
        }
    }
    renderer.SetEnabled(false);
}

/// Gives the ground colliders that are left, for cutting.
std::vector<Handle<MeshCollider>> FitColliders(ZoneRoot& root, const Outline& outline) {
    std::vector<Handle<MeshCollider>> grounds;
    ZoneColliders colliders(root);
    for (const Handle<Collider> collider : root.Object().GetAllInChildren<Collider>(Inactive::Include)) {
        if (!colliders.CountsAsOn(*collider)) continue;
        const Bounds box = collider->WorldBounds();
        // Ground near the island is kept wherever its centre lies, since a large floor may be
        // centred outside and still reach in.
        if (outline.IsNear(box) && IsGroundMesh(*collider)) {
            grounds.emplace_back(collider->As<MeshCollider>());
        } else if (!outline.IsNear(box) ||
                   !(outline.Contains(box.Center()) || outline.ContainsCorners(box))) {
            colliders.Drop(*collider);
        }
    }
    return grounds;
}

void RelocateInside(ZoneRoot& root, const Outline& outline) {
    for (const Handle<Spawner> spawner : root.Object().GetAllInChildren<Spawner>(Inactive::Include))
        outline.Pull(spawner->Object());
    if (root.spawn) outline.Pull(*root.spawn);
}

/// Where a link meets the island, in the world.
struct Landing {
    GroundPoint anchor;
    float width = 0;
};

/// Part of an edge, by distances from its start.
struct Stretch {
    float from = 0;
    float to = 0;
};

void RaiseWall(SceneObject& parent, GroundPoint start, GroundPoint direction, Stretch stretch) {
    if (stretch.to - stretch.from <= ShortestWall) return;
    // On a counter-clockwise polygon this points outside: an edge along (1, 0) gives (0, -1).
    // Shifting by half the thickness keeps the wall's inner face on the edge itself.
    const GroundPoint outward{direction.z, -direction.x};
    const GroundPoint center =
        start + direction * ((stretch.from + stretch.to) / 2) + outward * (WallThickness / 2);
    SceneObject& wall = parent.CreateChild("Mur");
    // The rotation turns the box's z axis along the edge, which is why the wall's length is the
    // third size.
    wall.SetPose({center.x, WallHeight / 2, center.z}, LookRotation({direction.x, 0, direction.z}));
    wall.Add<BoxCollider>(Vec3(WallThickness, WallHeight, stretch.to - stretch.from));
}

void WallEdge(SceneObject& parent, GroundPoint start, GroundPoint end, std::span<const Landing> landings) {
    const float length = (end - start).Length();
    if (length < ShortestWall) return;
    const GroundPoint direction = (end - start) / length;
    std::vector<Stretch> openings;
    for (const auto& [anchor, width] : landings) {
        // A link near a corner can be within reach of two edges, and then opens both.
        if (Footprint::DistanceToSegment(anchor.x, anchor.z, start, end) > AnchorReach) continue;
        const float at = direction.Dot(anchor - start);
        openings.push_back({at - width / 2 - OpeningMargin, at + width / 2 + OpeningMargin});
    }
    std::ranges::sort(openings, {}, &Stretch::from);
    float from = 0;
    for (const Stretch& opening : openings) {
        // With openings 4 to 8 and 6 to 12 on an edge of 20, walls stand on 0 to 4 and 12 to 20:
        // the stretch from 8 to 6 is negative, and RaiseWall skips it.
        RaiseWall(parent, start, direction, {from, std::min(opening.from, length)});
        // The max matters when an opening lies wholly inside an earlier one.
        from = std::max(from, opening.to);
    }
    RaiseWall(parent, start, direction, {from, length});
}

void BuildWalls(ZoneRoot& root, ZoneId island, const Outline& outline, std::span<const WorldLink> links) {
    std::vector<Landing> landings;
    for (const WorldLink& link : links) {
        if (link.Touches(island)) landings.push_back({outline.ToWorld(link.AnchorOn(island)), link.Width});
    }
    SceneObject& walls = root.Object().CreateChild(IslandWallsName);
    const std::span<const GroundPoint> polygon = outline.Polygon();
    for (std::size_t i = 0; i < polygon.size(); ++i)
        WallEdge(walls, polygon[i], polygon[(i + 1) % polygon.size()], landings);
}

Routine ClipRenderers(Handle<ZoneRoot> root, std::vector<Handle<MeshRenderer>> renderers,
                      const Outline& outline) {
    for (const Handle<MeshRenderer> renderer : renderers) {
        // Once the zone is gone, the remaining entries are skipped without any wait.
        if (!root || !renderer) continue;
        Ref<Mesh> clipped =
            MeshClipper::ClipConvex(renderer->GetMesh(), renderer->Object().WorldMatrix(), outline.Polygon());
        if (ShowClipped(*renderer, std::move(clipped))) ++root->shapedClips;
        co_await NextFrame();
    }
}

Routine ClipGrounds(Handle<ZoneRoot> root, std::vector<Handle<MeshCollider>> grounds,
                    const Outline& outline) {
    for (const Handle<MeshCollider> ground : grounds) {
        // A mesh that is not readable is not cut, and its collider stays whole.
        if (!root || !ground || !ground->SharedMesh() || !ground->SharedMesh()->readable) continue;
        Ref<Mesh> clipped =
            MeshClipper::ClipConvex(ground->SharedMesh(), ground->Object().WorldMatrix(), outline.Polygon());
        if (clipped) {
            ground->SetMesh(std::move(clipped));
            co_await NextFrame();
        } else {
            // With no clipped mesh to use, the collider is dropped instead of keeping its full
            // extent.
            ZoneColliders(*root).Drop(*ground);
        }
    }
}

}  // namespace

bool IslandShaper::NeedsShaping(const WorldIsland& island) {
    return !island.Shape.IsCentredSquare(ZoneConformer::Cell);
}

Routine IslandShaper::Apply(Handle<ZoneRoot> root, WorldIsland island, bool buildNav) {
    // The id is read in a statement of its own, before the move, because the order in which
    // arguments are evaluated is not fixed.
    std::vector<WorldLink> links = WorldMapData::LinksOf(island.Id);
    return Apply(root, std::move(island), std::move(links), buildNav);
}

Routine IslandShaper::Apply(Handle<ZoneRoot> root, WorldIsland island, std::vector<WorldLink> links,
                            bool buildNav) {
    if (!root) co_return;
    // island is a by-value parameter kept in the coroutine's frame, so the outline's reference to
    // its shape stays valid across the waits.
    const Outline outline(island.Shape, root->Origin());
    // Cutting needs a convex polygon. Without one, a renderer across the outline is kept or hidden
    // whole, by its centre.
    const bool convex = island.Shape.IsConvex();
    if (!convex) {
        Log::Warning(
            "[Île] {} : contour non convexe, le sol n'est pas recoupé (seuls les murs et le décor suivent le "
            "contour).",
            NameOf(island.Id));
    }

    std::vector<Handle<MeshRenderer>> toClip;
    const auto fit = [&](Renderer& renderer) { FitRenderer(renderer, outline, convex, toClip); };
    co_await FitShownRenderers(root, fit);
    if (!root) co_return;

    co_await NextFrame();
    if (!root) co_return;
    const std::vector<Handle<MeshCollider>> grounds = FitColliders(*root, outline);
    SwitchOffLightsOutside(*root, [&](Vec3 at) { return outline.Contains(at); });
    RelocateInside(*root, outline);
    // Walls come after FitColliders, which would drop them: their centres lie just outside the
    // outline.
    BuildWalls(*root, island.Id, outline, links);
    Physics::SyncTransforms();

    // ClipRenderers adds to this count, so each Apply starts it from zero.
    root->shapedClips = 0;
    co_await NextFrame();
    co_await ClipRenderers(root, toClip, outline);
    if (convex) co_await ClipGrounds(root, grounds, outline);
    Physics::SyncTransforms();
    // Comes last, once the walls stand and the ground has been cut.
    if (buildNav) co_await ZoneConformer::RebuildNavMesh(root);
}

}  // namespace pelmora
