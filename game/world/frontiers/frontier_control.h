#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/zones/zone_id.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "game/world/frontiers/ground_blends.h"

namespace pelmora {

class BorderVeil;
class BossGate;
class WorldManager;

/// Keeps the twelve frontiers in line with the player's progress, and shows him those that a boss opens.
class FrontierControl {
public:
    /// Beyond this many at once, gates open without the camera's visit.
    static constexpr std::size_t MaxRevealedGates = 3;

    using GateEnds = std::array<ZoneId, 2>;

    explicit FrontierControl(WorldManager& world) : _world(world), _blends(world) {}

    /// Once, when there is a session: a gate and a veil on every link.
    void BuildGates();

    /// Draws a gate once, out of sight, so that the first one to come into view costs no frame.
    Routine WarmGates();

    void OnProgressChanged();
    void RelinkGatesOf(ZoneId zone);

    /// Takes away, or puts back, the border decor of the loaded zones, and has their navigation follow.
    void ApplyBorders();

    GroundBlends& Blends() { return _blends; }

    /// The nearby gates that open between these two calls wait for the camera to come to each in turn.
    void BeginReveal() { _toReveal.emplace(); }
    void EndReveal();

    /// A reveal is about to look at, or is looking at, a gate of this zone: the streaming brings the zone in,
    /// keeps it on, and does not take it away before the camera has gone.
    bool IsShowing(ZoneId zone) const { return std::ranges::find(_shown, zone) != _shown.end(); }

private:
    struct Frontier {
        Handle<BossGate> gate;
        Handle<BorderVeil> veil;
    };

    void Update(const Frontier& frontier);

    Routine Reveal(std::vector<Handle<BossGate>> gates);
    Routine RevealGate(Handle<BossGate> gate);
    void Show(const GateEnds& ends);
    void StopShowing(const GateEnds& ends);
    /// Both sides of the gate are there to be seen, fitted and switched on.
    bool IsInSight(const BossGate& gate) const;

    WorldManager& _world;
    GroundBlends _blends;
    std::vector<Frontier> _frontiers;                        ///< In the order of the links.
    std::optional<std::vector<Handle<BossGate>>> _toReveal;  ///< There while a reveal is being collected.
    std::vector<ZoneId> _shown;  ///< Both ends of every gate still to be shown, once per gate.
};

}  // namespace pelmora
