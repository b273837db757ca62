#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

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

    /// True once the sound card holds all the clip's samples. Sets off their making, and once they are made
    /// each call hands the card a part of them, a few seconds long.
    bool Prepare(AudioClip& clip);

    /// Lets the sound card's copy of the clip go. No voice may be playing it.
    void Forget(AudioClip& clip);

    /// What the sound card holds of the clip, in bytes.
    std::size_t BytesOf(AudioClip& clip) const;

private:
    friend class Voice;
    struct OpenDevice;
    /// A clip's samples on the card, in parts that a voice plays one after the other.
    struct Buffer {
        std::vector<unsigned> parts;
        std::size_t bytes = 0;
        bool complete = false;
    };
    static constexpr std::size_t FramesAPart = std::size_t{1} << 18;

    void UploadPart(const HeldSamples& samples, Buffer& buffer);
    void DropBuffersOfDeadClips();
    /// The clip must be prepared.
    const std::vector<unsigned>& PartsOf(AudioClip& clip);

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
