/*
 * Starts an offscreen engine and checks, through Linux's per-thread entries under /proc, that
 * Mesa's software rasteriser has added no drawing threads to the process.
 */
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

/// The names of this process's threads that the software rasteriser started.
std::vector<std::string> RasteriserThreads() {
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        try {
            const std::string name = ReadFile(FileSystem::Real(), (task.path() / "comm").string());
            // The text in comm ends with a newline, so a prefix is compared rather than the whole
            // name.
            if (name.starts_with("llvmpipe")) names.push_back(name);
        } catch (const FileError&) {
            // A thread that ended meanwhile.
        }
    }
    return names;
}

TEST(Display, OffscreenTheDrawingStaysOnTheGamesThread) {
    if (const char* asked = std::getenv("LP_NUM_THREADS"); asked && std::string_view(asked) != "0")
        GTEST_SKIP() << "the caller asked for drawing threads";
    // The engine must still be alive when the threads are listed, as ending it could end them too.
    TestEngine engine({.output = Output::Offscreen, .screenSize = Int2(9, 16), .fixedStep = true});
    EXPECT_THAT(RasteriserThreads(), testing::IsEmpty());
}

}  // namespace
}  // namespace pelmora
