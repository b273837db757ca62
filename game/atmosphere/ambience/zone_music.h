#pragma once

#include "engine/scene/scene_object.h"
#include "game/atmosphere/ambience/zone_ambience.h"
#include "game/atmosphere/ambience/zone_tracks.h"

namespace pelmora {

/// The music of a zone played on its own, as the world blends it with the chef deep inside the island: the
/// zone's own track at its volume, or the default track's share for a zone that has none.
class ZoneMusic final : public Component {
public:
    /// `defaultClip` is the track that the music player plays at `defaultVolume`, and may be null.
    ZoneMusic(Ref<const ZoneAmbience> record, Ref<AudioClip> defaultClip, float defaultVolume);

private:
    void Update() override;
    void OnDestroy() override;

    Ref<const ZoneAmbience> _record;
    ZoneTracks _tracks;
};

}  // namespace pelmora
