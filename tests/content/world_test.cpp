/*
 * Plays each real island in the world among plain neighbours, as GoogleTest suites that run once
 * per island. JustUnlocked builds the setup, and PlainWorld runs it. One suite quiets the
 * spawners, then pushes the chef against the closed sides, walks him over the linked ones and
 * sends a navigation walker to whatever a player has to reach. The other keeps the monsters
 * fighting while the island is unloaded. The chef is moved through shared world state, so his
 * position carries over from one step of a test to the next.
 */
#include <gtest/gtest.h>

#include "content/islands/islands.h"
#include "content/program.h"
#include "content/world/layout.h"
#include "core/chests/hidden_chests.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/character_controller.h"
#include "game/world/fixtures/hidden_chest.h"
#include "game/world/launch/world_mode.h"
#include "game/world/streaming/zone_pipeline.h"
#include "game/world/zone_space.h"
#include "tests/game/support/plain_world.h"

namespace pelmora {
namespace {

/// The real world scene and one real island, as the player first meets it, among plain neighbours.
WorldSetup JustUnlocked(ZoneId zone) {
    WorldSetup setup{.arguments = {"-world-start", std::string(NameOf(zone))}};
    // The range ends just before the zone, so earlier zones in the unlock order count as beaten
    // and the zone itself does not. For the first zone the list is empty.
    setup.defeated.assign(WorldLayout::UnlockOrder.begin(),
                          std::ranges::find(WorldLayout::UnlockOrder, zone));
    setup.scenes = GameProgram().scenes;
    // Keeps the world scene, without which nothing would load, and the scene of the zone under
    // test.
    std::erase_if(setup.scenes, [zone](const SceneDefinition& scene) {
        return scene.name != WorldMode::SceneName && ZoneSpace::FromScene(scene.name) != zone;
    });
    return setup;
}

class IslandInTheWorld : public testing::TestWithParam<IslandEntry> {
protected:
    // Quiet spawners and a chef who can't be hurt keep fights from disturbing the walks. The half
    // second of play lets the world settle before a test measures anything.
    IslandInTheWorld() {
        for (const Handle<Spawner> spawner : _world.AllOf<Spawner>(_zone)) spawner->Object().SetActive(false);
        PlayerVitals::Invulnerable() = true;
        _world.Play(0.5);
    }

    // A point in world space, counted from the island's centre: `outward` metres towards the side
    // and `along` metres sideways, at height 0.
    Vec3 At(Side side, float outward, float along = 0) const {
        return _origin + AtHeight(OnSide(side, outward, along), 0);
    }

    /// From each metre of each side that is closed: straight at it, and sliding along it both ways.
    void ExpectClosedSidesToHold() const {
        // A side without a neighbour counts as closed, just like one whose frontier is not open
        // yet.
        for (const Side side : AllSides) {
            const std::optional<ZoneId> neighbour = WorldLayout::Neighbor(_zone, side);
            if (neighbour && _world.Session().Zones().IsFrontierOpen(_zone, *neighbour)) continue;
            int placesTried = 0;
            for (float along = -31; along <= 31; ++along) {
                // Starts must lie on walkable ground within a metre of the wanted place, or the
                // place is skipped. Of the 63 places on a side at least 31 must remain, so a side
                // can't pass merely because nothing was tried.
                const std::optional<Vec3> start = Navigation::NearestPoint(At(side, 29.5f, along), 1);
                if (!start) continue;
                ++placesTried;
                for (const float slant : {-0.4f, 0.0f, 0.4f})
                    EXPECT_FALSE(GetsThrough(*start, side, slant)) << NameOf(side) << " at " << along;
            }
            // Solid rows along some edges (the Cimetière's cypresses, the Ville's viaduct) leave fewer
            // places.
            EXPECT_GT(placesTried, 30) << NameOf(side);
        }
    }

    // Pushes the chef 25 strides of 0.2 m, 5 m in all, which would take him from 29.5 to about
    // 34.5 m out if nothing stopped him. A slant of 0.4 adds 2 m sideways. The small downward push
    // holds him to the ground only while he is above height 0.
    bool GetsThrough(Vec3 start, Side side, float slant) const {
        WorldManager::Teleport(start);
        const Vec3 outward = At(side, 1) - _origin;
        const Vec3 stride = (At(side, 1, slant) - _origin) * 0.2f;
        for (int step = 0; step < 25; ++step) {
            _world.Chef().Controller().Move(WithY(stride, _world.Chef().Position().y > 0 ? -0.05f : 0));
        }
        // Round the end of the fence and into an open neighbour is no way through.
        const Vec3 end = _world.Chef().Position() - _origin;
        return Dot(end, outward) > WorldLayout::CellHalf && Length(XZ(ProjectOnPlane(end, outward))) < 31;
    }

    /// Runs a walker from wherever it last got to.
    bool Reaches(NavigationAgent& walker, Vec3 goal, float within) {
        // Height is ignored, and the walker has 8 seconds. As it is not put back between calls, a
        // goal it fails to reach also changes where the next walk begins.
        walker.SetDestination(goal);
        return _world.PlayUntil([&] { return GroundDistance(walker.Position(), goal) < within; }, 8);
    }

    // The order of these three matters: the origin and the world are both built from _zone, and
    // members are initialised in the order they are declared.
    const ZoneId _zone = GetParam().zone;
    const Vec3 _origin = ZoneSpace::GridOrigin(_zone);
    PlainWorld _world{JustUnlocked(_zone)};
};

TEST_P(IslandInTheWorld, LetsTheChefThroughItsOpenFrontiersAndNowhereElse) {
    // Checked once with the island's own boss still standing, and again after DefeatAll, when the
    // sides left closed may be fewer.
    ExpectClosedSidesToHold();
    _world.Session().Zones().DefeatAll();
    _world.Play(1);
    ExpectClosedSidesToHold();

    for (const WorldLink& link : WorldLayout::LinksOf(_zone)) {
        const Side side = WorldLayout::SideOf(_zone, link);
        WorldManager::Teleport(At(side, 26) + Axis::Up * 0.3f);
        // The neighbour has to be loaded before the walk, or there would be no ground to reach at
        // 35 m.
        _world.Load(link.OtherEnd(_zone));
        EXPECT_TRUE(_world.WalkTo(At(side, 35), 5)) << "out by the " << NameOf(side);
        EXPECT_TRUE(_world.WalkTo(At(side, 26), 5)) << "in by the " << NameOf(side);
    }
}

TEST_P(IslandInTheWorld, HasThreeChestsAndAWayFromItsStartToEverything) {
    SceneObject& object = SceneObject::Create("Walker");
    object.SetPosition(_world.Manager().SpawnOf(_zone)->Position());
    // Fast enough that the 8 seconds of Reaches allow some 240 m: at this acceleration it is at
    // full speed after 0.05 seconds. A failure therefore means a missing way and not a slow
    // walker.
    NavigationAgent& walker = object.Add<NavigationAgent>();
    walker.speed = 30;
    walker.acceleration = 600;

    for (const WorldLink& link : WorldLayout::LinksOf(_zone)) {
        const Side side = WorldLayout::SideOf(_zone, link);
        EXPECT_TRUE(Reaches(walker, At(side, 30), 1)) << NameOf(side);
    }
    // A spawner counts as reached within its own radius, but never less than a metre, so that a
    // tiny radius doesn't demand an exact stop.
    for (const Handle<Spawner> spawner : _world.AllOf<Spawner>(_zone))
        EXPECT_TRUE(Reaches(walker, spawner->Position(), std::max(spawner->radius, 1.0f)))
            << spawner->ChargeKey();

    // The chests must also come in the order of their candidates, as the one at i is compared with
    // key i. A chest moved from candidate 1 to candidate 3 would fail here.
    const auto chests = _world.AllOf<HiddenChest>(_zone);
    ASSERT_EQ(chests.size(), 3u);
    // Saves hold the keys, so no change of layout may push a chest on to a later candidate.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(chests[i]->Key(), HiddenChests::Key(_zone, i));
    for (const Handle<HiddenChest> chest : chests)
        EXPECT_TRUE(Reaches(walker, chest->Position(), HiddenChest::OpenReach)) << chest->Key();
}

using IslandUnloading = testing::TestWithParam<IslandEntry>;

/// Its monsters and its moving decor run on while their parts go: one that minds would log an error.
TEST_P(IslandUnloading, TakesManyFramesInTheMiddleOfAFight) {
    const ZoneId zone = GetParam().zone;
    WorldSetup setup = JustUnlocked(zone);
    setup.engine.time = std::make_shared<SlowTime>(0.0001);
    PlainWorld world(setup);
    world.Play(1);
    const auto monsters = world.AllOf<EnemyBrain>(zone);
    ASSERT_FALSE(monsters.empty());
    // Puts the chef two metres from a monster and wounds them all, so that the unloading starts
    // with the fight under way.
    WorldManager::Teleport(monsters.front()->Position() + Axis::Back * 2.0f);
    for (const Handle<EnemyBrain> monster : monsters) monster->Bleed(0.1f);
    world.Play(0.3);

    // Run only starts the unloading, which goes on over the following frames. The root must still
    // be there ten frames later, so an island dropped all at once would fail, and it must be gone
    // within 30 seconds.
    world.Manager().Run(world.Manager().Pipeline().Unload(zone));
    world.Step(10);
    EXPECT_TRUE(world.Manager().GetRoot(zone));
    EXPECT_TRUE(world.PlayUntil([&] { return world.StateOf(zone) == WorldManager::State::Unloaded; }, 30));
}

const auto EveryIsland = testing::ValuesIn(AllIslands().begin(), AllIslands().end());

// GoogleTest wants names that are unique and made of letters, digits and underscores; the zone's
// name serves.
std::string ZoneName(const testing::TestParamInfo<IslandEntry>& test) {
    return std::string(NameOf(test.param.zone));
}

INSTANTIATE_TEST_SUITE_P(All, IslandInTheWorld, EveryIsland, ZoneName);
INSTANTIATE_TEST_SUITE_P(All, IslandUnloading, EveryIsland, ZoneName);

}  // namespace
}  // namespace pelmora
