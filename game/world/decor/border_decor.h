#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/zones/world_layout.h"
#include "engine/maths/bounds.h"
#include "engine/scene/component.h"

namespace pelmora {

class Collider;
class Renderer;
class ZoneRoot;

/// The hedges, fences and stones along a zone's linked edges, which go while the frontier there is open.
/// It lives on the zone's root.
class BorderDecor final : public Component {
public:
    static constexpr float Band = 4;          ///< How far inside the edge a piece's centre may stand.
    static constexpr float MaxHeight = 3.5f;  ///< Of a piece that counts as low.

    /// Records what stands along each of the sides, which then count as closed.
    static BorderDecor& Collect(ZoneRoot& root, std::span<const Side> sides);

    /// True if that changed anything. Closing leaves off what the zone holds off for another reason: its
    /// muted colliders, its hidden tall decor, and every renderer while it is not simulated.
    bool SetOpen(Side side, bool open);
    bool IsOpen(Side side) const;

    /// Renderers and colliders together.
    int CountOf(Side side) const;

    /// Whether an open side holds it off, so that nothing else may switch it on.
    bool HoldsOpen(const Collider& collider) const;
    bool HoldsOpen(const Renderer& renderer) const;

    /// `outward` is the side's unit vector, and `half` the distance from `origin` to the edge.
    static bool InBand(const Bounds& box, Vec3 origin, Vec3 outward, float half);
    static bool IsLowDecor(const Bounds& box, std::string_view name);

    /// Whether it is part of a gate, a spawner, a monster or the chef.
    static bool IsGameplay(const SceneObject& object);

private:
    /// The lists are sorted.
    struct SideSet {
        std::vector<Handle<Renderer>> renderers;
        std::vector<Handle<Collider>> colliders;
        bool collected = false;
        bool open = false;
    };

    SideSet& SetOf(Side side) { return _sides[static_cast<std::size_t>(side)]; }
    const SideSet& SetOf(Side side) const { return _sides[static_cast<std::size_t>(side)]; }

    std::array<SideSet, 4> _sides;
};

}  // namespace pelmora
