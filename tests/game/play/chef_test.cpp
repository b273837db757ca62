/*
 * Drives the chef in simulated arenas with keys, the on-screen stick, hits and monsters, then
 * compares his position, health and blows with worked-out figures. The tests set up an Arena, play
 * some seconds and read the chef, his components or the main camera; the first needs no arena, as
 * Health works alone. Play counts real seconds, so it advances even while the time scale is 0.
 */
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/auto_attack.h"
#include "game/play/chef/chef_juice.h"
#include "tests/engine/support/near.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

const EnemyDefinition Dummy{.maxHealth = 1e6f, .contactDamage = 0, .moveSpeed = 0};

TEST(Health, ANewMaximumKeepsWhatIsMissingButNeverKills) {
    // What is missing is carried over: 80 of 100 lacks 20, so a maximum of 150 gives 130 and one
    // of 50 gives 30. From 5 the lack of 95 would give -85 under a maximum of 10, so 1 is kept.
    for (const auto [current, max, expected] : {std::tuple{80, 150, 130}, {80, 50, 30}, {5, 10, 1}}) {
        Health health;
        health.SetMax(100, true);
        health.TakeDamage(100 - current);
        health.SetMax(max, false);
        EXPECT_EQ(health.Current(), expected);
    }
}

TEST(Chef, WalksAsFastAsTheStickSaysAndNoFasterOnADiagonal) {
    Arena arena;
    Input::Send(KeyEvent{Key::W});
    Input::Send(KeyEvent{Key::D});
    arena.Play(1);
    // One second at 4 m/s; unnormalised, the two keys together would give about 5.7 m.
    EXPECT_TRUE(IsNear(arena.Chef().Position(), Normalized(Vec3{1, 0, 1}) * 4.0f, 0.1f));
    EXPECT_NEAR(YawOf(arena.Chef().Object().Forward()), 45, 0.1f);

    // Losing focus releases W and D, leaving the stick alone to steer.
    Input::Send(FocusLostEvent{});
    Input::SetOnScreenStick({0, -0.5f});
    const Vec3 from = arena.Chef().Position();
    arena.Play(1);
    EXPECT_TRUE(IsNear(arena.Chef().Position() - from, {0, 0, -2}, 0.1f));
}

TEST(Chef, StopsAtAMonstersRimAndNeverSinksOffTheGround) {
    Arena arena({.chefAttacks = false});
    const auto monster = arena.Spawn(Dummy, {0, 0, 3});
    Input::SetOnScreenStick({0, 1});
    arena.Play(2);
    EXPECT_NEAR(arena.Chef().Position().z, 3 - monster->Radius() - arena.Chef().Controller().Radius(), 0.05f);

    arena.Chef().Teleport({50, 0, 0}, {});
    arena.Play(1);
    EXPECT_NEAR(arena.Chef().Position().y, -0.25f, 1e-3f);
}

TEST(Chef, DiesAndComesBackAfterThreeRealSecondsEvenWithNoSpawnPoint) {
    for (const bool hasSpawnPoint : {true, false}) {
        Arena arena;
        PlayerVitals& chef = arena.Chef();
        if (!hasSpawnPoint) chef.spawnPoint->Destroy();
        chef.Teleport({8, 0, 0}, {});
        chef.ReceiveHit(500);
        Input::SetOnScreenStick({1, 0});
        arena.Play(1);
        Time::SetScale(0);
        // 1 s of play and 1.9 s of pause make 2.9 real seconds, just short of the return; the next
        // 0.2 s passes it. The stick held to the right must not move him while he is dead.
        arena.Play(1.9);
        EXPECT_TRUE(chef.Health().IsDead());
        arena.Play(0.2);
        EXPECT_EQ(chef.Health().Current(), 100);
        EXPECT_TRUE(IsNear(chef.Position(), {hasSpawnPoint ? 0 : 8, 0, 0}, 0.05f));
    }
}

TEST(Chef, ArmourSoftensAHitAndRegenerationWaitsForTheFightToEnd) {
    Arena arena;
    arena.Session().Progression().OnEnemyKilled(StatBlock::Of({{StatType::Armor, 100}}));
    arena.Chef().ReceiveHit(100);
    // At 100 armour the hit is halved. He then regains 2.5 in five seconds but 7 in the next two,
    // which shows the slow rate during the fight and the faster one after it.
    EXPECT_EQ(arena.Chef().Health().Current(), 50);
    arena.Play(5);
    EXPECT_NEAR(arena.Chef().Health().Current(), 52.5f, 0.1f);
    arena.Play(2);
    EXPECT_NEAR(arena.Chef().Health().Current(), 59.5f, 0.2f);
}

TEST(AutoAttack, KeepsItsTargetAndSwingsAtTheAttackSpeed) {
    Arena arena;
    arena.Session().Progression().OnEnemyKilled(
        StatBlock::Of({{StatType::AttackSpeed, 15}}));  // twice a second
    std::vector<Handle<EnemyBrain>> struck;
    const Connection swings = arena.Chef().Object().Get<AutoAttack>()->Attacked.Connect(
        [&](EnemyBrain& target) { struck.emplace_back(target); });
    arena.Spawn(Dummy, {0, 0, -2.9f});
    arena.Play(1);
    EXPECT_TRUE(struck.empty());

    const auto first = arena.Spawn(Dummy, {2.5f, 0, 0});
    // The first dummy is already the target when a nearer one arrives.
    arena.Step(2);
    arena.Spawn(Dummy, {-1.2f, 0, 0});
    arena.Play(4.7);
    // A swing every 0.5 s from the start makes ten in 4.7 s, all on the first dummy.
    EXPECT_EQ(struck, std::vector(10, first));
}

TEST(AutoAttack, EachExtraArmStrikesWithItsOwnWeaponAndAbility) {
    SaveData save{.Items = {{"couteau_cuisine", 1}, {"fouet", 1}, {"rouleau", 1}},
                  .Equipped = {{"Weapon", "rouleau"}, {"Arm3", "fouet"}},
                  .Upgrades = std::map<std::string, int>{{"bras3", 1}}};
    Arena arena({.save = save});
    std::vector<float> blows;
    const Connection log =
        EnemyBrain::AnyDamaged().Connect([&](EnemyBrain&, float amount) { blows.push_back(amount); });
    // Wounded first, so that healing from the blows can show.
    arena.Chef().ReceiveHit(50);
    arena.Spawn(Dummy, {2, 0, 0});
    arena.Step(2);

    // A tomato resists the rolling pin; the whisk is 4 weaker, and draws blood twice after each blow.
    ASSERT_EQ(blows.size(), 2u);
    EXPECT_FLOAT_EQ(blows[0], 15 * 0.7f);
    EXPECT_FLOAT_EQ(blows[1], 11);
    EXPECT_FLOAT_EQ(AutoAttack::SwingDamage(arena.Session()), 26);
    EXPECT_GT(arena.Chef().Health().Current(), 50.1f);
    arena.Chef().Object().Get<AutoAttack>()->SetEnabled(false);
    arena.Play(2);
    // With the attacks off, the four further blows come from effects already at work on the dummy.
    EXPECT_EQ(blows.size(), 6u);
}

TEST(ChefJuice, SettlesAfterAHitEvenAtFourFramesASecond) {
    Arena arena;
    arena.Time().frameSeconds = 0.25;
    arena.Chef().ReceiveHit(1);
    arena.Play(20);
    EXPECT_TRUE(IsNear(arena.Chef().Object().Get<ChefJuice>()->pose->LocalScale(), Vec3(1), 0.03f));
}

TEST(CameraFollow, TakesItsDistanceFromAUsableSwitchOnly) {
    // A value that is no finite number leaves the usual 22 m.
    const std::pair<const char*, float> cases[] = {{"30", 30}, {"4", 25.81f}, {"far", 22}, {"inf", 22}};
    for (const auto& [value, distance] : cases) {
        Arena arena({.engine = {.arguments = {"-CAM-DIST", value, "-hero-scale", "inf"}}});
        arena.Play(2);
        EXPECT_NEAR(Distance(Camera::Main()->Position(), arena.Chef().Position()), distance, 0.05f) << value;
        EXPECT_FLOAT_EQ(arena.Chef().Object().LocalScale().x, 1.1f);
    }
}

TEST(CameraFollow, MovesInOnAFocusAndComesBack) {
    Arena arena;
    CameraFollow::Focus({20, 0, 0}, 4);
    CameraFollow::Shake(2);
    arena.Play(3.9);
    // The camera closes in to 12.1 m, 55% of its usual 22, and the shake must have died down to
    // within the tolerance.
    EXPECT_NEAR(Distance(Camera::Main()->Position(), {20, 0, 0}), 22 * 0.55f, 0.1f);
    arena.Play(4);
    EXPECT_NEAR(Distance(Camera::Main()->Position(), arena.Chef().Position()), 22, 0.1f);
}

}  // namespace
}  // namespace pelmora
