#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/runtime/log.h"

namespace pelmora {

namespace {

HeldSamples Checked(const SoundSamples& samples) {
    if ((samples.channels != 1 && samples.channels != 2) || samples.rate <= 0)
        throw std::invalid_argument("A clip is mono or stereo, at a positive rate.");
    return HeldSamples::Of(samples);
}

}  // namespace

AudioClip::AudioClip(std::string name, const SoundSamples& samples)
    : _name(std::move(name)), _samples(Checked(samples)) {
    _seconds = static_cast<float>(_samples->Seconds());
}

AudioClip::AudioClip(std::string name, float seconds, std::function<SoundSamples()> make)
    : _name(std::move(name)), _seconds(seconds), _make(std::move(make)) {}

const HeldSamples* AudioClip::Samples() {
    if (_samples) return &*_samples;
    // The floats are dropped on the worker, as soon as they are held in 16 bits.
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
    if (_make) _samples.reset();
}

}  // namespace pelmora
