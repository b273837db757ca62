/*
 * Plays effects on a fixed pool of voices. Play applies the entry's rules, draws a variant,
 * records the play and works out the volume, and Sound then takes a voice. A voice counts as busy
 * until its computed end time; the audio source itself is not asked.
 */
#include "game/play/audio/sfx_player.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/settings/sound_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/maths/random.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

constexpr float FarVolume = 0.4f;
constexpr float Inaudible = 0.001f;

float Attenuation(std::optional<Vec3> position) {
    const Handle<Camera> camera = Camera::Main();
    if (!position || !camera) return 1;
    // The volume falls in a straight line from 1 at the camera to 0.4 at 25 metres: at 10 metres
    // it is 0.76.
    return Lerp(1, FarVolume, Distance(camera->Position(), *position) / SfxPlayer::FarDistance);
}

}  // namespace

void SfxPlayer::Init(Ref<const AudioLibrary> library, Ref<const SoundSettings> settings) {
    _library = std::move(library);
    _settings = std::move(settings);
    for (std::size_t i = 0; i < PoolSize; ++i)
        _voices[i].source = Object().CreateChild(fmt::format("Voice{}", i)).Add<AudioSource>();
}

void SfxPlayer::Play(SfxId id, std::optional<Vec3> position) {
    const SfxEntry* entry = _library ? _library->Sfx(id) : nullptr;
    const float now = Time::Unscaled();
    // The list must not be empty past this point, because PickVariant draws below its size and
    // divides by it.
    if (!entry || entry->clips.empty() || !RulesAllow(*entry, now)) return;
    const Ref<AudioClip>& clip = PickVariant(*entry);
    if (!clip) return;

    // Recorded before the volume is known, so an effect too quiet to hear still starts its
    // interval and is logged. It takes no voice, though, and does not count towards the instance
    // limit.
    _last[id].time = now;
    if (Sfx::Log()) Sfx::Log()->push_back(id);
    const float volume =
        entry->volume * static_cast<float>(_settings->SfxGain()) * Attenuation(std::move(position));
    if (volume > Inaudible) Sound(*entry, clip, volume, now);
}

bool SfxPlayer::RulesAllow(const SfxEntry& entry, float now) {
    // An effect not yet played has a time of minus infinity and passes.
    if (now - _last[entry.id].time < entry.minInterval) return false;
    const auto isSounding = [&](const Voice& voice) { return voice.id == entry.id && voice.end > now; };
    return std::ranges::count_if(_voices, isSounding) < entry.maxInstances;
}

const Ref<AudioClip>& SfxPlayer::PickVariant(const SfxEntry& entry) {
    const int count = static_cast<int>(entry.clips.size());
    const int drawn = Random().Below(count);
    int& variant = _last[entry.id].variant;
    // A repeat moves on to the next clip: with three clips, drawing 2 after 2 gives 0. A single
    // clip gives 0 again, and the initial -1 matches no draw.
    variant = drawn == variant ? (drawn + 1) % count : drawn;
    return entry.clips[variant];
}

SfxPlayer::Voice& SfxPlayer::Free(float now) {
    const auto idle = std::ranges::find_if(_voices, [now](const Voice& voice) { return voice.end <= now; });
    // With no voice idle, the one that started first is taken over.
    return idle != _voices.end() ? *idle : *std::ranges::min_element(_voices, {}, &Voice::start);
}

void SfxPlayer::Sound(const SfxEntry& entry, const Ref<AudioClip>& clip, float volume, float now) {
    const float pitch = 1 + Random().Range(-entry.pitchVariation, entry.pitchVariation);
    Voice& voice = Free(now);
    voice.id = entry.id;
    voice.start = now;
    // A higher pitch ends sooner: a clip of 1 s at 1.05 lasts about 0.95 s. The variation must
    // stay below 1 to keep the pitch above zero.
    voice.end = now + clip->Length() / pitch;
    voice.source->SetClip(clip);
    voice.source->SetPitch(pitch);
    voice.source->SetVolume(volume);
    voice.source->Play();
}

}  // namespace pelmora
