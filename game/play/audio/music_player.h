#pragma once

#include <array>
#include <optional>

#include "engine/scene/scene_object.h"
#include "game/play/audio/audio_library.h"

namespace pelmora {

class AudioSource;
class SoundSettings;

/// Two looping voices that cross-fade on the unscaled clock, and drop back while the game is paused.
class MusicPlayer final : public Component {
public:
    /// A factor on the volume, by which the world's ambience follows the zones. It is 1 without one.
    static float& ZoneGain();

    /// How far the music is lowered for a pause at this moment, 1 when it is not: the zones' own tracks
    /// follow it too. It is 1 without a music player.
    static float Duck();

    /// Once, before any play. Without a library it stays silent.
    void Init(Ref<const AudioLibrary> library, Ref<const SoundSettings> settings);

    /// The current track goes on undisturbed. One that has no clip fades the music out.
    void Play(MusicId id, float fadeSeconds);

    std::optional<MusicId> Current() const { return _current; }
    bool IsPlaying() const;

    /// How long the zones keep a piece silent before its samples go: the current track's, while the zone
    /// gain holds it at nothing, and the zones' own tracks.
    static constexpr double SecondsKeptSilent = 1;

private:
    struct Voice {
        Handle<AudioSource> source;
        float level = 0;  ///< How far it has faded in, 0..1.
        float target = 0;
        float entryVolume = 0;
        float fadeSeconds = 1;
        double silentSince = -1;  ///< On the unscaled clock, while the zone gain holds it at nothing.
        bool resting = false;     ///< Stopped, its samples let go, until the zone gain rises again.
    };

    void Update() override;
    void OnDestroy() override;
    void Fade(Voice& voice) const;
    void RestWhileSilent(Voice& voice) const;
    void LetGo(const Voice& voice) const;

    std::array<Voice, 2> _voices;
    Ref<const AudioLibrary> _library;
    Ref<const SoundSettings> _settings;
    std::size_t _active = 0;
    float _duck = 1;
    std::optional<MusicId> _current;
};

}  // namespace pelmora
