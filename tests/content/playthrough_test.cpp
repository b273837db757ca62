/*
 * Plays the Potager through a real engine by sending key events, each test once with the map named
 * in the arguments and once without. The fixture launches on a temporary folder, and launching
 * again replaces the engine but keeps the folder, so what the second run shows must have come from
 * disk. Tests read the game through its singletons, which belong to the current engine, and notice
 * events through the sound log that each launch starts anew.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/play/audio/sfx.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/play/outfit/chef_outfit.h"
#include "game/play/session/game_session.h"
#include "tests/content/support/potager_program.h"

namespace pelmora {
namespace {

/// The real Potager, played by the keyboard: alone, or in the single world.
class Playthrough : public testing::TestWithParam<bool> {
protected:
    Playthrough() { Launch(); }

    /// Ends the run before, if there is one, and starts on the same files.
    void Launch() {
        EngineConfig config{.folders = UserFolders::Under(_folder.Path()), .device = DeviceInfo()};
        if (!GetParam()) config.arguments = {"-map", "potager"};
        _game.emplace(config);
        _game->Time().frameSeconds = 1.0 / 30;
        _game->Start(PotagerProgram());
        EXPECT_TRUE(_game->PlayUntil([] { return EnemyBrain::AliveCount() > 0; }));
        _game->Play(1);
        // Starts an empty log, which Heard dereferences. It is never cleared within a launch, so
        // Heard answers for everything since this point, not since the last check.
        Sfx::Log().emplace();
    }

    static PlayerVitals& Chef() { return *PlayerVitals::Instance(); }
    static GameSession& Session() { return *GameSession::Instance(); }
    static bool Heard(SfxId id) { return std::ranges::count(*Sfx::Log(), id) > 0; }

    // A spawner of this rank must exist, as the result of the search is dereferenced directly.
    static Spawner& FirstSpawnerOf(EnemyRank rank) {
        return **std::ranges::find(Spawner::All(), rank,
                                   [](Handle<Spawner> spawner) { return spawner->definition->rank; });
    }

    /// Up the road that runs through the island.
    [[nodiscard]] bool WalkNorthTo(float z) {
        Input::Send(KeyEvent{Key::W});
        const bool arrived = _game->PlayUntil([z] { return Chef().Position().z >= z; }, 30);
        // Sent on a timeout too, or the key would stay down and the chef would walk on through the
        // next wait.
        Input::Send(KeyEvent{Key::W, false});
        return arrived;
    }

    TemporaryFolder _folder;
    std::optional<TestEngine> _game;
};

TEST_P(Playthrough, ABeginnerEatsDiesToTheBossComesBackAndKeepsHisGains) {
    const Vec3 start = Chef().Position();
    ASSERT_TRUE(WalkNorthTo(FirstSpawnerOf(EnemyRank::Normal).Position().z));
    ASSERT_TRUE(_game->PlayUntil([] { return Heard(SfxId::Devour); }, 30));
    EXPECT_GT(Session().Upgrades().Spices(), 0);
    EXPECT_GT(Session().Pass().Points, 0);

    ASSERT_TRUE(WalkNorthTo(FirstSpawnerOf(EnemyRank::Boss).Position().z - 4));
    ASSERT_TRUE(_game->PlayUntil([] { return Heard(SfxId::ChefDeath); }, 30));
    ASSERT_TRUE(_game->PlayUntil([] { return Heard(SfxId::Respawn); }));
    EXPECT_LT(GroundDistance(Chef().Position(), start), 0.1f);

    // Both values are copied out before Launch, which destroys the session they come from.
    const double health = Session().Stats().Get(StatType::Health);
    const auto gains = Session().Stats().Gains().ToArray();
    Launch();
    // Without this, two runs that gained nothing would pass the comparison below.
    EXPECT_GT(gains[0], 0);
    EXPECT_EQ(Session().Stats().Gains().ToArray(), gains);
    EXPECT_FLOAT_EQ(Chef().Health().Current(), static_cast<float>(health));
    EXPECT_GT(FirstSpawnerOf(EnemyRank::Normal).SecondsUntilNextSpawn().value_or(0), 0);
}

TEST_P(Playthrough, AVeteranEnragesTheBossEatsItAndWieldsWhatItDrops) {
    const Spawner& lair = FirstSpawnerOf(EnemyRank::Boss);
    const std::vector<StatEntry> training{{StatType::Health, 1000},
                                          {StatType::Damage, lair.definition->maxHealth / 5}};
    // The training is handed over as the reward of a kill, so it goes through the same progression
    // as real gains.
    Session().Progression().OnEnemyKilled(StatEntry::ToBlock(training));
    bool enragedAlive = false;
    // Reads the boss's health at the moment of the signal: a boss that was killed before it could
    // enrage leaves the flag false.
    const Connection watch = EnemyBrain::AnyEnraged().Connect(
        [&](EnemyBrain& boss) { enragedAlive = boss.Health().Current() > 0; });

    ASSERT_TRUE(WalkNorthTo(lair.Position().z - 4));
    ASSERT_TRUE(_game->PlayUntil([&] { return lair.IsEmpty(); }, 20));
    EXPECT_TRUE(enragedAlive);
    EXPECT_TRUE(Session().Zones().IsBossDefeated(ZoneId::Potager));

    const std::string& weapon = lair.definition->drops.front();
    // Nothing in the test equips the drop, so the game itself must have put it in the chef's hand.
    EXPECT_EQ(Session().Equipment().EquippedIn(EquipmentSlot::Weapon), weapon);
    EXPECT_TRUE(Chef().Object().GetInChildren<ChefOutfit>()->VisualOf(weapon)->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Potager, Playthrough, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheWorld" : "Alone"; });

}  // namespace
}  // namespace pelmora
