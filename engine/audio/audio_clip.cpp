#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/runtime/log.h"

namespace pelmora {

namespace {

SoundSamples Checked(SoundSamples samples) {
    if ((samples.channels != 1 && samples.channels != 2) || samples.rate <= 0)
        throw std::invalid_argument("A clip is mono or stereo, at a positive rate.");
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, SoundSamples samples)
    : _name(std::move(name)), _samples(Checked(std::move(samples))) {
    _seconds = static_cast<float>(_samples->Seconds());
}

AudioClip::AudioClip(std::string name, float seconds, std::function<SoundSamples()> make)
    : _name(std::move(name)), _seconds(seconds), _make(std::move(make)) {}

const SoundSamples* AudioClip::Samples() {
    if (_samples) return &*_samples;
    if (!_job) _job.emplace(std::move(_make));
    if (!_job->IsDone()) return nullptr;
    _samples.emplace();
    Log::Guarded(_name, [this] { _samples = Checked(_job->Take()); });
    _job.reset();
    return &*_samples;
}

}  // namespace pelmora
