/*
 * Plays short hunts in a simulated arena to check when the assistant pet shows himself, whom he
 * targets, how often and how hard his knives hit, and when a knife gives up. Hunt builds the arena
 * with a chef who does not attack, so the blows in the hunting tests are the pet's. The tests
 * place still prey, let time pass, then read the pet, the session or the prey's health.
 */
#include <gtest/gtest.h>

#include "core/zones/world_layout.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/play/assistant/assistant_pet.h"
#include "game/play/assistant/pet_knife.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

/// A chef who never strikes, and his assistant.
class Hunt : public Arena {
public:
    explicit Hunt(std::map<std::string, int> upgrades = {{"assistant", 1}})
        : Arena({.save = SaveData{.Upgrades = std::move(upgrades)}, .chefAttacks = false}) {
        // The pet member is built before this body runs, so he is in the scene for the first
        // frame.
        Step();
    }

    Handle<EnemyBrain> Prey(Vec3 position, float health = 1000, EnemyRank rank = EnemyRank::Normal) {
        return Spawn({.maxHealth = health, .contactDamage = 0, .moveSpeed = 0, .rank = rank}, position);
    }

    AssistantPet& pet = SceneObject::Create("World").Add<AssistantPet>();
};

Vec3 MiddleOf(ZoneId zone) {
    const GroundPoint origin = WorldLayout::Origin(zone);
    return {origin.x, 0, origin.z};
}

TEST(Assistant, OnceBoughtHeHuntsBesideTheChefAndHisKillsPay) {
    Hunt hunt({{"degats", 1}, {"assistant", 0}});
    const Handle<EnemyBrain> prey = hunt.Prey({0, 0, 8}, 3);
    hunt.Play(1);
    EXPECT_FALSE(hunt.pet.Body());

    Upgrades& upgrades = hunt.Session().Upgrades();
    // Just the price is added, so spices found after the hunt point to the kill's pay.
    upgrades.Add(upgrades.CostOf(*UpgradeTree::Find(UpgradeTree::Pet)));
    ASSERT_TRUE(upgrades.Buy(UpgradeTree::Pet));
    EXPECT_TRUE(hunt.pet.Visible());
    ASSERT_TRUE(hunt.PlayUntil([&] { return !prey; }));
    EXPECT_GT(upgrades.Spices(), 0);
    EXPECT_LT(Distance(hunt.pet.Body()->Position(), hunt.Chef().Position() + Vec3(1.3f, 1.1f, -0.9f)), 0.15f);
}

TEST(Assistant, HePicksTheMonsterNearestTheChefAndElitesOnlyWithThePass) {
    // Without the pass the elite 4 m away is passed over and the normal monster at 6 m beats the
    // one at 6.5 m; with it the elite is nearest and wins.
    for (const bool pass : {false, true}) {
        Hunt hunt;
        hunt.Session().Pass().Purchased = pass;
        hunt.Prey({6.5f, 0, 0});
        const Handle<EnemyBrain> normal = hunt.Prey({-6, 0, 0});
        const Handle<EnemyBrain> elite = hunt.Prey({0, 0, 4}, 1000, EnemyRank::Elite);
        hunt.Play(0.5);
        EXPECT_EQ(hunt.pet.Target(), pass ? elite : normal);
    }
}

TEST(Assistant, HisUpgradesSetTheRateAndDamageOfHisKnives) {
    Hunt hunt({{"assistant", 1}, {"assistant_force", 2}, {"assistant_vitesse", 5}});
    const Handle<EnemyBrain> prey = hunt.Prey({0, 0, 6});
    std::vector<float> times;
    float damage = 0;
    const Connection watch = prey->Health().Damaged.Connect([&](float amount) {
        times.push_back(Time::Now());
        // Dividing by the multiplier gives the knife's own damage, whatever the prey's weakness or
        // resistance.
        damage = amount / prey->LastDamageMultiplier();
    });
    ASSERT_TRUE(hunt.PlayUntil([&] { return times.size() == 11; }));
    // Eleven hits span ten intervals of 0.6 s.
    EXPECT_NEAR(times.back() - times.front(), 10 * 0.6f, 0.05f);
    EXPECT_NEAR(damage, 0.2 * hunt.Session().Stats().Get(StatType::Damage), 1e-4);
}

TEST(Assistant, AKnifeVanishesWhenItsTargetDiesOrIsOutOfReach) {
    Hunt hunt({{"assistant", 0}});
    const Handle<EnemyBrain> doomed = hunt.Prey({0, 0, 20});
    const Handle<EnemyBrain> distant = hunt.Prey({0, 0, -20});
    hunt.Step();
    PetKnife::Throw({}, *doomed, 5, nullptr, nullptr);
    // This knife starts 120 m from its target, so it outlives the first, whose target dies at
    // once, and runs out its full life without a hit.
    PetKnife::Throw({0, 0, 100}, *distant, 5, nullptr, nullptr);
    doomed->Health().TakeDamage(1000);
    hunt.Step(3);
    EXPECT_EQ(Scenes::FindAll<PetKnife>().size(), 1);
    hunt.Play(PetKnife::MaxLife);
    EXPECT_TRUE(Scenes::FindAll<PetKnife>().empty());
    EXPECT_EQ(distant->Health().Current(), 1000);
}

TEST(Assistant, WhilePostedHeShowsOnlyOnThatIslandAndHuntsNoOther) {
    Hunt hunt;
    hunt.Prey({0, 0, 6});
    hunt.Session().Post().Assign(ZoneId::Sable, Time::UtcNow());
    hunt.Step(2);
    EXPECT_FALSE(hunt.pet.Visible());

    hunt.Chef().Teleport(MiddleOf(ZoneId::Sable), {});
    hunt.Step(2);
    EXPECT_TRUE(hunt.pet.Visible());
    EXPECT_LT(Distance(hunt.pet.Body()->Position(), hunt.Chef().Position()), 3);
    // The prey stands by the origin, not on this island, so he has no target here.
    EXPECT_FALSE(hunt.pet.Target());

    hunt.Chef().Teleport({}, {});
    hunt.Step(2);
    EXPECT_FALSE(hunt.pet.Visible());
}

}  // namespace
}  // namespace pelmora
