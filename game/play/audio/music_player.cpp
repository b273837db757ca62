#include "game/play/audio/music_player.h"

#include <fmt/core.h>

#include "core/settings/sound_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/maths/scalar.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

constexpr float DuckPerSecond = 4;
constexpr float ShortestFade = 0.05f;
constexpr float Inaudible = 0.001f;

struct ZoneMix {
    float gain = 1;
    float duck = 1;  ///< The playing music player's.
};

float DuckTarget() {
    if (Time::Scale() != 0) return 1;
    return static_cast<float>(SoundSettings::FromDecibels(SoundSettings::PauseDuckDb));
}

}  // namespace

float& MusicPlayer::ZoneGain() {
    return PerRun<ZoneMix>().gain;
}

float MusicPlayer::Duck() {
    return PerRun<ZoneMix>().duck;
}

void MusicPlayer::Init(Ref<const AudioLibrary> library, Ref<const SoundSettings> settings) {
    _library = std::move(library);
    _settings = std::move(settings);
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        AudioSource& source = Object().CreateChild(fmt::format("Music{}", i)).Add<AudioSource>();
        source.SetLoop(true);
        source.SetVolume(0);
        _voices[i].source = source;
    }
}

void MusicPlayer::Play(MusicId id, float fadeSeconds) {
    if (_current == id) return;
    _current.reset();
    _voices[_active].target = 0;
    _voices[_active].fadeSeconds = fadeSeconds;

    const MusicEntry* entry = _library ? _library->Music(id) : nullptr;
    if (!entry || !entry->clip) return;
    _current = id;
    _active = 1 - _active;
    Voice& voice = _voices[_active];
    voice = {.source = voice.source, .target = 1, .entryVolume = entry->volume, .fadeSeconds = fadeSeconds};
    voice.source->SetClip(entry->clip);
    voice.source->SetVolume(0);
    voice.source->Play();
}

bool MusicPlayer::IsPlaying() const {
    return _current && _voices[_active].source->IsPlaying();
}

void MusicPlayer::Update() {
    _duck = MoveTowards(_duck, DuckTarget(), DuckPerSecond * Time::UnscaledDelta());
    PerRun<ZoneMix>().duck = _duck;
    for (Voice& voice : _voices) Fade(voice);
}

void MusicPlayer::OnDestroy() {
    PerRun<ZoneMix>().duck = 1;
}

void MusicPlayer::Fade(Voice& voice) const {
    const float step = Time::UnscaledDelta() / std::max(voice.fadeSeconds, ShortestFade);
    voice.level = MoveTowards(voice.level, voice.target, step);
    const float gain = _duck * static_cast<float>(_settings->MusicGain()) * ZoneGain();
    voice.source->SetVolume(voice.entryVolume * voice.level * gain);
    if (voice.target == 0 && voice.level == 0 && voice.source->IsPlaying()) {
        voice.source->Stop();
        LetGo(voice);
    }
    RestWhileSilent(voice);
}

// Far from the zones that play the current track it is held at nothing, and a piece is some 11 MB: it stops
// and lets its samples go, to begin again, made anew, when the chef comes back within earshot.
void MusicPlayer::RestWhileSilent(Voice& voice) const {
    if (voice.target == 0) {
        voice.silentSince = -1;
        voice.resting = false;
        return;
    }
    if (ZoneGain() > Inaudible) {
        voice.silentSince = -1;
        if (voice.resting) voice.source->Play();
        voice.resting = false;
        return;
    }
    if (voice.resting || !voice.source->IsPlaying()) return;
    if (voice.silentSince < 0) voice.silentSince = Time::Unscaled();
    if (Time::Unscaled() - voice.silentSince < SecondsKeptSilent) return;
    voice.source->Stop();
    voice.resting = true;
    LetGo(voice);
}

// A track that has faded out gives its samples up, unless the other voice has begun it again: the title's
// music is heard only at the start.
void MusicPlayer::LetGo(const Voice& voice) const {
    const Ref<AudioClip>& clip = voice.source->Clip();
    const Voice& other = &voice == &_voices[0] ? _voices[1] : _voices[0];
    if (clip && other.source->Clip() != clip) clip->Release();
}

}  // namespace pelmora
