/*
 * Turns a mix of zone records into volumes for looping sources and a gain for the default track. A
 * mix is made by Clear and then an Add for each zone; Play puts it into effect, and may be
 * repeated on the same mix. A track that was not added again has no volume, so it fades, stops,
 * and later releases its samples while its source stays for reuse.
 */
#include "game/atmosphere/ambience/zone_tracks.h"

#include "core/settings/sound_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/time.h"
#include "game/atmosphere/ambience/zone_ambience.h"
#include "game/play/audio/game_audio.h"
#include "game/play/audio/music_player.h"

namespace pelmora {

namespace {

constexpr float Inaudible = 0.001f;
constexpr float FadePerSecond = 0.6f;
constexpr float QuietestDefault = 0.01f;

}  // namespace

void ZoneTracks::SetDefault(Ref<AudioClip> clip, float volume) {
    _defaultClip = std::move(clip);
    // Add divides by this, so it must stay above 0.
    _defaultVolume = std::max(volume, QuietestDefault);
}

void ZoneTracks::Clear() {
    _defaultGain = 0;
    for (Track& track : _tracks) track.volume.reset();
}

void ZoneTracks::Add(const ZoneAmbience& record, float weight, SceneObject& parent) {
    const float volume = record.musicVolume * weight;
    if (!record.music || record.music == _defaultClip) {
        // The player multiplies this gain by the default volume, so that is divided out here. A
        // zone at volume 0.3 and weight 0.5 wants 0.15; with a default volume of 0.5 it adds a
        // gain of 0.3.
        _defaultGain += volume / _defaultVolume;
        return;
    }
    Track& track = TrackOf(record.music, parent);
    track.volume = track.volume.value_or(0) + volume;
}

void ZoneTracks::Play() {
    // Lowered for a pause as the music player's own tracks are.
    const float gain = MusicPlayer::Duck() *
                       (GameAudio::Settings() ? static_cast<float>(GameAudio::Settings()->MusicGain()) : 1);
    for (Track& track : _tracks) {
        if (!track.volume) continue;
        track.source->SetVolume(gain * *track.volume);
        // Tested before the gain, so a track that is ducked or muted plays on silently and keeps
        // its place.
        if (*track.volume > Inaudible && !track.source->IsPlaying()) {
            track.source->Play();
            track.holdsSamples = true;
        } else if (*track.volume <= Inaudible && track.source->IsPlaying()) {
            // A weight too small to move the blend again may be left in it for good, unheard.
            Stop(track);
        }
    }
    FadeStale();
}

void ZoneTracks::FadeStale() {
    for (Track& track : _tracks) {
        if (!track.volume && track.source->IsPlaying()) {
            AudioSource& source = *track.source;
            // The unscaled clock keeps the fade going when game time stops. From 0.3 it takes
            // about half a second.
            source.SetVolume(MoveTowards(source.Volume(), 0, FadePerSecond * Time::UnscaledDelta()));
            if (source.Volume() <= Inaudible) Stop(track);
        }
        LetGoOnceSilent(track);
    }
}

void ZoneTracks::Stop(Track& track) {
    track.source->Stop();
    track.silentSince = Time::Unscaled();
}

// Over a frontier the chef may go to and fro, and a piece takes a while to make.
void ZoneTracks::LetGoOnceSilent(Track& track) {
    // The flag makes this release once for each start.
    if (!track.holdsSamples || track.source->IsPlaying()) return;
    if (Time::Unscaled() - track.silentSince < SecondsKeptSilent) return;
    track.source->Clip()->Release();
    track.holdsSamples = false;
}

// A new track can move the vector, so the reference holds only until the next call.
ZoneTracks::Track& ZoneTracks::TrackOf(const Ref<AudioClip>& clip, SceneObject& parent) {
    for (Track& track : _tracks) {
        if (track.source->Clip() == clip) return track;
    }
    AudioSource& source = parent.CreateChild("Musique " + clip->Name()).Add<AudioSource>();
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetVolume(0);
    return _tracks.emplace_back(Track{.source = source});
}

}  // namespace pelmora
