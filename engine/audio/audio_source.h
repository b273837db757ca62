#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

class Voice;

/// Plays one clip at a time, with no position and whatever the time scale. In a silent run it behaves the
/// same, and nothing is heard. Disabling it stops it.
class AudioSource final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
    static auto Authored() {
        return std::tuple{&AudioSource::_clip, &AudioSource::_volume, &AudioSource::_pitch,
                          &AudioSource::_loop};
    }

    AudioSource();
    ~AudioSource() override;

    const Ref<AudioClip>& Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(Ref<AudioClip> clip);

    /// A gain, held to 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// A speed, above 0: at 2 the clip is an octave higher and half as long.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    bool Loops() const { return _loop; }
    void SetLoop(bool loop);

    /// From the beginning. Does nothing without a clip, or unless the component is running.
    void Play();
    void Stop();

    /// From `Play` to the clip's end on the unscaled clock, a wait for its samples included.
    bool IsPlaying() const { return _state != State::Stopped; }

private:
    enum class State { Stopped, AwaitingSamples, Playing };

    void Update() override;
    void OnDisable() override { Stop(); }

    void BeginOnceReady();
    void Advance();
    void TellVoice();

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;

    State _state = State::Stopped;
    double _clipSeconds = 0;        ///< How far into the clip it has played.
    std::unique_ptr<Voice> _voice;  ///< Made for the first sound that is heard.
};

}  // namespace pelmora
