/*
 * Holds the MenuScreens of the scene to the same rules about pausing. An open screen stops time,
 * closing gives it back before the card has finished popping out, and neither a change of mind nor
 * a destroyed screen may leave the game stopped. The last test mixes openings and closings at
 * random, then closes what is left as a player would.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/ui/screens/bag/inventory_screen.h"
#include "game/ui/screens/upgrades/skill_tree_screen.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

using namespace TestUi;

constexpr double PopSeconds = 0.4;

TEST(MenuScreen, ClosesOnATapOutsideItsCardAndLetsTheGameRunAtOnce) {
    UiArena game;
    for (const Handle<MenuScreen>& screen : Scenes::FindAll<MenuScreen>()) {
        SCOPED_TRACE(screen->TypeName());
        screen->Show();
        game.Play(PopSeconds);
        const Rect card = Named("Card").Get<UiRect>()->ScreenBounds();
        Tap(game, Named("Card/Title"));
        // Lands 4 pixels inside the left edge: on a card 400 wide, 196 left of its centre. Neither
        // the title nor the margin may count as outside.
        Tap(game, card.Center() - Vec2(card.Size().x / 2 - 4, 0));
        EXPECT_EQ(Time::Scale(), 0);

        Tap(game, Vec2(5, 5));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(screen->IsOpen()) << "still popping out";
        game.Play(PopSeconds);
        EXPECT_FALSE(screen->IsOpen());
    }
}

TEST(MenuScreen, StaysOpenWhenShownWhileClosingAndReleasesThePauseWhenDestroyed) {
    UiArena game;
    InventoryScreen& bag = game.Part<InventoryScreen>();
    bag.Show();
    bag.Hide();
    // Three steps are too few for the card to finish popping out. Showing the bag again has to
    // cancel that closing, or its end would hide a bag that was just opened.
    game.Step(3);
    bag.Show();
    game.Play(PopSeconds);
    EXPECT_TRUE(bag.IsOpen());
    EXPECT_EQ(Time::Scale(), 0);

    // Destroyed while open, so no Hide comes to give the pause back.
    bag.Object().Destroy();
    game.Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(MenuScreen, NoOrderOfOpeningsAndClosingsLeavesTheGamePaused) {
    UiArena game;
    const std::vector<Handle<MenuScreen>> screens = Scenes::FindAll<MenuScreen>();
    const Handle<SkillTreeScreen> tree = game.Part<SkillTreeScreen>();
    ASSERT_EQ(screens.size(), 5u);

    // A fixed seed replays the same moves on each run, so a failing round can be found again by
    // its number.
    std::minstd_rand chance(7);
    for (int round = 0; round < 40; ++round) {
        for (int move = 0; move < 12; ++move) {
            MenuScreen& screen = *screens[chance() % screens.size()];
            // The tree has cases of its own because it opens over the bag. A random screen is
            // hidden in two cases of six and shown in two.
            switch (chance() % 6) {
                case 0: tree->Show(); break;
                case 1: tree->Hide(); break;
                case 2:
                case 3: screen.Hide(); break;
                default: screen.Show();
            }
            // Between 0 and 11 steps, so that many moves fall in the middle of an animation or in
            // the same frame as the last one.
            game.Step(static_cast<int>(chance() % 12));
        }
        game.Play(PopSeconds);

        // Whatever the player still sees, he closes by its cross, from the top down.
        for (const std::string name :
             {"SkillTree", "SettingsScreen", "PassScreen", "ShopScreen", "StatsScreen", "InventoryScreen"}) {
            if (!IsShown(name)) continue;
            EXPECT_TRUE(name == "SkillTree" || Time::Scale() == 0) << name << " in round " << round;
            Tap(game, Named(name + "/Close"));
            game.Play(PopSeconds);
            // Stops the test here, since a screen that stays up would cover the ones below and
            // make later taps miss.
            ASSERT_FALSE(IsShown(name)) << name << " in round " << round;
        }
        ASSERT_EQ(Time::Scale(), 1) << "round " << round;
    }
}

}  // namespace
}  // namespace pelmora
