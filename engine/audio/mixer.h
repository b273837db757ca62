#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/sound_samples.h"
#include "engine/runtime/engine_config.h"
#include "engine/runtime/service.h"
#include "engine/scene/handle.h"

namespace pelmora {

class AudioClip;

/// The sound card, if there is one, and the clips that it has been given.
class Mixer : public Service<Mixer> {
public:
    /// Silent when the run has no window or the device will not open, unless the config asks to record.
    explicit Mixer(const EngineConfig& config);
    ~Mixer();

    bool IsSilent() const { return !_device; }

    /// With `EngineConfig::recordSound`: mixes the next stretch of what is playing, in stereo.
    SoundSamples Record(double seconds);

    /// True once the sound card holds the clip's samples, or they are ready to go there. Sets off their
    /// making.
    bool Prepare(AudioClip& clip);

    /// Lets the sound card's copy of the clip go. No voice may be playing it.
    void Forget(AudioClip& clip);

    /// What the sound card holds of the clip, in bytes.
    std::size_t BytesOf(AudioClip& clip) const;

private:
    friend class Voice;
    struct OpenDevice;
    struct Buffer {
        unsigned name = 0;
        std::size_t bytes = 0;
    };

    /// Uploads the clip's samples the first time. They must be ready.
    unsigned BufferOf(AudioClip& clip);
    void DropBuffersOfDeadClips();

    std::unique_ptr<OpenDevice> _device;
    std::unordered_map<Handle<AudioClip>, Buffer> _buffers;
};

/// One sound at a time, heard through a mixer that is not silent.
class Voice {
public:
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Apply(const Settings& settings);

    /// From the beginning. The clip's samples must be ready.
    void Play(Ref<AudioClip> clip);
    void Stop();

private:
    unsigned _source = 0;
    Ref<AudioClip> _clip;  ///< Keeps its buffer alive.
};

}  // namespace pelmora
