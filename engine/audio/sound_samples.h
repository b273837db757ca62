#pragma once

#include <vector>

namespace pelmora {

/// A sound as plain data, which any thread may make.
struct SoundSamples {
    std::vector<float> values;  ///< -1..1; in stereo, left and right take turns.
    int channels = 1;           ///< 1 or 2.
    int rate = 44100;           ///< Frames a second.

    std::size_t FrameCount() const { return values.size() / static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(FrameCount()) / rate; }
};

}  // namespace pelmora
