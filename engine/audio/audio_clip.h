#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/sound_samples.h"
#include "engine/runtime/job.h"
#include "engine/scene/handle.h"

namespace pelmora {

/// A sound that sources can play, held in 16 bits. Held by `Ref`, on the main thread.
class AudioClip : public Tracked {
public:
    /// Throws `std::invalid_argument` unless the samples are mono or stereo at a positive rate.
    AudioClip(std::string name, const SoundSamples& samples);

    /// A clip of a known length, whose samples `make` computes in the background. It is called only once they
    /// are wanted, so never in a silent run. A source that plays the clip before then starts when they
    /// arrive. Such a clip gives its own copy up once the sound card has one, and can let both go.
    AudioClip(std::string name, float seconds, std::function<SoundSamples()> make);
    /// The same for samples made in 16 bits, which then never need the room of floats.
    AudioClip(std::string name, float seconds, std::function<HeldSamples()> make);

    const std::string& Name() const { return _name; }

    /// In seconds, at pitch 1.
    float Length() const { return _seconds; }

    /// Null while they are being made, which the first call sets off, again after they were let go. If that
    /// fails it is logged, and the clip is empty.
    const HeldSamples* Samples();

    /// True while samples are being made.
    bool IsBeingMade() const { return _job.has_value(); }

    /// What the clip holds itself, in bytes.
    std::size_t HeldBytes() const { return _samples ? _samples->Bytes() : 0; }

    /// For a clip made in the background: lets its samples go, its sound card's copy too, and work on them
    /// that is under way. They are made again when next wanted. No source may be playing it.
    void Release();

private:
    friend class Mixer;

    /// Once the sound card holds its copy, for a clip that can make its samples again.
    void GiveUpOwnCopy();

    std::string _name;
    float _seconds = 0;
    std::function<HeldSamples()> _make;
    std::optional<Job<HeldSamples>> _job;
    std::optional<HeldSamples> _samples;
};

}  // namespace pelmora
