/*
 * Checks combat rules that take numbers, ids and points as arguments: rage, camp healing, damage
 * types, swing sounds and steps near a circle. The rules get their input from the call, so the
 * rage test itself carries the state from one call to the next. Tables of rows drive the loops,
 * and a failure prints the row's id, health or description.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "core/combat/combat_rules.h"
#include "core/combat/damage_types.h"
#include "core/combat/keep_out.h"

namespace pelmora {

using enum DamageType;

TEST(CombatRules, RageLastsUntilNearlyHealed) {
    bool enraged = false;
    // Row order matters, because each answer feeds the next call: 60 leaves calm as it was, 50
    // starts the rage, 90 keeps it and 90.01 ends it.
    for (auto [health, expected] :
         {std::pair{60.0, false}, {50, true}, {90, true}, {90.01, false}, {60, false}}) {
        enraged = CombatRules::Enraged(enraged, health, 100);
        EXPECT_EQ(enraged, expected) << health;
    }
    // A maximum of 0 gives no share to compare, so the earlier state stands.
    EXPECT_TRUE(CombatRules::Enraged(true, 0, 0));
    EXPECT_FALSE(CombatRules::Enraged(false, 0, 0));
}

TEST(CombatRules, ACampHealsWithinItsRadius) {
    EXPECT_DOUBLE_EQ(CombatRules::CampHeal(14, 1000, 2), 300);
    EXPECT_EQ(CombatRules::CampHeal(14.01, 1000, 2), 0);
    EXPECT_EQ(CombatRules::CampHeal(3, 1000, -1), 0);
}

TEST(DamageTypes, AMonstersNameGivesItsWeaknessAndResistance) {
    // Matching ignores case, and coco wins over donut in donut_coco.
    for (auto [id, weak, resisted, neutral] : {std::tuple{"", Slash, Blunt, Pierce},
                                               {"Enemy_Tomato", Slash, Blunt, Pierce},
                                               {"Enemy_Donut", Pierce, Slash, Blunt},
                                               {"RoCOCO", Blunt, Pierce, Slash},
                                               {"donut_coco", Blunt, Pierce, Slash}}) {
        EXPECT_EQ(DamageTypes::ResistsOf(id), resisted) << id;
        EXPECT_EQ(DamageTypes::Multiplier(id, weak), 1.5) << id;
        EXPECT_EQ(DamageTypes::Multiplier(id, resisted), 0.7) << id;
        EXPECT_EQ(DamageTypes::Multiplier(id, neutral), 1.0) << id;
    }
}

TEST(DamageTypes, AVariantStrikesLikeItsModelButSoundsLikeABlade) {
    // The type survives a suffix such as _z4, but the sound needs the exact id. Case counts too:
    // Rouleau falls back to Slash.
    for (auto [id, type, sound] : {std::tuple{"rouleau", Blunt, SwingKind::Blunt},
                                   {"rouleau_z4", Blunt, SwingKind::Blade},
                                   {"fouet", Pierce, SwingKind::Whisk},
                                   {"fouet_z5", Pierce, SwingKind::Blade},
                                   {"couteau_chef", Pierce, SwingKind::Blade},
                                   {"Rouleau", Slash, SwingKind::Blade}}) {
        EXPECT_EQ(DamageTypes::OfWeapon(id), type) << id;
        EXPECT_EQ(SwingKinds::ForWeapon(id), sound) << id;
    }
}

TEST(KeepOut, AStepNeverEndsDeeperInTheCircle) {
    using KeepOut::Point;
    const struct {
        const char* what;
        Point from, to, end;
    } steps[] = {
        {"passes by", {13, 20}, {12, 21}, {12, 21}},
        {"stops at the edge", {13, 20}, {10.5, 20}, {11, 20}},
        {"inside, comes no closer", {10.5, 20}, {10.25, 20}, {10.5, 20}},
        {"inside, may leave", {10.5, 20}, {10.75, 20}, {10.75, 20}},
        {"aims at the centre", {10, 17}, {10, 20}, {10, 19}},
        {"stays on the centre", {10, 20}, {10, 20}, {10, 20}},
    };
    // Around centre (10, 20) with radius 1, a step ends no nearer than the radius or, if it began
    // inside, than its start. A target on the centre gives no direction, so the start's side
    // decides: (10, 17) ends at (10, 19).
    for (const auto& step : steps)
        EXPECT_EQ(KeepOut::Resolve(step.from, step.to, {10, 20}, 1), step.end) << step.what;
}

}  // namespace pelmora
