/*
 * Checks how a graphics preset is chosen and later lowered. DeviceTierRules turns hardware figures
 * and a chip name into a score and the score into a preset, which the player's own choice
 * overrides. AdaptiveRules judges windows of frame times and steps the preset down when they stay
 * slow.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/adaptive_rules.h"
#include "core/settings/device_tier_rules.h"

namespace pelmora {

TEST(DeviceTierRules, ChipsScoreByFamilyAndModelNumber) {
    // The number is read after the family name, so the 3.2 in front of "Adreno (TM) 800" is
    // ignored. One too large for an int scores like a missing one. Unknown chips are neutral at 0,
    // and 640 against 639 marks a boundary.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"llvmpipe (LLVM 15)", 0},
        {"NVIDIA GeForce", 3},
        {"Mali-G715-Immortalis", 3},
        {"Samsung Xclipse 920", 2},
        {"PowerVR Rogue GE8320", -1},
        {"ES 3.2 Adreno (TM) 800", 3},
        {"Adreno 640", 1},
        {"Adreno 639", 0},
        {"Adreno 506", -1},
        {"Adreno", -2},
        {"Adreno 99999999999", -2},
        {"Mali-T880", -2},
        {"Mali-G710 MC10", 2},
        {"Mali-G76", 1},
        {"Mali-G72", 0},
        {"Mali-G52", -1},
        {"Mali-", -1},
    };
    for (const auto& [name, points] : cases) EXPECT_EQ(DeviceTierRules::GpuPoints(name), points) << name;
}

TEST(DeviceTierRules, TheScorePicksThePresetUnlessThePlayerDoes) {
    using namespace DeviceTierRules;
    using enum QualityPreset;
    EXPECT_EQ(Choose(8192, 3000, "Adreno (TM) 740"), Full);
    EXPECT_EQ(Choose(6144, 2400, "Mali-G78"), Light);
    EXPECT_EQ(Choose(5600, 0, ""), Aggressive);
    EXPECT_EQ(Choose(3072, 2000, "Mali-G52"), Extreme);
    EXPECT_EQ(Score(2599, 1899, ""), -3);

    EXPECT_EQ(Resolve(QualityChoice::Auto, Light), Light);
    EXPECT_EQ(Resolve(QualityChoice::Medium, Full), Aggressive);
    // A value outside the handled choices acts like Auto.
    EXPECT_EQ(Resolve(static_cast<QualityChoice>(9), Light), Light);
}

TEST(AdaptiveRules, TwoSlowWindowsInARowStepDown) {
    // Decide keeps its count here between calls. The window of 42 clears it, and so does a step
    // down, which is why the fifth window does not trigger another.
    int slowWindows = 0;
    for (auto [medianMs, stepsDown] :
         {std::pair{50.f, false}, {42.f, false}, {50.f, false}, {50.f, true}, {50.f, false}, {50.f, true}}) {
        EXPECT_EQ(AdaptiveRules::Decide(medianMs, slowWindows), stepsDown);
    }
    EXPECT_EQ(AdaptiveRules::StepDown(QualityPreset::Full), QualityPreset::Light);
    EXPECT_EQ(AdaptiveRules::StepDown(QualityPreset::Extreme), QualityPreset::Extreme);
}

TEST(AdaptiveRules, AWindowHasAMedianAndMayBeUneven) {
    // An even count takes the mean of the middle two: 20 and 30 give 25. In the last two rows only
    // one frame differs, and 21 instead of 20 makes a third long frame in ten, which tips the
    // window to uneven while the median stays 16.
    const struct {
        std::vector<float> frameMs;
        float median;
        bool uneven;
    } cases[] = {
        {{}, 0, false},
        {{10, 30, 20}, 20, true},
        {{40, 10, 30, 20}, 25, true},
        {{16, 33, 16, 20, 16, 16, 33, 16, 16, 16}, 16, false},
        {{16, 33, 16, 21, 16, 16, 33, 16, 16, 16}, 16, true},
    };
    for (const auto& [frameMs, median, uneven] : cases) {
        EXPECT_EQ(AdaptiveRules::Uneven60(frameMs), uneven);
        // MedianMs reorders its argument, so it works on a copy and must not lose or change a
        // frame.
        std::vector<float> reordered = frameMs;
        EXPECT_EQ(AdaptiveRules::MedianMs(reordered), median);
        EXPECT_TRUE(std::ranges::is_permutation(reordered, frameMs));
    }
}

}  // namespace pelmora
