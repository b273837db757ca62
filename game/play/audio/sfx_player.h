#pragma once

#include <array>
#include <limits>
#include <map>

#include "engine/scene/scene_object.h"
#include "game/play/audio/sfx.h"

namespace pelmora {

class AudioSource;
class SoundSettings;

/// A pool of voices for the effects, on the unscaled clock. When all are busy the oldest sound is cut.
class SfxPlayer final : public Component {
public:
    static constexpr std::size_t PoolSize = 12;
    static constexpr float FarDistance = 25;  ///< Metres from the camera, beyond which nothing gets quieter.

    /// Once, before any play. Without a library it stays silent.
    void Init(Ref<const AudioLibrary> library, Ref<const SoundSettings> settings);

    /// Ignored when the effect has no clip, or its rules hold it back.
    void Play(SfxId id, std::optional<Vec3> position = {});

private:
    static constexpr float Never = -std::numeric_limits<float>::infinity();

    struct Voice {
        Handle<AudioSource> source;
        SfxId id{};
        float start = Never;
        float end = 0;
    };

    struct LastPlay {
        float time = Never;
        int variant = -1;
    };

    bool RulesAllow(const SfxEntry& entry, float now);
    const Ref<AudioClip>& PickVariant(const SfxEntry& entry);
    Voice& Free(float now);
    void Sound(const SfxEntry& entry, const Ref<AudioClip>& clip, float volume, float now);

    std::array<Voice, PoolSize> _voices;
    std::map<SfxId, LastPlay> _last;
    Ref<const AudioLibrary> _library;
    Ref<const SoundSettings> _settings;
};

}  // namespace pelmora
