/*
 * Changes the settings through their controls and checks that they act, are written when the
 * screen closes and come back in a new game. The restart is played by building a Launch twice on
 * one temporary folder. The other tests use the plain arena, for the defaults and for the button
 * that frees a stuck chef.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/canvas/controls/ui_slider.h"
#include "engine/platform/application.h"
#include "game/atmosphere/quality/quality_presets.h"
#include "game/play/audio/game_audio.h"
#include "game/ui/screens/settings_screen.h"
#include "game/ui/toolkit/game_pause.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

using TestUi::Named;
using TestUi::ShowsText;

/// A game with sound, on the files of one folder.
struct Launch : Arena {
    explicit Launch(const TemporaryFolder& folder)
        : Arena({.engine = {.folders = UserFolders::Under(folder.Path())}}) {
        // The sound object is in place before the interface is added, and one step runs before a
        // test touches anything.
        SceneObject::Create("Audio").Add<GameAudio>(std::make_shared<AudioLibrary>());
        AddInterface();
        Step();
    }
};

void TapAndWait(TestEngine& engine, std::string_view path) {
    TestUi::Tap(engine, Named(path));
    engine.Play(MenuScreen::PopInSeconds + 0.05);
}

float ValueOf(std::string_view slider) {
    return Named(slider).Get<UiSlider>()->Value();
}

TEST(SettingsScreen, VolumesMuteAndQualityAreStoredOnClosingAndFoundAfterARestart) {
    // Declared outside the inner block, so the files outlive the first game. The block ends that
    // game before the second one reads them.
    const TemporaryFolder folder;
    {
        Launch arena(folder);
        TapAndWait(arena, "SettingsButton");
        // Much further than the rail is long: the value must stop at 0.
        TestUi::Drag(arena, Named("MusiqueSlider/Handle"), {-1000, 0});
        // A tap on the rail lands in its middle and sets the value to about a half. The two taps
        // on Quality move two presets on.
        for (const char* control : {"EffetsSlider/Rail", "Mute", "Quality", "Quality"})
            TapAndWait(arena, control);
        EXPECT_EQ(QualityPresets::Current(), QualityPreset::Aggressive);
        TapAndWait(arena, "SettingsScreen/Close");
        EXPECT_THAT(ReadFile(Application::Files(), folder.PathOf("config/settings.json")),
                    testing::HasSubstr("audio.muted"));
    }
    Launch arena(folder);
    TapAndWait(arena, "SettingsButton");
    EXPECT_EQ(ValueOf("MusiqueSlider"), 0);
    EXPECT_NEAR(ValueOf("EffetsSlider"), 0.5f, 0.01f);
    EXPECT_TRUE(ShowsText("Son coupé"));
    EXPECT_TRUE(ShowsText("Qualité : Moyenne"));

    // The presets go round: after Moyenne comes Économie, and the next tap starts over at Auto.
    for (const char* label : {"Qualité : Économie", "Qualité : Auto"}) {
        TapAndWait(arena, "Quality");
        EXPECT_TRUE(ShowsText(label));
    }
}

TEST(SettingsScreen, WorksOnDefaultsWithoutSoundOrTheme) {
    UiArena arena({.theme = nullptr});
    TapAndWait(arena, "SettingsButton");
    EXPECT_FLOAT_EQ(ValueOf("MusiqueSlider"), 0.7f);
    TapAndWait(arena, "Mute");
    EXPECT_TRUE(ShowsText("Son coupé"));
}

TEST(SettingsScreen, PutsAStuckChefBackAndResumesTheGame) {
    UiArena arena;
    // 13 units from the centre, since 12² + 5² = 13², so the return to it cannot be missed.
    arena.Chef().Teleport({12, 0, 5}, {});
    TapAndWait(arena, "SettingsButton");
    EXPECT_TRUE(GamePause::Paused());

    // A single tap moves the chef, closes the screen and releases its pause.
    TapAndWait(arena, "Unstuck");
    EXPECT_LT(GroundDistance(arena.Chef().Position(), Vec3(0)), 0.01f);
    EXPECT_FALSE(arena.Part<SettingsScreen>().IsOpen());
    EXPECT_FALSE(GamePause::Paused());
}

}  // namespace
}  // namespace pelmora
