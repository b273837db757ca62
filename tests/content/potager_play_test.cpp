/*
 * Plays the Potager with key events on a clock and a save that the test chooses. A launch destroys
 * the running engine, builds another on the same folder, sets the time, writes a save if one is
 * given, and only then starts the program. Launching without a save thus continues from what the
 * last run left on disk. References to spawners and the session die with their engine, so tests
 * look them up again after each launch.
 */
#include "content/program.h"
#include "core/save/save_service.h"
#include "core/season/season_rules.h"
#include "engine/runtime/time.h"
#include "game/play/outfit/chef_outfit.h"
#include "tests/base/support/temporary_folder.h"
#include "tests/engine/support/near.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

constexpr Vec3 Camp{0, 0, -20};

/// The real Potager, played with the keys on a save that outlives each launch.
class PotagerPlay : public testing::Test {
protected:
    void Launch(const std::optional<SaveData>& save = {}, UnixSeconds now = TestStartUtc) {
        game.reset();
        game.emplace(
            EngineConfig{.arguments = {"-map", "potager"}, .folders = UserFolders::Under(_folder.Path())});
        // The clock and the save must both be in place before Start, since the program is to find
        // them as it loads.
        game->Time().SetUtc(now);
        if (save) SaveService(GameSession::SavePath()).Save(*save);
        game->Start(GameProgram());
        game->Step(3);
    }

    // Only the first two of the six gains, health and damage, are set.
    static SaveData Hero(double health, double damage) { return {.Gains = {health, damage, 0, 0, 0, 0}}; }
    static GameSession& Session() { return *GameSession::Instance(); }
    static PlayerVitals& Chef() { return *PlayerVitals::Instance(); }

    // Spawners of other records count as 1e9 m away, so any matching one wins. If none matches,
    // all tie and the first spawner comes back, so the name must be a real one.
    static Spawner& NearestSpawnerOf(std::string_view record) {
        return *std::ranges::min(Spawner::All(), {}, [&](Handle<Spawner> spawner) {
            return spawner->definition->name == record ? Distance(spawner->Position(), Camp) : 1e9f;
        });
    }

    /// Holds whichever keys lead to within a metre of the place, until the condition holds.
    bool WalkTo(Vec3 place, const std::function<bool()>& until) {
        const bool held = game->PlayUntil(
            [&] {
                const Vec3 way = place - Chef().Position();
                // Each check sends all four keys anew, pressed or released, so the chef corrects
                // his course as he goes. Within a metre on an axis both of its keys are up: with
                // way.z at 0.5, neither W nor S is held.
                Input::Send(KeyEvent{Key::W, way.z > 1});
                Input::Send(KeyEvent{Key::S, way.z < -1});
                Input::Send(KeyEvent{Key::Right, way.x > 1});
                Input::Send(KeyEvent{Key::Left, way.x < -1});
                return until();
            },
            60);
        // Stands in for releasing the four keys one by one, whether or not the condition came
        // true.
        Input::Send(FocusLostEvent{});
        return held;
    }

private:
    // Declared before the engine, so it is destroyed after it and the files last as long as any
    // launch.
    TemporaryFolder _folder;

protected:
    std::optional<TestEngine> game;
};

TEST_F(PotagerPlay, ANewChefEatsTomatoesAndFindsHisProgressAfterARestart) {
    Launch();
    const Spawner& tomatoes = NearestSpawnerOf("Tomato");
    ASSERT_TRUE(WalkTo(tomatoes.Position(), [&] { return tomatoes.AliveCount() < tomatoes.maxAlive; }));
    const StatBlock gains = Session().Stats().Gains();
    const std::int64_t spices = Session().Upgrades().Spices();
    const int points = Session().Pass().Points;
    EXPECT_TRUE(gains[StatType::Damage] > 0 && spices > 0 && points > 0);

    // The time is read from the old engine before Launch destroys it. The respawn countdown goes
    // on while the game is closed: about 240 s remained at the kill, so 100 s later about 140 are
    // left.
    Launch({}, Time::UtcNow() + 100);
    EXPECT_EQ(Session().Stats().Gains(), gains);
    EXPECT_EQ(Session().Upgrades().Spices(), spices);
    EXPECT_EQ(Session().Pass().Points, points);
    EXPECT_NEAR(NearestSpawnerOf("Tomato").SecondsUntilNextSpawn().value_or(0), 140, 2);
}

TEST_F(PotagerPlay, ChargesThatRanOutComeBackAtUtcMidnight) {
    Launch();
    // The first launch serves only to learn the spawner's charge key, under which the spent
    // charges are then saved.
    SaveData spent;
    spent.SpawnerCharges[NearestSpawnerOf("Tomato").ChargeKey()] = {.Day = DayNumber(TestStartUtc),
                                                                    .Used = 99};
    Launch(spent, Date::Of(TestStartUtc).At(23, 59, 58));
    // From 23:59:58, this stops just short of midnight, still on the day of the spent charges; the
    // next second of play crosses it.
    game->Play(1.5);
    EXPECT_TRUE(NearestSpawnerOf("Tomato").IsEmpty());
    game->Play(1);
    EXPECT_FALSE(NearestSpawnerOf("Tomato").IsEmpty());
}

TEST_F(PotagerPlay, TheBossEnragesKillsAWeakChefAndHealsWhileHeIsBackAtCamp) {
    Launch(Hero(150, 250));
    const Spawner& arena = NearestSpawnerOf("GiantPumpkin");
    const Handle<EnemyBrain> boss = arena.Object().GetInChildren<EnemyBrain>();
    ASSERT_TRUE(WalkTo(arena.Position(), [&] { return boss->Enraged(); }));
    // Takes all but 20 of his health, so that it is the boss's attack that finishes him.
    Chef().Health().TakeDamage(Chef().Health().Current() - 20);
    ASSERT_TRUE(game->PlayUntil([&] { return Chef().Health().IsDead(); }));
    game->Play(3.1);
    EXPECT_FALSE(Chef().Health().IsDead());
    EXPECT_TRUE(IsNear(Chef().Position(), Camp, 0.2f));
    game->Play(5);
    EXPECT_FALSE(boss->Enraged());
    EXPECT_EQ(boss->Health().Current(), boss->Health().Max());
}

TEST_F(PotagerPlay, AStrongChefWearsWhatTheBossDrops) {
    Launch(Hero(5000, 2000));
    const Spawner& arena = NearestSpawnerOf("GiantPumpkin");
    ASSERT_TRUE(WalkTo(arena.Position(), [&] { return arena.IsEmpty(); }));
    ASSERT_TRUE(Session().Equipment().Equip("hachoir"));
    game->Step();
    const auto& looks = Chef().Object().GetInChildren<ChefOutfit>()->looks;
    // Looks for other slots are skipped; among the weapons, the equipped one must show and the
    // others must be hidden.
    for (const auto& look : looks) {
        if (look.slot != EquipmentSlot::Weapon) continue;
        EXPECT_EQ(look.visual->IsActive(), look.itemId == "hachoir") << look.itemId;
    }
    EXPECT_TRUE(Session().Pass().HasMilestone("boss:Potager"));
}

TEST_F(PotagerPlay, AMonthAwayPaysTheUnclaimedRewardsAndTheAssistantsHunt) {
    SaveData save = Hero(0, 1000);
    save.BossesDefeated = std::vector<std::string>{"Potager"};
    save.Upgrades = std::map<std::string, int>{{std::string(UpgradeTree::Pet), 1}};
    save.AssistantZone = "Potager";
    save.AssistantSinceUnix = TestStartUtc;
    save.SeasonId = SeasonRules::SeasonId(TestStartUtc);
    save.SeasonPoints = SeasonRules::PointsToReach(1);
    save.SeasonPointsRule = SeasonRules::PointsRule;
    Launch(save, TestStartUtc + 30 * SecondsPerDay);
    EXPECT_EQ(Session().Pass().Points, 0);
    EXPECT_EQ(Session().Post().KillsToday, AssistantPost::DailyKills);
    // A lower bound: the level's free reward, plus at least one spice for each kill of the
    // assistant.
    EXPECT_GE(Session().Upgrades().Spices(), SeasonRules::FreeReward(1).Spices + AssistantPost::DailyKills);
}

}  // namespace
}  // namespace pelmora
