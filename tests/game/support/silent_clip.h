/*
 * Makes a mono clip whose 100 samples, played at rate 100, are all zero because resize fills them
 * so.
 */
#pragma once

#include "engine/audio/audio_clip.h"

namespace pelmora {

/// One second long.
inline Ref<AudioClip> SilentClip(std::string name) {
    constexpr int Rate = 100;
    SoundSamples samples{.channels = 1, .rate = Rate};
    samples.values.resize(Rate);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

}  // namespace pelmora
