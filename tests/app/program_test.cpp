/*
 * Checks how the program starts, reports trouble and ends. Most tests run the real executable
 * through a shell and compare its exit status and streams. The last calls Launch inside the test
 * process, with a scene whose one component records events in a global list, so the order of
 * quitting and destruction can be read afterwards.
 */
#include <csignal>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/files.h"
#include "engine/launch/launch.h"
#include "engine/platform/application.h"
#include "tests/app/support/program_process.h"
#include "tests/base/support/temporary_folder.h"

namespace pelmora {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

// Each call gets a new home and an environment holding only HOME and `variables`. The streams are
// read before the folder object is destroyed on return.
Outcome RunPelmora(std::string_view switches, std::string_view variables = "") {
    const TemporaryFolder home;
    const std::string command = fmt::format("cd '{0}' && env -i HOME='{0}' {3} '{1}' {2} >out 2>errors",
                                            home.Path(), ProgramPath(), switches, variables);
    const int result = std::system(command.c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, ReadFile(FileSystem::Real(), home.PathOf("out")),
            ReadFile(FileSystem::Real(), home.PathOf("errors"))};
}

TEST(Program, RunsInBatchModeAndQuitsQuietly) {
    const Outcome run = RunPelmora("-no-render -fixed-step -quit-after 5");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
}

TEST(Program, ABadValueIsOneLineAndStatusTwo) {
    for (const std::string bad : {"-screen 0x0", "-screen 540", "-screen", "-seed x", "-quit-after -1"}) {
        // The bad switch comes last, so that a bare "-screen" has no value after it.
        const Outcome run = RunPelmora("-no-render -quit-after 0 " + bad);
        EXPECT_EQ(run.status, 2) << bad;
        // "-screen 540" must give "-screen needs"; without a space, find returns npos and substr
        // keeps the whole word.
        EXPECT_THAT(run.errors, HasSubstr(bad.substr(0, bad.find(' ')) + " needs"));
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << bad;
    }
}

TEST(Program, WithNoDisplayOrNoGraphicsItSaysWhatToTryInOneLine) {
    const std::pair<Outcome, std::string> runs[] = {
        {RunPelmora("-quit-after 0"), "no display"},
        {RunPelmora("-headless -quit-after 0", "__EGL_VENDOR_LIBRARY_FILENAMES=/absent"), "OpenGL ES 3"},
    };
    for (const auto& [run, lack] : runs) {
        EXPECT_EQ(run.status, 1) << lack;
        EXPECT_THAT(run.errors, testing::AllOf(HasSubstr(lack), HasSubstr("-no-render")));
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    }
}

TEST(Program, PrintsItsHelpAndVersion) {
    EXPECT_THAT(RunPelmora("-help").out, HasSubstr("-quit-after S"));
    EXPECT_THAT(RunPelmora("-version").out, HasSubstr("Tavo Pelmora 0."));
}

// Globals, because the endings and the scene builder are plain functions that can capture nothing.
std::vector<std::string> story;
void (*endTheRun)();

struct Witness : Component {
    void Start() override {
        // Assigning, not appending, clears what the previous ending recorded.
        story = Application::Arguments();
        Listen(Application::Quitting(), [] { story.push_back("quit"); });
        endTheRun();
    }
    void OnDestroy() override { story.push_back("destroyed"); }
};

// The co_return makes this a coroutine, as a Routine needs, though it waits for nothing.
Routine BuildWitness(Scene& scene) {
    scene.Create("Witness").Add<Witness>();
    co_return;
}

TEST(Program, EveryWayOutGivesTheQuitNoticeBeforeAnyDestruction) {
    const std::pair<void (*)(), int> endings[] = {
        {[] { std::raise(SIGTERM); }, 0},
        {[] { std::raise(SIGINT); }, 0},
        {[] { Application::Quit(3), Application::Quit(); }, 3},
    };
    const std::vector<std::string> arguments = {"-no-render", "", "-fixed-step", "a b", "-headless"};
    for (const auto& [ending, status] : endings) {
        endTheRun = ending;
        EXPECT_EQ(Launch(
                      {},
                      [] {
                          return Program{.scenes = {{"Only", BuildWitness}}};
                      },
                      arguments),
                  status);
        // The program's own switches are taken out; the empty argument and "a b" come through
        // whole and in order.
        EXPECT_THAT(story, testing::ElementsAre("", "a b", "quit", "destroyed"));
    }
}

}  // namespace
}  // namespace pelmora
