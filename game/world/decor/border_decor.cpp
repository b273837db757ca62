/*
 * Gathers the low pieces standing along the sides of a zone, then switches them off while a side's
 * frontier is open and back on when it closes. Collect filters the zone's shown renderers and live
 * colliders into one sorted set per side, and SetOpen does nothing for a side until that has
 * happened. Closing consults the zone's own state instead of enabling everything, because a piece
 * may be held off for another reason too. HoldsOpen answers the reverse question by searching the
 * sets of the open sides.
 */
#include "game/world/decor/border_decor.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/fitting/zone_pieces.h"
#include "game/world/frontiers/boss_gate.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

constexpr float Overhang = 1;  ///< How far past the edge a piece's centre may stand.
constexpr float LongestPiece = 14;

template <class T>
bool Lists(const std::vector<Handle<T>>& sorted, const T& item) {
    // The binary search works only because AlongBorder leaves its lists sorted.
    return std::ranges::binary_search(sorted, item.Id(), {}, &Handle<T>::Id);
}

/// Those of `pieces` that make the border on a side, sorted.
template <class T>
std::vector<Handle<T>> AlongBorder(const std::vector<Handle<T>>& pieces, Vec3 origin, Side side) {
    const Vec3 outward = ZoneConformer::SideVector(side);
    std::vector<Handle<T>> found;
    std::ranges::copy_if(pieces, std::back_inserter(found), [&](Handle<T> piece) {
        const Bounds box = piece->WorldBounds();
        return BorderDecor::InBand(box, origin, outward, ZoneConformer::Cell) &&
               BorderDecor::IsLowDecor(box, piece->Object().Name()) &&
               !BorderDecor::IsGameplay(piece->Object());
    });
    std::ranges::sort(found);
    return found;
}

/// Shows it as soon as nothing else in the zone holds it off.
void Restore(ZoneRoot& root, Handle<Renderer> renderer) {
    // A renderer in hiddenTall stays off here. In a zone that is not simulated, the renderer is
    // only noted in root.renderers, once, and stays disabled.
    if (root.simulated) {
        if (std::ranges::count(root.hiddenTall, renderer) == 0) renderer->SetEnabled(true);
    } else if (std::ranges::count(root.renderers, renderer) == 0) {
        root.renderers.push_back(renderer);
    }
}

}  // namespace

BorderDecor& BorderDecor::Collect(ZoneRoot& root, std::span<const Side> sides) {
    auto renderers = root.Object().GetAllInChildren<Renderer>();
    std::erase_if(renderers, std::not_fn(IsShownShape));
    auto colliders = root.Object().GetAllInChildren<Collider>();
    const ZoneColliders states(root);
    std::erase_if(colliders, [&](Handle<Collider> collider) {
        return collider->isTrigger || !states.CountsAsOn(*collider) || IsIslandWall(*collider);
    });

    auto& decor = root.Object().GetOrAdd<BorderDecor>();
    for (const Side side : sides) {
        decor.SetOf(side) = {.renderers = AlongBorder(renderers, root.Origin(), side),
                             .colliders = AlongBorder(colliders, root.Origin(), side),
                             .collected = true};
    }
    return decor;
}

bool BorderDecor::SetOpen(Side side, bool open) {
    SideSet& set = SetOf(side);
    if (!set.collected || set.open == open) return false;
    set.open = open;
    // Collect puts this component on the root's own object, so the ZoneRoot is found beside it.
    ZoneRoot& root = *Object().Get<ZoneRoot>();
    for (const Handle<Renderer> renderer : set.renderers) {
        // A piece may have been destroyed since Collect, which leaves its handle empty.
        if (!renderer) continue;
        if (open) {
            renderer->SetEnabled(false);
        } else {
            Restore(root, renderer);
        }
    }
    const ZoneColliders states(root);
    for (const Handle<Collider> collider : set.colliders) {
        if (collider) collider->SetEnabled(!open && !states.IsMuted(*collider));
    }
    Physics::SyncTransforms();
    return true;
}

bool BorderDecor::IsOpen(Side side) const {
    return SetOf(side).open;
}

int BorderDecor::CountOf(Side side) const {
    return static_cast<int>(SetOf(side).renderers.size() + SetOf(side).colliders.size());
}

// A piece near a corner can be in the lists of two sides; one of them being open is enough.
bool BorderDecor::HoldsOpen(const Collider& collider) const {
    return std::ranges::any_of(
        _sides, [&](const SideSet& set) { return set.open && Lists(set.colliders, collider); });
}

bool BorderDecor::HoldsOpen(const Renderer& renderer) const {
    return std::ranges::any_of(
        _sides, [&](const SideSet& set) { return set.open && Lists(set.renderers, renderer); });
}

bool BorderDecor::InBand(const Bounds& box, Vec3 origin, Vec3 outward, float half) {
    // Distance from the edge towards the inside, negative beyond it. With half at 30, a centre at
    // 31 gives -1 and one at 26 gives 4, both kept; 25 gives 5 and is left out.
    const float inside = half - Dot(outward, box.Center() - origin);
    return inside >= -Overhang && inside <= Band;
}

bool BorderDecor::IsLowDecor(const Bounds& box, std::string_view name) {
    // A piece named Limite may be longer than 14, but the height limit still binds it, and a
    // ground name rules out any piece.
    return box.Size().y <= MaxHeight && (GroundSize(box) <= LongestPiece || name.starts_with("Limite")) &&
           !ZoneConformer::IsGroundName(name);
}

bool BorderDecor::IsGameplay(const SceneObject& object) {
    return object.GetInParents<BossGate>(Inactive::Include) ||
           object.GetInParents<Spawner>(Inactive::Include) ||
           object.GetInParents<EnemyBrain>(Inactive::Include) ||
           object.GetInParents<PlayerVitals>(Inactive::Include);
}

}  // namespace pelmora
