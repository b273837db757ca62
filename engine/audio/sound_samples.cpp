/*
 * Converts sounds between floats and the 16-bit values that clips hold, scaling by `Full` both
 * ways.
 */
#include "engine/audio/sound_samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pelmora {

namespace {

std::int16_t Held(float value) {
    // Rounds to nearest, halves away from zero: 0.5 gives 16383.5 and so 16384. The lowest result
    // is -32767, not -32768, so both signs scale alike.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * HeldSamples::Full));
}

}  // namespace

HeldSamples HeldSamples::Of(const SoundSamples& samples) {
    HeldSamples held{.channels = samples.channels, .rate = samples.rate};
    held.values.resize(samples.values.size());
    std::ranges::transform(samples.values, held.values.begin(), Held);
    return held;
}

HeldSamples HeldSamples::Stereo(std::vector<float> left, std::vector<float> right, int rate) {
    if (left.size() != right.size())
        throw std::invalid_argument("The two sides of a sound differ in length.");
    std::vector<std::int16_t> heldRight(right.size());
    std::ranges::transform(right, heldRight.begin(), Held);
    // Swapping with an empty vector frees the memory, which `clear` would not, before the
    // interleaved values are allocated.
    std::vector<float>().swap(right);
    HeldSamples held{.channels = 2, .rate = rate};
    held.values.resize(2 * left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        held.values[2 * i] = Held(left[i]);
        held.values[2 * i + 1] = heldRight[i];
    }
    return held;
}

std::vector<float> HeldSamples::Floats() const {
    std::vector<float> floats(values.size());
    std::ranges::transform(values, floats.begin(), [](std::int16_t value) { return value / Full; });
    return floats;
}

}  // namespace pelmora
