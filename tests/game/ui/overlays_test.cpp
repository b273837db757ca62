/*
 * Raises hits, deaths, alerts and spice gains in a UiArena and reads the title screen, hit flash,
 * death screen and floating texts that answer them. Nodes are found by name through TestUi, after
 * Step or Play has given them time to appear, move or fade. Several tests hold the pause
 * themselves, to tell what runs on real time from what stops with the game. The floating text
 * tests share a fixture whose chef does not attack, so the numbers on screen come from the test.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "game/ui/overlays/floating_text.h"
#include "game/ui/overlays/title_screen.h"
#include "game/ui/toolkit/game_pause.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/world/fixtures/hidden_chest.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

constexpr Int2 SmallScreen{540, 960};

const UiText& LabelIn(std::string_view path) {
    return *TestUi::Named(path).GetInChildren<UiText>();
}

TEST(TitleScreen, PausesANewGameUntilPlayIsTappedHoweverOften) {
    UiArena arena({.screen = SmallScreen, .draws = true, .titleSeen = false});
    int dismissals = 0;
    const Connection listening = arena.Part<TitleScreen>().Dismissed.Connect([&] { ++dismissals; });
    EXPECT_TRUE(TitleScreen::AnyShowing());
    EXPECT_FALSE(arena.Saved().TitleSeen);

    // The second tap lands while the screen is still fading. Dismissed must be raised by the first
    // one alone, which the count of 1 at the end confirms.
    arena.Tap("Play");
    arena.Tap("Play");
    EXPECT_TRUE(arena.Saved().TitleSeen);
    EXPECT_EQ(Time::Scale(), 0) << "it holds the pause while it fades";

    arena.Play(0.5);
    EXPECT_FALSE(TitleScreen::AnyShowing());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(dismissals, 1);
}

TEST(TitleScreen, IsNotBuiltOnceSeenNorInBatchMode) {
    // Each round leaves a single reason not to build the screen: first it has been seen though the
    // game draws, then it is unseen but nothing is drawn.
    for (const bool seen : {true, false}) {
        UiArena arena({.screen = SmallScreen, .draws = seen, .titleSeen = seen});
        EXPECT_FALSE(TestUi::IsShown("TitleScreen")) << seen;
        EXPECT_FALSE(GamePause::Paused());
    }
}

TEST(HitFlash, GrowsWithTheHitStacksToItsCapAndFades) {
    UiArena arena;
    const UiImage& flash = *TestUi::Named("HitFlash").Get<UiImage>();
    // The step that shows the flash also fades it by 1.6 a second, so one frame's worth is added
    // back to get the alpha at the moment of the hit. Each hit is a tenth of the maximum health.
    const auto alphaAfter = [&](int hits) {
        for (int i = 0; i < hits; ++i) arena.Chef().Hit.Raise(arena.Chef().Health().Max() / 10);
        arena.Step();
        return flash.color.a + 1.6f * Time::UnscaledDelta();
    };
    EXPECT_NEAR(alphaAfter(1), 0.45, 1e-4);
    // Two more hits land on what is left of the first, and the sum stops at 0.7. At 1.6 a second
    // that takes about 0.44 s to fade, just inside the 0.45 s played next.
    EXPECT_NEAR(alphaAfter(2), 0.7, 1e-4);
    arena.Play(0.45);
    EXPECT_EQ(flash.color.a, 0);
}

TEST(DeathScreen, CountsDownThroughAPauseAndGoesWhenTheChefIsBack) {
    UiArena arena;
    EXPECT_FALSE(TestUi::IsShown("DeathScreen"));
    arena.Chef().ReceiveHit(1e6f);
    EXPECT_FALSE(GamePause::Paused());
    // The death itself does not pause the game. The test holds the pause so that the countdown has
    // to run on unscaled time.
    GamePause::Hold(arena.Root());
    // Samples the middle of each second, at 0.5, 1.5 and 2.5 s, away from the moments when the
    // number changes.
    for (const std::string left : {"3", "2", "1"}) {
        arena.Play(0.5);
        EXPECT_EQ(LabelIn("Countdown").text,
                  "Rien n'est perdu.\nRetour au camp du Potager dans " + left + "…");
        arena.Play(0.5);
    }
    arena.Play(0.1);
    EXPECT_FALSE(TestUi::IsShown("DeathScreen"));

    // The signal is raised alone here, with no deadly hit. After its 0.2 s have run out, the line
    // stays up without a number.
    arena.Chef().DeathCountdownStarted.Raise(0.2f);
    arena.Play(0.3);
    EXPECT_EQ(LabelIn("Countdown").text, "Rien n'est perdu.\nRetour au camp du Potager…");
}

class FloatingTexts : public testing::Test {
protected:
    Handle<EnemyBrain> SpawnStill(EnemyDefinition definition = {}) {
        // A monster that neither walks nor hurts stays where the tests expect it and adds no
        // events of its own.
        definition.moveSpeed = definition.contactDamage = 0;
        const Handle<EnemyBrain> monster = arena.Spawn(std::move(definition), {2, 0, 7});
        arena.Step();
        return monster;
    }

    static std::vector<std::string> Shown() { return TestUi::Texts(TestUi::Named("FloatingTexts")); }

    UiArena arena{{.screen = SmallScreen, .chefAttacks = false}};
};

TEST_F(FloatingTexts, WriteAmountsAsThePlayerReadsThem) {
    EnemyBrain& monster = *SpawnStill();
    // Amounts are not rounded up: 0.25 reads 0,2 and 1.999e9 reads 1,99Md, not 2Md.
    for (const float damage : {12.345f, 0.25f, 1.999e9f}) EnemyBrain::AnyDamaged().Raise(monster, damage);
    for (const int spices : {1, 2}) EnemyBrain::AnySpices().Raise(monster, spices);
    EnemyBrain::AnyEnraged().Raise(monster);
    EXPECT_THAT(Shown(), ElementsAre("12,3", "0,2", "1,99Md", "+1 épice", "+2 épices", "ENRAGÉ !"));
    arena.Play(1.9);
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

TEST_F(FloatingTexts, AnnounceWhatAHiddenChestGave) {
    HiddenChest::Create(SceneObject::Create("Coffres"), {1, 0, 0}, "Potager:0", 1);
    ASSERT_TRUE(arena.PlayUntil([] { return TestUi::IsShown("Coffre"); }));
    EXPECT_EQ(LabelIn("Coffre").text,
              "Coffre caché ! +" + std::to_string(arena.Session().Upgrades().Spices()) + " épices");
}

TEST_F(FloatingTexts, SizeDamageByWeaknessAndRank) {
    for (const auto& [rank, sizes] :
         {std::pair{EnemyRank::Normal, std::array{42, 50, 60}}, {EnemyRank::Elite, std::array{56, 64, 74}}}) {
        // A thousand health points outlast the three hits of 1, so no kill mixes its own texts in.
        const Handle<EnemyBrain> monster = SpawnStill({.maxHealth = 1000, .rank = rank});
        for (const DamageType type : {DamageType::Slash, DamageType::Pierce, DamageType::Blunt}) {
            monster->Hit(1, type);
            const float multiplier = monster->LastDamageMultiplier();
            // The two comparisons add up to an index: 0 below a multiplier of 1, 1 at exactly 1,
            // and 2 above. An elite hit at 1.5 gives 1 + 1 = 2, hence size 74.
            EXPECT_EQ(LabelIn("Damage").style.size, sizes[(multiplier >= 1) + (multiplier > 1)])
                << multiplier;
            // Lets the last number vanish, so that the next lookup of "Damage" finds the new one.
            arena.Play(0.7);
        }
    }
}

TEST_F(FloatingTexts, ListAKillsGainsOverTheChefAndWaitOutAPause) {
    SpawnStill({.gains = {{StatType::Damage, 0.5}, {StatType::Health, 3}}})->Hit(1000, DamageType::Slash);
    arena.Play(0.5);
    GamePause::Hold(arena.Root());
    // Far longer than the gains would stay in a running game. They must still be there, so their
    // life is counted in game time, unlike the death countdown.
    arena.Play(3);
    // Health comes before damage although the definition names damage first: the order is that of
    // the stats, not of the list.
    EXPECT_THAT(TestUi::Texts(TestUi::Named("Gains")), ElementsAre("+3", "+0,5"));
    EXPECT_NEAR(TestUi::CenterOf(TestUi::Named("Gains")).x, SmallScreen.x / 2.0f, 21);

    EXPECT_EQ(FloatingText::Describe(StatBlock::Of({{StatType::Armor, 1.5}, {StatType::Health, 2000}})),
              "+2K PV\n+1,5 armure");
}

TEST_F(FloatingTexts, AnAlertFollowsItsMonsterAndOutlivesBothItAndTheCamera) {
    const Handle<EnemyBrain> monster = SpawnStill();
    EnemyBrain::AnyAlerted().Raise(*monster);
    const auto alertX = [] { return TestUi::CenterOf(TestUi::Named("Alert")).x; };
    const float before = alertX();

    monster->Object().SetPosition({-2, 0, 7});
    // Worked out before the monster is destroyed, because its height is read from it.
    const float expected = Camera::Main()->WorldToScreen({-2, monster->Height() + 0.4f, 7}).x;
    monster->Object().Destroy();
    arena.Step(5);
    // Makes sure that the move is wide enough on screen for the next check to fail if the alert
    // had stayed behind.
    EXPECT_LT(expected, before - 50);
    EXPECT_NEAR(alertX(), expected, 1);

    // With no camera left to place it, the alert must still run out.
    Camera::Main()->Object().Destroy();
    arena.Play(0.7);
    EXPECT_FALSE(TestUi::IsShown("Alert"));
}

}  // namespace
}  // namespace pelmora
