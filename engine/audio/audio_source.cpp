/*
 * Follows a clip by its own clock, so that playback runs its course even in a silent run, where no
 * voice is started. Otherwise `Play` asks the mixer for the samples and `Update` asks again each
 * frame until they are ready, and only then does a voice start. Settings are kept here and passed
 * on whenever a voice exists.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {
constexpr float LowestPitch = 0.01f;
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Stopping first means that a playing or waiting source is never left with a null clip.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    TellVoice();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(LowestPitch, pitch);
    TellVoice();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    TellVoice();
}

void AudioSource::Play() {
    if (!_clip || !IsRunning()) return;
    _clipSeconds = 0;
    _state = Mixer::Get().IsSilent() ? State::Playing : State::AwaitingSamples;
    if (_state == State::AwaitingSamples) BeginOnceReady();
}

void AudioSource::Stop() {
    _state = State::Stopped;
    if (_voice) _voice->Stop();
}

void AudioSource::Update() {
    if (_state == State::Playing) {
        Advance();
    } else if (_state == State::AwaitingSamples) {
        BeginOnceReady();
    }
}

void AudioSource::BeginOnceReady() {
    if (!Mixer::Get().Prepare(*_clip)) return;
    if (!_voice) _voice = std::make_unique<Voice>();
    TellVoice();
    _voice->Play(_clip);
    _state = State::Playing;
}

// The voice is left to reach the end by itself, since the sound card runs a little behind the clock.
void AudioSource::Advance() {
    _clipSeconds += Time::UnscaledDelta() * _pitch;
    if (_clipSeconds < _clip->Length()) return;
    // With a 2 s clip, 2.3 s wraps to 0.3 s; a clip of no length stops instead of dividing by
    // zero.
    if (_loop && _clip->Length() > 0) {
        _clipSeconds = std::fmod(_clipSeconds, _clip->Length());
    } else {
        _state = State::Stopped;
    }
}

void AudioSource::TellVoice() {
    if (_voice) _voice->Apply({.volume = _volume, .pitch = _pitch, .loop = _loop});
}

}  // namespace pelmora
