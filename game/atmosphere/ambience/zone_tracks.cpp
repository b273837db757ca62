#include "game/atmosphere/ambience/zone_tracks.h"

#include "engine/audio/audio_source.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

constexpr float Inaudible = 0.001f;
constexpr float FadePerSecond = 0.6f;

void FadeOut(AudioSource& source) {
    source.SetVolume(MoveTowards(source.Volume(), 0, FadePerSecond * Time::UnscaledDelta()));
    if (source.Volume() <= Inaudible) source.Stop();
}

}  // namespace

void ZoneTracks::Clear() {
    for (Track& track : _tracks) track.volume.reset();
}

void ZoneTracks::Add(const Ref<AudioClip>& clip, float volume, SceneObject& parent) {
    Track& track = TrackOf(clip, parent);
    track.volume = track.volume.value_or(0) + volume;
}

void ZoneTracks::Play(float gain) {
    for (const auto& [source, volume] : _tracks) {
        if (volume) {
            source->SetVolume(gain * *volume);
            if (*volume > Inaudible && !source->IsPlaying()) source->Play();
        } else if (source->IsPlaying()) {
            FadeOut(*source);
        }
    }
}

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
