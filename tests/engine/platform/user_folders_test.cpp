/*
 * Checks how the user's folders follow from the environment, which the test changes for the whole
 * process.
 */
#include "engine/platform/user_folders.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(UserFolders, FollowTheXdgVariablesThatHoldAnAbsolutePath) {
    // The accent here and the space below must come through unchanged.
    setenv("HOME", "/home/zoé", 1);
    setenv("XDG_DATA_HOME", "/disk/my data", 1);
    setenv("XDG_CONFIG_HOME", "/disk/config", 1);
    setenv("XDG_CACHE_HOME", "/disk/cache", 1);
    const UserFolders chosen = UserFolders::FromEnvironment("game");
    EXPECT_EQ(chosen.data, "/disk/my data/game");
    EXPECT_EQ(chosen.config, "/disk/config/game");
    EXPECT_EQ(chosen.cache, "/disk/cache/game");

    // Relative, empty and unset are three ways to be unusable, and each falls back to the usual
    // folder under HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("XDG_CONFIG_HOME", "", 1);
    unsetenv("XDG_CACHE_HOME");
    const UserFolders usual = UserFolders::FromEnvironment("game");
    EXPECT_EQ(usual.data, "/home/zoé/.local/share/game");
    EXPECT_EQ(usual.config, "/home/zoé/.config/game");
    EXPECT_EQ(usual.cache, "/home/zoé/.cache/game");
}

}  // namespace
}  // namespace pelmora
