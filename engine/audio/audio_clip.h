#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/sound_samples.h"
#include "engine/runtime/job.h"
#include "engine/scene/handle.h"

namespace pelmora {

/// A sound that sources can play. Held by `Ref`, on the main thread.
class AudioClip : public Tracked {
public:
    /// Throws `std::invalid_argument` unless the samples are mono or stereo at a positive rate.
    AudioClip(std::string name, SoundSamples samples);

    /// A clip of a known length, whose samples `make` computes in the background. It is called only once they
    /// are wanted, so never in a silent run. A source that plays the clip before then starts when they
    /// arrive.
    AudioClip(std::string name, float seconds, std::function<SoundSamples()> make);

    const std::string& Name() const { return _name; }

    /// In seconds, at pitch 1.
    float Length() const { return _seconds; }

    /// Null while they are being made, which the first call sets off. If that fails it is logged, and the
    /// clip is empty.
    const SoundSamples* Samples();

private:
    std::string _name;
    float _seconds = 0;
    std::function<SoundSamples()> _make;
    std::optional<Job<SoundSamples>> _job;
    std::optional<SoundSamples> _samples;
};

}  // namespace pelmora
