#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/zones/zone_id.h"
#include "engine/maths/vectors.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

class EnemyBrain;
struct EnemyDefinition;

/// Plays the running game as a person does: a thumb on the floating stick, and taps on what the screen
/// shows. It reads the game to make up its mind, and changes it only through those two.
class StickPlayer {
public:
    explicit StickPlayer(TestEngine& game) : _game(game) {}

    // The thumb. Each of these plays one frame.

    /// Tilts the stick that way, fully; a zero vector holds it upright.
    void Steer(Vec3 direction);
    void LetGo();

    /// Holds the stick upright until the condition holds. False if it still does not after `mostSeconds`.
    bool WaitUntil(const std::function<bool()>& condition, double mostSeconds);

    // Walking, on the way that the islands' own navigation finds.

    /// The way from the chef to the point, as a walker on the navigation meshes finds it; empty when none
    /// gets within `within` of it. The chef stands while it is looked for.
    std::vector<Vec3> PlanWay(Vec3 goal, float within);

    /// Walks there, planning the way again when the chef is held up. Stops early once `stop` holds.
    bool WalkTo(Vec3 goal, float within, double mostSeconds, const std::function<bool()>& stop = {});

    // Fighting: the chef swings by himself at whatever is within his reach.

    /// Whether the chef, as he stands, outlasts the monster with a margin.
    static bool CanBeat(const EnemyDefinition& monster);

    /// Goes at it until it is eaten. False if he had to run for the camp, or died.
    bool Fight(EnemyBrain& monster, double mostSeconds = 90);

    /// Walks to the camp of the island that he is on, and waits there until he is whole.
    bool HealAtCamp();

    // Screens, by taps on what they show.

    /// Lets go of the stick, taps the object, and waits for what pops in or out.
    void TapOn(std::string_view path);

    /// In the bag, wears for each slot the owned item that gives the most. The number of items put on.
    int WearTheBest();

    /// In the bag's spice tree, buys levels of the cheapest useful upgrades while they can be paid.
    int BuyUpgrades();

    /// The frames in which the chef, alive, moved further than he can walk: he was put somewhere.
    int Jumps() const { return _jumps; }

private:
    bool FollowWay(const std::vector<Vec3>& way, Vec3 goal, float within, double mostSeconds,
                   const std::function<bool()>& stop);

    TestEngine& _game;
    bool _held = false;
    int _jumps = 0;
    std::optional<Vec3> _lastSeen;
};

}  // namespace pelmora
