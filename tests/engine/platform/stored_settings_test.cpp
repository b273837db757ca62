/*
 * Checks that stored settings outlast an engine and that bad files fall back to defaults, using a
 * file system in memory that outlives the engines.
 */
#include "engine/platform/stored_settings.h"

#include <gtest/gtest.h>

#include "tests/base/support/memory_file_system.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

TEST(StoredSettings, SurviveAFailedFlushAndASecondBoot) {
    MemoryFileSystem disk;
    const EngineConfig config{.folders = UserFolders::Under("/home"), .files = &disk};
    {
        TestEngine engine(config);
        StoredSettings::SetInt("choice", -3);
        StoredSettings::SetFloat("volume", 0.1f);
        // With this flush failing, the values still have to reach the disk when the engine is
        // destroyed at the end of the block.
        disk.FailAt(0, FileFault::Io);
        EXPECT_FALSE(StoredSettings::Flush());
    }
    TestEngine engine(config);
    EXPECT_EQ(StoredSettings::GetInt("choice"), -3);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.1f);
}

TEST(StoredSettings, AnUnreadableFileMeansDefaults) {
    for (const char* text :
         {"", "[1]", R"({"a":1)", R"({"a":"x"})", R"({"a":1e300})", R"({"a":99999999999})"}) {
        MemoryFileSystem disk;
        disk.Put("/home/config/settings.json", text);
        TestEngine engine({.folders = UserFolders::Under("/home"), .files = &disk});
        EXPECT_EQ(StoredSettings::GetInt("a", 7), 7) << text;
        EXPECT_EQ(StoredSettings::GetFloat("a", 0.5f), 0.5f) << text;
    }
}

}  // namespace
}  // namespace pelmora
