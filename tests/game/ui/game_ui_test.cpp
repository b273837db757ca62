/*
 * Checks the interface as a whole: how the canvas scales with the screen, how it yields to a
 * notch, and how a new player gets from the title into play. Most tests run a full UiArena, while
 * the notch test builds a bare canvas to know exactly what hangs from it.
 */
#include <gmock/gmock.h>

#include "engine/canvas/ui_group.h"
#include "engine/platform/screen.h"
#include "game/ui/hud/hud.h"
#include "game/ui/safe_area_inset.h"
#include "game/ui/toolkit/game_pause.h"
#include "game/ui/toolkit/ui_factory.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

TEST(GameUi, KeepsTheWholeReferenceScreenInViewAsTheScreenChanges) {
    UiArena arena;
    // The scale is the smaller of width / 1080 and height / 1920. For 1280 by 960 that is 0.5,
    // which gives 2560 by 1920.
    const std::pair<Int2, Vec2> cases[] = {{{1080, 2400}, {1080, 2400}},
                                           {{1200, 1920}, {1200, 1920}},
                                           {{540, 960}, {1080, 1920}},
                                           {{1280, 960}, {2560, 1920}}};
    for (const auto& [screen, canvas] : cases) {
        Screen::Resize(screen);
        arena.Step();
        EXPECT_NEAR(Distance(arena.Root().Size(), canvas), 0, 0.01) << screen.x << 'x' << screen.y;
    }
}

TEST(GameUi, MovesOnlyWhatHangsFromTheTopBelowANotchAndBack) {
    TestEngine engine({.screenSize = Int2(1350, 2400)});
    UiRect& root = TestUi::CreateCanvas();
    UiRect& bar = UiFactory::Box(root, "Bar", {.anchor = Anchor::Top, .position = {10, -50}});
    UiRect& cover = UiFactory::Rect(root, "Cover");
    UiRect& gone = UiFactory::Box(root, "Gone", {.anchor = Anchor::TopLeft});
    root.Add<SafeAreaInset>();
    engine.Step();
    // Destroyed after the inset has already run once, so the later steps must cope with a child
    // that is gone.
    gone.Object().Destroy();

    // The scale is 2400 / 1920 = 1.25, so a notch of 90 pixels takes 72 units, and -50 becomes
    // -122.
    for (const auto& [notch, y] : {std::pair{90, -122}, {45, -86}, {0, -50}}) {
        Screen::SetSafeArea({{0, 30}, {1350, 2400 - notch}});
        engine.Step();
        EXPECT_NEAR(Distance(bar.anchoredPosition, Vec2(10, y)), 0, 0.01) << notch;
        EXPECT_EQ(cover.anchoredPosition, Vec2(0));
    }
}

TEST(GameUi, TakesANewPlayerFromTheTitleToHisFirstSteps) {
    UiArena arena({.screen = {540, 960}, .draws = true, .titleSeen = false});
    const auto walkRight = [&] {
        TestUi::Press(arena, {270, 450});
        TestUi::MoveTo(arena, {370, 450});
        arena.Play(0.5);
        TestUi::Release(arena, {370, 450});
        return arena.Chef().Position().x;
    };
    const auto stickAlpha = [] {
        const UiGroup* group = TestUi::Named("StickBase").Find<UiGroup>();
        // Without a UiGroup nothing fades the stick, which counts as fully visible.
        return group ? group->alpha : 1;
    };
    // The title holds the pause, so half a second of pushing right moves nobody.
    EXPECT_EQ(walkRight(), 0);
    EXPECT_EQ(stickAlpha(), 0);

    arena.Tap("TitleScreen/SettingsButton");
    arena.Play(0.4);
    arena.Tap("Close");
    arena.Play(0.4);
    // Title and settings hold the pause separately; closing one must not let go for the other.
    EXPECT_TRUE(GamePause::Paused()) << "the title holds on after the settings have let go";
    EXPECT_EQ(arena.Part<Hud>().LastBannerTitle(), "");

    arena.Tap("Play");
    arena.Play(0.4);
    EXPECT_NE(arena.Part<Hud>().LastBannerTitle(), "");
    EXPECT_EQ(stickAlpha(), 1);
    EXPECT_GT(walkRight(), 1);
}

TEST(GameUi, BuildsAndPlaysWithoutATheme) {
    UiArena arena({.theme = nullptr});
    arena.Spawn({.maxHealth = 1, .gains = {{StatType::Health, 2}}}, {0, 0, 1});
    // The chef has to eat the monster by himself before the row of gains appears.
    ASSERT_TRUE(arena.PlayUntil([] { return TestUi::IsShown("Gains/Row"); }));
    arena.Chef().ReceiveHit(1e6f);
    arena.Play(1);
    EXPECT_TRUE(TestUi::ShowsText("Dévoré !"));
}

}  // namespace
}  // namespace pelmora
