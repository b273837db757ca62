/*
 * Spawns monsters near a simulated chef and checks their chase, blows, rage and death, then the
 * spawners that bring them back. A kill pays gains, spices, loot and season points and starts a
 * wait, which can outlast a restart and which a bought refill can end. EatOne kills through a
 * spawner and Wait passes long stretches quickly; charges and waits follow the simulated clock, so
 * the tests steer them by playing time or setting it.
 */
#include "engine/runtime/time.h"
#include "game/play/monsters/fruit_rig.h"
#include "game/play/monsters/zone_loot.h"
#include "game/play/session/pass_tracker.h"
#include "game/play/session/store_service.h"
#include "tests/base/support/temporary_folder.h"
#include "tests/engine/support/near.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

const EnemyDefinition Harmless{.contactDamage = 0};

// Kills the last monster under the spawner outright. At least one must be present, as back() is
// taken without a check.
void EatOne(const Spawner& spawner) {
    spawner.Object().GetAllInChildren<EnemyBrain>().back()->Hit(1e9f, DamageType::Slash);
}

/// Lets that much time pass, in frames as long as game time allows.
void Wait(Arena& arena, double seconds) {
    // Frames of a quarter second cover long waits in few steps; the former length is put back for
    // the code that follows.
    const double usual = std::exchange(arena.Time().frameSeconds, 0.25);
    arena.Play(seconds);
    arena.Time().frameSeconds = usual;
}

TEST(Monster, ChasesWithinFiveMetresAndGoesHomeBeyondTen) {
    Arena arena({.chefAttacks = false});
    int alerts = 0;
    const Connection count = EnemyBrain::AnyAlerted().Connect([&](EnemyBrain&) { ++alerts; });
    // One stands 0.1 m inside the five metres and the other 0.1 m outside, so a single alert is
    // expected.
    const auto near = arena.Spawn({}, {4.9f, 0, 0});
    const auto far = arena.Spawn({}, {-5.1f, 0, 0});
    arena.Play(3);
    EXPECT_EQ(alerts, 1);
    EXPECT_LT(Distance(near->Position(), arena.Chef().Position()), 1.3f);
    EXPECT_LT(arena.Chef().Health().Current(), 100);
    EXPECT_TRUE(IsNear(far->Position(), {-5.1f, 0, 0}, 0.1f));

    arena.Chef().Teleport({0, 0, 20}, {});
    arena.Play(3);
    EXPECT_TRUE(IsNear(near->Position(), {4.9f, 0, 0}, 0.7f));
}

TEST(Monster, MissesAChefWhoLeavesDuringItsWindUp) {
    for (const bool leaves : {false, true}) {
        Arena arena({.chefAttacks = false});
        arena.Spawn({.moveSpeed = 0}, {1.2f, 0, 0});
        // Three frames start the wind-up. The case where he stays proves that 0.3 s is enough for
        // the blow to land.
        arena.Step(3);
        if (leaves) arena.Chef().Teleport({-2, 0, 0}, {});
        arena.Play(0.3);
        EXPECT_EQ(arena.Chef().Health().Current() < 100, !leaves);
    }
}

TEST(Monster, ABossEnragesAtHalfHealthAndCalmsOnceHealed) {
    Arena arena({.chefAttacks = false});
    int rages = 0;
    const Connection count = EnemyBrain::AnyEnraged().Connect([&](EnemyBrain&) { ++rages; });
    const auto boss = arena.Spawn({.maxHealth = 300, .rank = EnemyRank::Boss}, {20, 0, 0});
    arena.Step();
    boss->Hit(100, DamageType::Slash);  // its weakness
    // The weakness makes the first hit 150, so this one takes the boss from 150 to 149, below half
    // of 300.
    boss->Hit(1, DamageType::Pierce);
    EXPECT_TRUE(boss->Enraged());
    EXPECT_FLOAT_EQ(boss->MoveSpeed(), 2.5f * 1.3f);
    EXPECT_FALSE(boss->Object().FindChild("HealthBar"));
    arena.Play(2.9);
    EXPECT_EQ(boss->Health().Current(), 149);
    arena.Play(2.3);
    EXPECT_FALSE(boss->Enraged());
    EXPECT_EQ(rages, 1);
}

TEST(Monster, OneKilledWhileEmergingStillSpinsAway) {
    Arena arena({.chefAttacks = false});
    const auto monster = arena.Spawn(Harmless, {9, 0, 0});
    const auto rig = monster->Object().GetInChildren<FruitRig>();
    arena.Play(0.2);
    monster->Hit(1e3f, DamageType::Slash);
    // The monster stops counting as alive at once, while its object stays until the spin is over.
    EXPECT_EQ(EnemyBrain::AliveCount(), 0);
    arena.Play(0.38);
    EXPECT_LT(rig->Object().LocalScale().y, 0.2f);
    arena.Play(0.1);
    EXPECT_FALSE(monster);
}

TEST(Monster, AKillPaysGainsSpicesLootAndPointsAndBooksItsReturn) {
    Arena arena;
    SceneObject::Create("Tracker").Add<PassTracker>();
    Spawner& spawner = arena.AddSpawner({.gains = {{StatType::Damage, 2}, {StatType::Damage, 3}},
                                         .balanceTier = 203,
                                         .rank = EnemyRank::Boss,
                                         .drops = {"toque"}},
                                        {2.5f, 0, -1.5f});
    spawner.persistKey = RespawnKey::Boss;
    ASSERT_TRUE(arena.PlayUntil([&] { return arena.Session().Equipment().Owns("toque"); }));
    // Read at the drop, so it matches the hour's wait booked by the kill; the 2.1 s then outlast
    // the two-second delay before a save.
    const UnixSeconds back = Time::UtcNow() + 3600;
    arena.Play(2.1);

    const SaveData saved = arena.Saved();
    EXPECT_EQ(saved.Gains[1], 5);
    EXPECT_GT(saved.Spices, 0);
    EXPECT_EQ(saved.SeasonPoints, 3 + 50);
    // The key joins the kind to whole-number coordinates: x 2.5 and z -1.5 become 2 and -2.
    EXPECT_EQ(saved.PendingRespawnsUnix.at("Tomato@2,-2"), std::vector{back});
    EXPECT_EQ(saved.BossRespawnAtUnix, back);
}

TEST(ZoneLoot, AnIslandsVariantsComeBeforeTheMonstersOwnDrops) {
    const EnemyDefinition kind{.drops = {"toque"}};
    EXPECT_EQ(ZoneLoot::IdsFor({0, 0, 0}, kind), kind.drops);
    EXPECT_EQ(ZoneLoot::IdsFor({500, 0, 0}, kind), kind.drops);
    const std::vector<std::string> inForet = ZoneLoot::IdsFor({-64, 0, 0}, kind);
    EXPECT_EQ(std::ranges::count_if(inForet, [](const std::string& id) { return id.ends_with("_z4"); }), 4);
}

TEST(Spawner, RunsOutOfChargesUntilUtcMidnight) {
    Arena arena({.chefAttacks = false});
    const Spawner& spawner = arena.AddSpawner(Harmless, {20, 0, 0});
    for (int wave = 0; wave < 6; ++wave) {
        arena.Step(2);
        ASSERT_EQ(spawner.AliveCount(), 1) << wave;
        EatOne(spawner);
        // 239 s is just short of the 240 s wait and the next 1.5 s pass it, but after the sixth
        // kill the day's charges are spent and nothing returns.
        Wait(arena, 239);
        EXPECT_TRUE(spawner.IsEmpty());
        Wait(arena, 1.5);
    }
    EXPECT_TRUE(spawner.IsEmpty() && spawner.IsOutOfCharges());
    // Two seconds before midnight: 1.5 s leaves the spawner empty, one more refills it.
    arena.Time().SetUtc(Date::Of(TestStartUtc).At(23, 59, 58));
    EXPECT_EQ(spawner.SecondsUntilNextSpawn(), 2);
    arena.Play(1.5);
    EXPECT_TRUE(spawner.IsEmpty());
    arena.Play(1);
    EXPECT_EQ(spawner.AliveCount(), 1);
}

TEST(Spawner, AfterARestartTheLivingComeBackFreeAndTheEatenKeepWaiting) {
    // The folder outlives both arenas, so the second starts from what the first saved.
    const TemporaryFolder folder;
    for (const bool restarted : {false, true}) {
        Arena arena({.engine = {.folders = UserFolders::Under(folder.Path())}});
        const Spawner& spawner = arena.AddSpawner(Harmless, {20, 0, 0}, 3);
        arena.Step(2);
        if (!restarted) EatOne(spawner);
        EXPECT_EQ(spawner.AliveCount(), 2);
        EXPECT_NEAR(spawner.SecondsUntilNextSpawn().value_or(0), 240, 1);
        // Three monsters took three charges; the two that return after the restart take none.
        EXPECT_EQ(arena.Session().Charges().UsedToday(spawner.ChargeKey(), Time::UtcNow()), 3);
    }
}

TEST(Spawner, ABoughtRefillEndsTheWaitOfNormalMonstersOnly) {
    Arena arena({.save = SaveData{.Diamonds = 1000}});
    StoreService& store = arena.Session().Store();
    // No monster is being waited for yet, so there is nothing to sell.
    EXPECT_FALSE(store.CanBuy("recharge_generateurs"));
    const Spawner& normal = arena.AddSpawner(Harmless, {20, 0, 0});
    const Spawner& elite = arena.AddSpawner({.contactDamage = 0, .rank = EnemyRank::Elite}, {-20, 0, 0});
    // A count of -3 yields no monsters, and the refill must not change that.
    const Spawner& none = arena.AddSpawner(Harmless, {0, 0, 20}, -3);
    arena.Step(2);
    EatOne(normal);
    EatOne(elite);
    EXPECT_TRUE(store.BuyWithDiamonds("recharge_generateurs"));
    arena.Step();
    EXPECT_EQ(normal.AliveCount(), 1);
    EXPECT_TRUE(elite.IsEmpty() && !elite.NeedsRefill() && none.IsEmpty());
}

}  // namespace
}  // namespace pelmora
