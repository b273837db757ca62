#include "content/world/ambiences.h"

#include <gtest/gtest.h>

#include "engine/render/post/post_profile.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

TEST(Ambiences, EveryZoneListsItsWeatherAndUndoesWhatALightPresetTrims) {
    TestEngine engine;
    for (const ZoneId zone : AllZones) {
        SCOPED_TRACE(NameOf(zone));
        const Ref<const ZoneAmbience> ambience = AmbienceOf(zone);
        EXPECT_EQ(ambience->zone, zone);
        EXPECT_FALSE(ambience->ambientBehaviours.empty());
        const Bloom& bloom = *ambience->postFx->Find<Bloom>();
        EXPECT_TRUE(bloom.downscale.overridden && bloom.maxIterations.overridden &&
                    bloom.highQualityFiltering.overridden);
    }
}

}  // namespace
}  // namespace pelmora
