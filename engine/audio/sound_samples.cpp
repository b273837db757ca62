#include "engine/audio/sound_samples.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

HeldSamples HeldSamples::Of(const SoundSamples& samples) {
    HeldSamples held{.channels = samples.channels, .rate = samples.rate};
    held.values.resize(samples.values.size());
    std::ranges::transform(samples.values, held.values.begin(), [](float value) {
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * Full));
    });
    return held;
}

std::vector<float> HeldSamples::Floats() const {
    std::vector<float> floats(values.size());
    std::ranges::transform(values, floats.begin(), [](std::int16_t value) { return value / Full; });
    return floats;
}

}  // namespace pelmora
