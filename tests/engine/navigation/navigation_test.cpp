#include "engine/navigation/navigation.h"

#include "tests/engine/support/near.h"
#include "tests/engine/support/obstacles.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

TEST(NavigationData, ServesWhereItIsAddedUntilItIsRemoved) {
    TestEngine engine;
    const Bounds bounds = Bounds::Around({0, 8, 0}, {22, 60, 22});
    const std::vector sources{NavigationSource::Of(AddGround({}, 20)),
                              NavigationSource::Of(AddBlock({0, 3, 0}, {1, 6, 8}))};
    const auto instance = Navigation::Add(Navigation::Build({}, sources, bounds).Take(), {64, 0, 0});
    Navigation::Add(Navigation::Build({}, {}, bounds).Take());
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 5}, 6));
    EXPECT_TRUE(IsNear(Navigation::NearestPoint({69, 1, 5}, 2).value(), {69, 0, 5}));
    EXPECT_FALSE(Navigation::NearestPoint({64.2f, 0, 0}, 0.6f));
    EXPECT_TRUE(IsNear(Navigation::NearestPoint({64.4f, 0, 0}, 2).value(), {65.2f, 0, 0}, 0.4f));
    Navigation::Remove(instance);
    EXPECT_FALSE(Navigation::NearestPoint({69, 1, 5}, 2));
}

}  // namespace
}  // namespace pelmora
