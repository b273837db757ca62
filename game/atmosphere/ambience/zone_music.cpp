#include "game/atmosphere/ambience/zone_music.h"

#include "game/play/audio/music_player.h"

namespace pelmora {

ZoneMusic::ZoneMusic(Ref<const ZoneAmbience> record, Ref<AudioClip> defaultClip, float defaultVolume)
    : _record(std::move(record)) {
    _tracks.SetDefault(std::move(defaultClip), defaultVolume);
}

// Mixed again every frame, so that the zone's own track follows the music volume at once.
void ZoneMusic::Update() {
    _tracks.Clear();
    _tracks.Add(*_record, 1, Object());
    MusicPlayer::ZoneGain() = _tracks.DefaultGain();
    _tracks.Play();
}

void ZoneMusic::OnDestroy() {
    MusicPlayer::ZoneGain() = 1;
}

}  // namespace pelmora
