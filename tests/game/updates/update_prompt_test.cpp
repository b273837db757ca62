/*
 * Shows the update prompt inside a whole interface and checks its texts, its action and the bounds
 * of its bar.
 */
#include <gtest/gtest.h>

#include "game/ui/toolkit/game_pause.h"
#include "game/updates/update_checker.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

TEST(UpdatePrompt, CoversTheInterfaceAndRunsOnlyTheLatestAction) {
    UiArena arena;
    UpdatePrompt& prompt = arena.Part<UpdateChecker>().Prompt();
    EXPECT_FALSE(TestUi::IsShown("UpdatePrompt"));

    std::string ran;
    prompt.Show({.VersionName = "0.8", .Notes = "Ancien."}, [&] { ran += "first"; });
    prompt.Show({.VersionName = "0.9"}, [&] { ran += "second"; });
    // The second Show() replaces the notes too: with none given, a stock sentence stands in.
    EXPECT_TRUE(TestUi::ShowsText("Améliorations et corrections."));
    arena.Photograph("update-offer");

    // The prompt lies over the settings button and must swallow this tap.
    arena.Tap("SettingsButton");
    arena.Tap("UpdatePrompt/Update");
    EXPECT_EQ(ran, "second");

    arena.Tap("UpdatePrompt/Later");
    EXPECT_FALSE(GamePause::Paused()) << "one hold, and the settings did not open below";
}

TEST(UpdatePrompt, KeepsItsBarInsideTheTrackWithoutATheme) {
    UiArena arena({.theme = nullptr});
    UpdatePrompt& prompt = arena.Part<UpdateChecker>().Prompt();
    prompt.Show({.VersionName = "0.9"}, [] {});
    // Ratios are clamped to between 0 and 1. As 0.4 comes last, the photograph shows a partly
    // filled bar.
    for (const auto& [ratio, fill] : {std::pair{-1.0f, 0.0f}, {2.0f, 1.0f}, {0.4f, 0.4f}}) {
        prompt.SetProgress(ratio);
        EXPECT_EQ(TestUi::Named("UpdatePrompt/Progress/Bar").Get<UiRect>()->anchorMax, Vec2(fill, 1));
    }
    arena.Photograph("update-progress");
}

}  // namespace
}  // namespace pelmora
