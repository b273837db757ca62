/*
 * Makes a zone fit its cell in stages, with frames between them: renderers, then colliders, lights
 * and decks, then navigation, then the mesh cuts. `Apply` builds one `CellPlan`, the world-space
 * cell and corridors that the tests go by. `FitRenderer` hides what has to go and queues large
 * meshes, which stay hidden until `Apply` shows their cut versions. `ColliderPass` trims, splits
 * or drops colliders, and settles the root's muted list when it ends.
 */
#include "game/world/fitting/zone_conformer.h"

#include "base/text.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/fitting/mesh_clipper.h"
#include "game/world/fitting/zone_pieces.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

using namespace ZoneConformer;

constexpr float EdgeSlack = 0.01f;      ///< What pokes no farther past the cell is inside it.
constexpr float CorridorOverreach = 2;  ///< Past the edge.
constexpr float TallestDecal = 1;       ///< A renderer no higher stays in a corridor.
constexpr float NarrowestScenery = 40;  ///< So does one this wide.
constexpr float TallestKerb = 0.3f;     ///< And a collider no higher.
constexpr float ShortestCutWall = 12;   ///< A shorter box goes whole.
constexpr float ShortestPiece = 0.05f;

constexpr float DeckLength = CorridorDepth + 0.5f;
constexpr float DeckThickness = 0.4f;
// Puts the top of the deck at -0.17 + 0.4 / 2 = 0.03.
constexpr float DeckCenterHeight = -0.17f;

/// The way in through an opening, as a box of the given height that reaches `length` from its inner end.
Bounds Passage(Side side, float length, float height) {
    // On the north side a length of 14 puts the centre at 32 - 12 + 7 = 27, so the box runs from
    // 20 to 34, and from -7 to 7 across.
    const Vec3 outward = SideVector(side);
    return Bounds::Around(
        outward * (Cell - CorridorDepth + length / 2),
        glm::abs(outward) * length + AlongSide(side) * (2 * OpeningHalf) + Axis::Up * height);
}

/// A zone's cell and corridors in the world. Heights never count.
class CellPlan {
public:
    CellPlan(Vec3 origin, std::span<const Side> openSides)
        : rectangle{origin.x - Cell, origin.x + Cell, origin.z - Cell, origin.z + Cell} {
        for (const Side side : openSides) {
            const Bounds corridor = Passage(side, CorridorDepth + CorridorOverreach, 0);
            _corridors.push_back({origin + corridor.min, origin + corridor.max});
        }
    }

    bool Contains(Vec3 point) const { return !Excludes({point, point}); }

    // No slack here, unlike in `IsCrossedBy`: a box that only touches the edge is not excluded,
    // and one that pokes 0.005 past it is neither excluded nor crossing.
    bool Excludes(const Bounds& box) const {
        return box.max.x < rectangle.minX || box.min.x > rectangle.maxX || box.max.z < rectangle.minZ ||
               box.min.z > rectangle.maxZ;
    }

    bool IsCrossedBy(const Bounds& box) const {
        return box.min.x < rectangle.minX - EdgeSlack || box.max.x > rectangle.maxX + EdgeSlack ||
               box.min.z < rectangle.minZ - EdgeSlack || box.max.z > rectangle.maxZ + EdgeSlack;
    }

    Vec3 Clamped(Vec3 point) const {
        return {Clamp(point.x, rectangle.minX, rectangle.maxX), point.y,
                Clamp(point.z, rectangle.minZ, rectangle.maxZ)};
    }

    /// The first one that the box does more than touch, or null.
    const Bounds* CorridorUnder(const Bounds& box) const {
        const auto found = std::ranges::find_if(_corridors, [&](const Bounds& corridor) {
            return box.min.x < corridor.max.x && box.max.x > corridor.min.x && box.min.z < corridor.max.z &&
                   box.max.z > corridor.min.z;
        });
        return found == _corridors.end() ? nullptr : &*found;
    }

    const GroundBounds rectangle;

private:
    std::vector<Bounds> _corridors;
};

/// What a corridor keeps clear: all but a decal, and the scenery that spans the whole cell.
bool IsCorridorDecor(const Bounds& box, const CellPlan& cell) {
    return box.Size().y > TallestDecal && GroundSize(box) < NarrowestScenery && cell.CorridorUnder(box);
}

using ClipQueue = std::vector<Handle<MeshRenderer>>;

void FitRenderer(Renderer& renderer, const CellPlan& cell, ConformStats& stats, ClipQueue& toClip) {
    const Bounds box = renderer.WorldBounds();
    const bool crosses = cell.IsCrossedBy(box);
    MeshRenderer* clippable = crosses && !cell.Excludes(box) ? AsClippable(renderer, box) : nullptr;
    if (clippable) {
        // Goes on to be hidden like the rest, but is counted only once the cut has been tried.
        toClip.emplace_back(clippable);
    } else if (cell.Excludes(box) || (crosses && !cell.Contains(box.Center()))) {
        // What crosses the edge but can't be cut goes whole if its centre is outside, and
        // otherwise may stay whole.
        ++stats.RenderersHidden;
    } else if (IsCorridorDecor(box, cell) && !IsGroundName(renderer.Object().Name())) {
        ++stats.CorridorObjects;
    } else {
        return;
    }
    renderer.SetEnabled(false);
}

/// Upright, and turned by a multiple of 90 degrees.
bool AxisAligned(const SceneObject& object) {
    constexpr float Parallel = 0.999f;
    const auto followsXOrZ = [](Vec3 axis) {
        return std::max(std::abs(axis.x), std::abs(axis.z)) > Parallel;
    };
    // 0.999 allows a tilt of about 2.5 degrees. The absolute values let an object face either way
    // along an axis; a turn of 45 degrees gives 0.71 and fails.
    return std::abs(object.Up().y) > Parallel && followsXOrZ(object.Forward()) && followsXOrZ(object.Right());
}

BoxCollider* AsAlignedBox(Collider& collider) {
    return AxisAligned(collider.Object()) ? collider.As<BoxCollider>() : nullptr;
}

// Two opposite corners describe the box only if its object is aligned, so callers make sure of
// that through `AsAlignedBox`. A quarter turn can swap which corner is the smaller, hence
// `Bounds::Of`.
void SetBoxFromWorld(BoxCollider& box, const Bounds& world) {
    const Vec3 corners[] = {box.Object().PointToLocal(world.min), box.Object().PointToLocal(world.max)};
    const Bounds local = Bounds::Of(corners);
    box.SetCenter(local.Center());
    box.SetSize(local.Size());
}

class ColliderPass {
public:
    ColliderPass(ZoneRoot& root, const CellPlan& cell)
        : _cell(cell), _stats(root.conform), _colliders(root) {}

    // Muted colliders are fitted too, as they count as on. The corridor comes after the cell,
    // because it must be tested against the bounds that `KeepToCell` may have changed.
    void Fit(Collider& collider) {
        if (!_colliders.CountsAsOn(collider) || IsIslandWall(collider)) return;
        if (KeepToCell(collider)) {
            ClearCorridor(collider);
        } else {
            _colliders.Drop(collider);
            ++_stats.CollidersDisabled;
        }
    }

private:
    /// False when it has to go.
    bool KeepToCell(Collider& collider) {
        const Bounds world = collider.WorldBounds();
        if (_cell.Excludes(world)) return false;
        if (!_cell.IsCrossedBy(world)) return true;
        BoxCollider* box = AsAlignedBox(collider);
        // Anything but an aligned box is kept or dropped whole. Ground that reaches into the cell
        // is kept even with its centre outside, or the floor would lose its collider there.
        if (!box) return _cell.Contains(world.Center()) || IsGroundMesh(collider);
        SetBoxFromWorld(*box, {_cell.Clamped(world.min), _cell.Clamped(world.max)});
        ++_stats.CollidersCut;
        return true;
    }

    void ClearCorridor(Collider& collider) {
        const Bounds world = collider.WorldBounds();
        const Bounds* corridor = _cell.CorridorUnder(world);
        if (!corridor || IsGroundMesh(collider)) return;
        if (BoxCollider* box = AsAlignedBox(collider); box && GroundSize(world) >= ShortestCutWall) {
            CutBox(*box, world, *corridor);
        } else if (world.Size().y > TallestKerb) {
            _colliders.Drop(collider);
            ++_stats.CorridorObjects;
        }
    }

    /// Replaces the box by what it has on either side of the corridor, along its length.
    void CutBox(BoxCollider& box, const Bounds& world, const Bounds& corridor) {
        const int axis = world.Size().x >= world.Size().z ? 0 : 2;
        Bounds before = world;
        Bounds after = world;
        // A wall from x = -32 to 32 with a corridor from -7 to 7 leaves one part from -32 to -7
        // and another from 7 to 32.
        before.max[axis] = corridor.min[axis];
        after.min[axis] = corridor.max[axis];
        for (const Bounds& part : {before, after}) {
            // A wall that starts inside the corridor, at -3, would get a part from -3 to -7. Its
            // size is -4, so it is left out.
            if (part.Size()[axis] <= ShortestPiece) continue;
            auto& piece = box.Object().Add<BoxCollider>();
            piece.isTrigger = box.isTrigger;
            SetBoxFromWorld(piece, part);
            // The pieces take over the muted state, or cutting a wall that is switched off would
            // switch it on.
            if (_colliders.IsMuted(box)) _colliders.Mute(piece);
        }
        _colliders.Drop(box);
        ++_stats.CollidersCut;
    }

    const CellPlan& _cell;
    ConformStats& _stats;
    ZoneColliders _colliders;
};

// Must finish without a wait: the pass holds the root by reference, and its `ZoneColliders`
// updates the root's muted list on destruction.
void FitColliders(ZoneRoot& root, const CellPlan& cell) {
    ColliderPass pass(root, cell);
    for (const Handle<Collider> collider : root.Object().GetAllInChildren<Collider>(Inactive::Include))
        pass.Fit(*collider);
}

void BuildBridge(ZoneRoot& root, Side side, const Ref<Material>& material) {
    const Bounds deck = Passage(side, DeckLength, DeckThickness);
    SceneObject& bridge = root.Object().CreateChild("Passerelle_" + std::string(NameOf(side)),
                                                    WithY(deck.Center(), DeckCenterHeight));
    SceneObject& floor = bridge.CreateChild("Sol");
    floor.SetLocalScale(deck.Size());
    floor.Add<MeshRenderer>(Primitives::Cube(), material).shadowCasting = ShadowCasting::Off;
    bridge.Add<BoxCollider>(deck.Size());
}

}  // namespace

Routine ZoneConformer::Apply(Handle<ZoneRoot> root, std::vector<Side> openSides, Ref<Material> bridgeMaterial,
                             bool buildNav) {
    if (!root) co_return;
    const CellPlan cell(root->Origin(), openSides);
    ClipQueue toClip;
    // Captures by reference, which holds because the routine's own frame keeps `root`, `cell` and
    // `toClip` alive while it waits.
    const auto fit = [&](Renderer& renderer) { FitRenderer(renderer, cell, root->conform, toClip); };
    co_await FitShownRenderers(root, fit);
    if (!root) co_return;

    // Each stage may take a few milliseconds, so no two share a frame.
    co_await NextFrame();
    if (!root) co_return;
    FitColliders(*root, cell);
    root->conform.LightsDisabled += SwitchOffLightsOutside(*root, [&](Vec3 at) { return cell.Contains(at); });
    // Comes after the colliders are fitted: `FitColliders` would take a deck out of the corridor
    // it lies in.
    for (const Side side : openSides) BuildBridge(*root, side, bridgeMaterial);
    Physics::SyncTransforms();
    // The root isn't checked right after this wait, because `RebuildNavMesh` and the loop below
    // each make their own check.
    co_await NextFrame();
    if (buildNav) {
        co_await RebuildNavMesh(root);
        co_await NextFrame();
    }

    // One mesh per frame. This can come last, since the queued renderers are already hidden and
    // navigation is built from colliders alone.
    for (const Handle<MeshRenderer> renderer : toClip) {
        if (!root || !renderer) continue;
        Ref<Mesh> clipped =
            MeshClipper::Clip(renderer->GetMesh(), renderer->Object().WorldMatrix(), cell.rectangle);
        ++(ShowClipped(*renderer, std::move(clipped)) ? root->conform.RenderersClipped
                                                      : root->conform.RenderersHidden);
        co_await NextFrame();
    }
}

// Places the cell at the origin, so the bounds must be relative to the zone's. It judges by size
// and place alone; `FitRenderer` asks `IsGroundName` separately.
bool ZoneConformer::ClearsFromCorridor(const Bounds& local, std::span<const Side> openSides) {
    return IsCorridorDecor(local, CellPlan(Vec3(0), openSides));
}

Vec3 ZoneConformer::SideVector(Side side) {
    // Indexed by the value of `Side`, so the order must stay north, east, south, west.
    constexpr Vec3 Outward[] = {Axis::Forward, Axis::Right, Axis::Back, Axis::Left};
    return Outward[static_cast<std::size_t>(side)];
}

Vec3 ZoneConformer::AlongSide(Side side) {
    return side == Side::North || side == Side::South ? Axis::Right : Axis::Forward;
}

bool ZoneConformer::IsGroundName(std::string_view name) {
    // In lower case, as the name is lowered before the search. These may stand anywhere in it,
    // while "sol" must come first: "Sol_Nord" and "Grandes_Dunes" are ground, "Petit_Sol" is not.
    constexpr std::string_view Words[] = {"prairie", "lointaine", "dunes", "banquise"};
    const std::string lower = ToLower(name);
    return lower.starts_with("sol") ||
           std::ranges::any_of(Words, [&](std::string_view word) { return Contains(lower, word); });
}

}  // namespace pelmora
