#pragma once

#include <optional>
#include <vector>

#include "engine/scene/handle.h"

namespace pelmora {

class AudioClip;
class AudioSource;
class SceneObject;
struct ZoneAmbience;

/// The music of a mix of zones: the share of the game's default track, which the music player plays, and
/// the looping tracks of the zones that have their own. A track keeps its source once it has been heard.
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

    /// Stops that track at once and lets its samples go, when no zone that plays it is near.
    void Release(const Ref<AudioClip>& clip);

    /// The track of that clip, or null before it was first heard.
    Handle<AudioSource> SourceOf(const Ref<AudioClip>& clip) const;

private:
    struct Track {
        Handle<AudioSource> source;
        std::optional<float> volume;  ///< Before the gain; none while it is out of the mix.
    };

    Track& TrackOf(const Ref<AudioClip>& clip, SceneObject& parent);

    Ref<AudioClip> _defaultClip;
    float _defaultVolume = 0.5f;
    float _defaultGain = 0;
    std::vector<Track> _tracks;
};

}  // namespace pelmora
