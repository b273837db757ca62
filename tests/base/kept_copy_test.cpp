/*
 * Checks that `CopyIfChanged` brings a kept container in line with a source of another type, and
 * that it leaves the kept one untouched when the two already agree.
 */
#include "base/kept_copy.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(CopyIfChanged, FollowsEveryChangeOfKeyOrValue) {
    std::map<std::string, int> kept;
    // In turn: a first key, a new value, an added key, a removed key, another key at the same
    // size, and nothing.
    const std::map<std::string, int, std::less<>> steps[] = {
        {{"knife", 1}}, {{"knife", 2}}, {{"knife", 2}, {"whisk", 1}}, {{"whisk", 1}}, {{"spoon", 1}}, {}};
    for (const auto& now : steps) {
        CopyIfChanged(kept, now);
        EXPECT_TRUE(std::ranges::equal(kept, now)) << kept.size();
    }
}

TEST(CopyIfChanged, LeavesAnUnchangedCopyAsItWas) {
    // A string this long keeps its text on the heap, so rebuilding it would show as a new address.
    std::vector<std::string> kept{"a name too long to be held inside the string itself"};
    const char* const held = kept[0].data();
    const std::string same = kept[0];
    const std::string_view now[] = {same};
    CopyIfChanged(kept, now);
    EXPECT_EQ(kept[0].data(), held);

    // An absent copy must become a present, empty one, although the source has no elements.
    std::optional<std::vector<int>> absent;
    CopyIfChanged(absent, std::set<int>{});
    EXPECT_EQ(absent, std::vector<int>{});
    CopyIfChanged(absent, std::set<int>{3, 1});
    EXPECT_EQ(absent, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace pelmora
