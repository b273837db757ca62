/*
 * Compares two ways to whole-number sound samples, from separate sides and from interleaved
 * floats, which must round and clip alike.
 */
#include "engine/audio/sound_samples.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(HeldSamples, FromTwoSidesAreWhatTheInterleavedFloatsWouldHold) {
    // Rounding either way, both ends, and what lies past them.
    const std::vector<float> left = {0, 0.5f / HeldSamples::Full, -0.5f / HeldSamples::Full, 0.25f, 1, 1.5f};
    const std::vector<float> right = {-1, -2, 1e-6f, -0.75f, 0.999f, 0.1f};
    SoundSamples interleaved{.channels = 2, .rate = 22050};
    for (std::size_t i = 0; i < left.size(); ++i)
        interleaved.values.insert(interleaved.values.end(), {left[i], right[i]});

    const HeldSamples held = HeldSamples::Stereo(left, right, 22050);
    const HeldSamples expected = HeldSamples::Of(interleaved);
    EXPECT_EQ(held.values, expected.values);
    EXPECT_EQ(held.channels, 2);
    EXPECT_EQ(held.rate, 22050);
    // Left value i is held at 2 * i and right value i at 2 * i + 1. Index 1 is therefore the -1,
    // which becomes -32767 and not -32768, and index 10 is the 1.5, clipped.
    EXPECT_EQ(held.values[1], -32767);
    EXPECT_EQ(held.values[10], 32767);

    // Six values on one side and two on the other are refused.
    EXPECT_THROW(HeldSamples::Stereo(left, {right.begin(), right.begin() + 2}, 22050), std::invalid_argument);
}

}  // namespace
}  // namespace pelmora
