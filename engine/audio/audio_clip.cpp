#include "engine/audio/audio_clip.h"

#include <memory>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/runtime/log.h"

namespace pelmora {

namespace {

HeldSamples Checked(HeldSamples samples) {
    if ((samples.channels != 1 && samples.channels != 2) || samples.rate <= 0)
        throw std::invalid_argument("A clip is mono or stereo, at a positive rate.");
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, const SoundSamples& samples)
    : _name(std::move(name)), _samples(Checked(HeldSamples::Of(samples))) {
    _seconds = static_cast<float>(_samples->Seconds());
}

// The floats are dropped on the worker, as soon as they are held in 16 bits.
AudioClip::AudioClip(std::string name, float seconds, std::function<SoundSamples()> make)
    : AudioClip(std::move(name), seconds,
                std::function<HeldSamples()>([make = std::move(make)] { return HeldSamples::Of(make()); })) {}

AudioClip::AudioClip(std::string name, float seconds, std::function<HeldSamples()> make)
    : _name(std::move(name)), _seconds(seconds), _make(std::move(make)) {}

const HeldSamples* AudioClip::Samples() {
    if (_samples) return &*_samples;
    if (!_job) _job.emplace([make = _make] { return Checked(make()); });
    if (!_job->IsDone()) return nullptr;
    _samples.emplace();
    Log::Guarded(_name, [this] { _samples = _job->Take(); });
    _job.reset();
    return &*_samples;
}

void AudioClip::Release() {
    if (!_make) return;
    if (Mixer::Exists()) Mixer::Get().Forget(*this);
    _job.reset();
    _samples.reset();
}

void AudioClip::GiveUpOwnCopy() {
    if (!_make || !_samples) return;
    // Handing a piece's megabytes back to the system holds the thread that frees them for some 10 ms: a
    // worker does it. Dropping the job leaves it running, and the worker lets go of the samples with it.
    auto held = std::make_shared<HeldSamples>(std::move(*_samples));
    _samples.reset();
    Job<bool>([held = std::move(held)]() mutable {
        held.reset();
        return true;
    });
}

}  // namespace pelmora
