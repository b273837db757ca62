#pragma once

#include <optional>
#include <vector>

#include "engine/scene/handle.h"

namespace pelmora {

class AudioClip;
class AudioSource;
class SceneObject;

/// The looping music of the zones that have their own. A track keeps its source once it has been heard.
class ZoneTracks {
public:
    /// Begins a new mix, in which any track that is not added again fades out.
    void Clear();

    /// Zones that share a clip add up on one source, which is made under `parent`.
    void Add(const Ref<AudioClip>& clip, float volume, SceneObject& parent);

    /// Every frame. `gain` is the player's music volume.
    void Play(float gain);

private:
    struct Track {
        Handle<AudioSource> source;
        std::optional<float> volume;  ///< Before the gain; none while it is out of the mix.
    };

    Track& TrackOf(const Ref<AudioClip>& clip, SceneObject& parent);

    std::vector<Track> _tracks;
};

}  // namespace pelmora
