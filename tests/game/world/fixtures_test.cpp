/*
 * Exercises the camp's healing ring, the hidden chests, their placement and the pass reward for
 * clearing a zone, with a fresh world for each test. Where distance matters, the chef is
 * teleported, some frames or seconds run, and the effect is read from the chest, the chef's health
 * or the session. The session outlives a zone that unloads, so what a chest has paid is read
 * there, while scene objects are looked up again after a reload.
 */
#include <gtest/gtest.h>

#include "core/chests/hidden_chests.h"
#include "core/season/season_rules.h"
#include "game/play/session/pass_tracker.h"
#include "game/play/session/store_service.h"
#include "game/world/fixtures/camp_heal_zone.h"
#include "game/world/fixtures/hidden_chest.h"
#include "game/world/fixtures/hidden_chest_placer.h"
#include "game/world/streaming/zone_pipeline.h"
#include "tests/game/support/plain_world.h"

namespace pelmora {
namespace {

using enum ZoneId;

// Handles taken before this call point into the old scene, so callers look their objects up again
// afterwards.
void Reload(PlainWorld& world, ZoneId zone) {
    world.Manager().Run(world.Manager().Pipeline().Unload(zone));
    world.Load(zone);
}

// The two frames after the teleport let the chest notice where the chef now stands.
void StandBy(PlainWorld& world, Handle<HiddenChest> chest, float metres) {
    WorldManager::Teleport(chest->Position() + Axis::Right * metres);
    world.Step(2);
}

TEST(Camp, HealsFifteenPerCentASecondWithinItsRing) {
    PlainWorld world;
    Health& health = world.Chef().Health();
    const auto shareHealedInASecond = [&](float metres) {
        WorldManager::Teleport(PlainZone::Start + Axis::Right * metres);
        health.ResetFull();
        // Half the health goes first, so that one second of healing cannot reach the maximum and
        // be cut short.
        world.Chef().ReceiveHit(health.Max() / 2);
        const float before = health.Current();
        world.Play(1);
        return (health.Current() - before) / health.Max();
    };
    // One centimetre either side of 14 m. The subtraction cancels any healing that does not come
    // from the ring, which leaves 0.15 of the maximum.
    EXPECT_NEAR(shareHealedInASecond(13.99f) - shareHealedInASecond(14.01f), 0.15f, 0.001f);
}

TEST(Camp, IsMadeOnceAndLosesItsBarsNearTheShore) {
    PlainWorld world;
    ZoneRoot& root = world.Root(Potager);
    EXPECT_EQ(world.AllOf<CampHealZone>(Potager).front()->Object().ChildCount(), 40u);
    EXPECT_FALSE(CampHealZone::Attach(root));

    // A new spawn lets a camp be attached again. From 30 m south of the centre a 14 m ring runs
    // past the edge at 32 m, and 19 of the 40 children are left out.
    root.spawn = root.Object().CreateChild("Shore", {0, 0, -30});
    EXPECT_EQ(CampHealZone::Attach(root)->Object().ChildCount(), 21u);
}

TEST(Camp, ItsBarsAreDashesAlongTheRingNotSpokes) {
    PlainWorld world;
    const SceneObject& camp = world.AllOf<CampHealZone>(Potager).front()->Object();
    for (const Handle<SceneObject>& bar : camp.Children()) {
        const Vec3 outward = Normalized(WithY(bar->Position() - camp.Position(), 0));
        const Vec3 length = bar->Rotation() * Axis::Right;  // the bar is longest along its own x
        // A spoke would give 1 or -1 here; 0 means that the bar lies along the tangent.
        EXPECT_NEAR(Dot(length, outward), 0, 0.01f) << bar->Name();
        EXPECT_NEAR(std::abs(length.y), 0, 0.01f) << bar->Name();
    }
}

TEST(HiddenChest, OpensOnceAndStaysOpenWhenItsZoneComesBack) {
    PlainWorld world;
    SceneObject::Create("Tracker").Add<PassTracker>();
    const Handle<HiddenChest> chest = world.AllOf<HiddenChest>(Potager).front();
    const double health = world.Session().Stats().Get(StatType::Health);
    StandBy(world, chest, 1.81f);
    EXPECT_FALSE(chest->IsOpen());
    StandBy(world, chest, 1.79f);
    EXPECT_TRUE(chest->IsOpen());
    EXPECT_GT(world.Session().Stats().Get(StatType::Health), health);

    Reload(world, Potager);
    const auto chests = world.AllOf<HiddenChest>(Potager);
    StandBy(world, chests.front(), 1);
    // The chef stands 1 m from the chest that was already open, yet spices and points stay those
    // of a single chest: the reload neither closes it nor pays for it twice.
    EXPECT_EQ(std::ranges::count_if(chests, &HiddenChest::IsOpen), 1);
    EXPECT_EQ(world.Session().Upgrades().Spices(), HiddenChests::Spices(1));
    EXPECT_EQ(world.Session().Pass().Points, SeasonRules::ChestPoints);
}

TEST(HiddenChest, IsFilledAgainByTheShopOnTheChefsIslandOnly) {
    PlainWorld world({.defeated = {Potager}});
    StoreService& store = world.Session().Store();
    world.Session().Wallet().Add(1000);
    world.Load(Ville);
    const Handle<HiddenChest> here = world.AllOf<HiddenChest>(Potager).front();
    const Handle<HiddenChest> there = world.AllOf<HiddenChest>(Ville).front();
    there->Open();
    // The open chest is on the Ville and the chef on the Potager, so there is nothing to refill
    // here and the purchase is refused in spite of the full wallet.
    EXPECT_FALSE(store.CanBuy("reinit_coffres"));

    here->Open();
    ASSERT_TRUE(store.BuyWithDiamonds("reinit_coffres"));
    EXPECT_FALSE(here->IsOpen() || world.Session().IsChestOpened(here->Key()));
    EXPECT_TRUE(there->IsOpen() && world.Session().IsChestOpened(there->Key()));
}

TEST(HiddenChestPlacer, SkipsTheKeyOfAPlaceBesideASpawner) {
    PlainWorld world;
    const auto before = world.AllOf<HiddenChest>(Potager);
    EXPECT_EQ(HiddenChestPlacer::Ensure(world.Root(Potager)), 0);
    const std::string second = before[1]->Key();
    // At 3.9 m the spawner is close enough to rule out the first place. The position is read
    // before the chests go, and they go at once because Ensure adds nothing while they stand.
    world.AllOf<Spawner>(Potager).front()->Object().SetPosition(before[0]->Position() + Axis::Right * 3.9f);
    before[0]->Object().Parent()->DestroyNow();

    EXPECT_EQ(HiddenChestPlacer::Ensure(world.Root(Potager)), 3);
    // The skipped place keeps its key to itself. Were keys dealt out in order of creation, an
    // opened chest's record would pass to another place.
    EXPECT_EQ(world.AllOf<HiddenChest>(Potager).front()->Key(), second);
}

TEST(PassTracker, RewardsEatingTheLastNormalMonsterOfAZone) {
    PlainWorld world;
    SceneObject::Create("Tracker").Add<PassTracker>();
    world.Play(0.5);
    const auto normals = world.AllOf<Spawner>(Potager).front()->Object().GetAllInChildren<EnemyBrain>();
    ASSERT_EQ(normals.size(), 2u);
    for (const Handle<EnemyBrain> monster : normals) {
        // With two monsters this is checked before the first is eaten and again while one is left,
        // so an early reward would fail.
        EXPECT_FALSE(world.Session().Pass().HasMilestone("clear:Potager:20260310"));
        monster->Hit(1e9f, {});
        world.Play(1);
    }
    EXPECT_TRUE(world.Session().Pass().HasMilestone("clear:Potager:20260310"));
}

}  // namespace
}  // namespace pelmora
