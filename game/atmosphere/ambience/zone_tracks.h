#pragma once

#include <optional>
#include <vector>

#include "engine/scene/handle.h"
#include "game/play/audio/music_player.h"

namespace pelmora {

class AudioClip;
class AudioSource;
class SceneObject;
struct ZoneAmbience;

/// The music of a mix of zones: the share of the game's default track, which the music player plays, and
/// the looping tracks of the zones that have their own. A track keeps its source once it has been heard, and
/// lets its samples go once it has been silent for a while, to make them again when it is next heard.
class ZoneTracks {
public:
    /// The track that the music player plays at the library's `volume`. Zones that name it, or no track,
    /// share it.
    void SetDefault(Ref<AudioClip> clip, float volume);

    /// Begins a new mix, in which any track that is not added again fades out.
    void Clear();

    /// A zone's record at that weight. Zones that share a track add up on one source, which is made under
    /// `parent`.
    void Add(const ZoneAmbience& record, float weight, SceneObject& parent);

    /// The gain of the default track in this mix, for the music player.
    float DefaultGain() const { return _defaultGain; }

    /// At the player's music volume. Tracks out of the mix fade at their own pace.
    void Play();

    /// Fades the tracks out of the mix, every frame that the mix is not made again.
    void FadeStale();

    /// How long a track is silent before its samples go.
    static constexpr double SecondsKeptSilent = MusicPlayer::SecondsKeptSilent;

private:
    struct Track {
        Handle<AudioSource> source;
        std::optional<float> volume;  ///< Before the gain; none while it is out of the mix.
        bool holdsSamples = false;    ///< Since it was last started.
        double silentSince = 0;       ///< On the unscaled clock, while it holds samples and is stopped.
    };

    static void Stop(Track& track);
    static void LetGoOnceSilent(Track& track);

    Track& TrackOf(const Ref<AudioClip>& clip, SceneObject& parent);

    Ref<AudioClip> _defaultClip;
    float _defaultVolume = 0.5f;
    float _defaultGain = 0;
    std::vector<Track> _tracks;
};

}  // namespace pelmora
