/*
 * Checks how bloom settings combine, first by blending two effects directly, then by resolving
 * several volumes in a running engine.
 */
#include "engine/render/post/post_volume.h"

#include <gtest/gtest.h>

#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

PostVolume& AddVolume(float priority, const Bloom& bloom) {
    auto& volume = SceneObject::Create("Volume").Add<PostVolume>();
    volume.priority = priority;
    volume.profile = PostProfile::Create("Look", bloom);
    return volume;
}

float BloomIntensity() {
    return std::get<Bloom>(PostVolume::Resolve()).intensity.value;
}

TEST(PostEffects, ABlendMovesAndMarksOnlyWhatTheSourceOverrides) {
    const Bloom source{.intensity = 3, .tint = Colors::Black, .maxIterations = 4};
    Bloom bloom{.intensity = 1, .threshold = 9};

    // Intensity goes a quarter of the way, 1 + (3 - 1) * 0.25 = 1.5, while threshold stays at 9
    // because the source does not set it.
    BlendEffect(bloom, source, 0.25f);
    EXPECT_FLOAT_EQ(bloom.intensity.value, 1.5f);
    EXPECT_EQ(bloom.tint.value, Color::Grey(0.75f));
    EXPECT_TRUE(bloom.tint.overridden);
    EXPECT_EQ(bloom.threshold.value, 9);
    EXPECT_FALSE(bloom.scatter.overridden);

    BlendEffect(bloom, source, 1);
    EXPECT_EQ(bloom.intensity.value, 3);
    EXPECT_EQ(bloom.maxIterations.value, 4);

    OverrideAll(bloom);
    EXPECT_TRUE(bloom.scatter.overridden);
}

TEST(PostVolume, VolumesApplyByPriorityAndWeightWhileTheyRun) {
    TestEngine engine;
    PostVolume& high = AddVolume(10, {.intensity = 3});
    // Added last but with the lower priority, so the order of creation cannot explain the 3.
    PostVolume& low = AddVolume(0, {.intensity = 1});
    EXPECT_EQ(BloomIntensity(), 3);

    // At half weight the result is 1 + (3 - 1) * 0.5 = 2.
    high.weight = 0.5f;
    EXPECT_EQ(BloomIntensity(), 2);

    high.profile->Find<Bloom>()->active = false;
    EXPECT_EQ(BloomIntensity(), 1);

    // A volume without a profile must count for nothing; with the other disabled, the default of 0
    // remains.
    high.profile = nullptr;
    low.SetEnabled(false);
    EXPECT_EQ(BloomIntensity(), 0);
}

}  // namespace
}  // namespace pelmora
