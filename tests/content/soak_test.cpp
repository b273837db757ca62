#include <iostream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/program.h"
#include "core/save/save_service.h"
#include "engine/platform/application.h"
#include "game/play/session/game_session.h"
#include "game/world/world_manager.h"
#include "tests/base/support/environment_setting.h"
#include "tests/content/support/soak_player.h"

namespace pelmora {
namespace {

struct SoakCase {
    std::string name;
    std::vector<std::string> arguments;
    std::uint64_t seed;
    Output output = Output::None;
};

void PrintTo(const SoakCase& run, std::ostream* out) {
    *out << run.name;
}

/// The whole game, on a new save: with the zones as a new player finds them; with every frontier open, so
/// that the walks stream the islands in and out; and drawn, which also shows the title screen.
///
/// The suite plays a short stretch, shared between the cases. A longer one, for instance under the
/// sanitizers:
///
///     PELMORA_SOAK_FRAMES=200000 PELMORA_SOAK_SEED=7 ctest --preset sanitize -R Soak -V
class Soak : public testing::TestWithParam<SoakCase> {};

TEST_P(Soak, ARestlessPlayerBreaksNothing) {
    const SoakCase& run = GetParam();
    const auto seed = static_cast<std::uint64_t>(EnvironmentSetting("PELMORA_SOAK_SEED", 0)) + run.seed;
    const int frames = static_cast<int>(EnvironmentSetting("PELMORA_SOAK_FRAMES", 3000) / 3);

    const TemporaryFolder folder;
    TestEngine game({.output = run.output,
                     .screenSize = Int2(270, 480),
                     .arguments = run.arguments,
                     .folders = UserFolders::Under(folder.Path()),
                     .device = DeviceInfo()});
    game.Time().frameSeconds = 1.0 / 30;
    game.Start(GameProgram());
    ASSERT_TRUE(game.PlayUntil([] { return WorldManager::Instance() && WorldManager::Instance()->Ready(); }));

    SoakPlayer player(game, seed);
    player.Play(frames);
    std::string tally;
    for (const auto& [action, count] : player.Tally()) tally += fmt::format(" {} {}", action, count);
    RecordProperty("actions", tally);
    std::string seen;
    for (const auto& [what, count] : player.Seen()) seen += fmt::format(" {} {},", what, count);
    std::cout << "Seed " << seed << ", " << player.Frames() << " frames:" << tally << "\nSeen:" << seen
              << "\n";
    if (player.Failed()) return;

    // Sent to the background at the end, the game saves, and the save reads back.
    Application::SetPaused(true);
    game.Step();
    const std::string path = GameSession::SavePath();
    EXPECT_TRUE(
        SaveService(path, [](const std::string& warning) { ADD_FAILURE() << warning; }).TryRead(path));
}

INSTANTIATE_TEST_SUITE_P(World, Soak,
                         testing::Values(SoakCase{"AsFound", {}, 1},
                                         SoakCase{"AllOpen", {"-world-unlock"}, 2},
                                         SoakCase{"Drawn", {"-world-unlock"}, 3, Output::Offscreen}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace pelmora
