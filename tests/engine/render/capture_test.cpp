/*
 * Tests saving and reading pictures of the screen and of a camera's target. A camera that sees
 * nothing but its red background makes the expected picture a plain bitmap, so pixels can be
 * compared exactly. Saving reports failure through the engine's problems and the exit status.
 */
#include "engine/render/capture.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/image/png.h"
#include "engine/platform/application_state.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "tests/base/support/temporary_folder.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

const EngineConfig SmallScreen{.output = Output::Offscreen, .screenSize = Int2(9, 16), .fixedStep = true};
constexpr Color32 Red{255, 0, 0};

Camera& AddRedCamera() {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.isMain = true;
    camera.background = Red.ToColor();
    return camera;
}

TEST(Capture, TheScreenIsSavedAtItsScaleBeforeTheEngineIsGoneAndFailuresAreLogged) {
    TemporaryFolder folder;
    {
        TestEngine engine(SmallScreen);
        AddRedCamera();
        Capture::SaveScreen(folder.PathOf("absent/a.png"));
        Capture::SaveScreen(folder.PathOf("a.png"), 2);
        // Taken while the engine still lives; the good path must add no problem of its own.
        EXPECT_THAT(engine.TakeProblems(), testing::ElementsAre(testing::HasSubstr("absent/a.png")));
    }
    // Read after the engine is gone, so the file must be complete by then. Scale 2 turns 9 by 16
    // into 18 by 32.
    EXPECT_EQ(Png::Decode(ReadFile(FileSystem::Real(), folder.PathOf("a.png"))), Bitmap({18, 32}, Red));
}

TEST(Capture, APictureThatCouldNotBeWrittenFailsTheRun) {
    const TemporaryFolder folder;
    // The status doubles as the number of problems expected: none for the written file, one for
    // the missing folder.
    for (const auto& [file, status] : {std::pair{"a.png", 0}, {"absent/a.png", 1}}) {
        TestEngine engine(SmallScreen);
        Capture::SaveScreen(folder.PathOf(file));
        // Comes before the status is read, since a picture still under way has to be settled on
        // quitting.
        ApplicationState::Get().NotifyQuitting();
        EXPECT_EQ(ApplicationState::Get().exitStatus, status) << file;
        EXPECT_EQ(std::ssize(engine.TakeProblems()), status) << file;
    }
}

TEST(Capture, ARedirectedCameraDrawsToItsTargetAndNotToTheScreen) {
    TestEngine engine(SmallScreen);
    Camera& camera = AddRedCamera();
    camera.target = Texture::CreateTarget("Photo", {5, 3});
    // Nothing draws to the screen, so it stays a blank bitmap.
    EXPECT_EQ(Capture::WholeScreen(), Bitmap({9, 16}));
    EXPECT_EQ(Capture::Read(*camera.target), Bitmap({5, 3}, Red));
}

TEST(Capture, InBatchModeItSaysWhyItCannot) {
    TestEngine engine;
    Capture::SaveScreen("unwritten.png");
    EXPECT_THAT(engine.TakeProblems(), testing::ElementsAre(testing::HasSubstr("graphics device")));
}

}  // namespace
}  // namespace pelmora
