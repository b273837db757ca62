/*
 * Turns "audio.json" into the one library that `GameSounds` hands out. Reading an effect's record
 * also creates the job that makes its waves; once the whole file is read, a second pass collects
 * the waves in file order and moves each finished entry into the library. Music entries go in
 * directly, with the clip that `PieceClip` gives for their name.
 */
#include "content/sound/game_sounds.h"

#include <fmt/core.h>

#include "content/records/record.h"
#include "content/sound/effects.h"
#include "content/sound/pieces.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/job.h"
#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

// In the order of their ids. Only those that have a sound can be named.
constexpr std::string_view SfxNames[] = {"SwingBlade", "SwingWhisk", "SwingBlunt", "Hit",       "Alert",
                                         "Devour",     "StatGain",   "ChefHit",    "ChefDeath", "Respawn",
                                         "LootReveal", "Equip",      "UiTap"};
// In the order of their ids too. `ReadMusic` also passes the name to `PieceClip`, so both must
// know it.
constexpr std::string_view MusicNames[] = {"Menu", "Garden"};

/// An effect's settings, while its takes are played on a worker.
struct EffectInMaking {
    SfxEntry entry;
    std::string name;
    Job<std::vector<synth::Wave>> takes;

    // Has to run before `entry` is moved away. Clips are numbered from 1, as in "Hit 1", "Hit 2".
    void Finish() {
        for (synth::Wave& take : takes.Take()) {
            entry.clips.push_back(std::make_shared<AudioClip>(
                fmt::format("{} {}", name, entry.clips.size() + 1),
                SoundSamples{.values = std::move(take), .channels = 1, .rate = synth::SampleRate}));
        }
    }
};

EffectInMaking ReadEffect(const Record& record) {
    SfxEntry entry{.id = record["id"].Choice<SfxId>(SfxNames)};
    entry.volume = record["volume"].Number({0, 1}, entry.volume);
    entry.pitchVariation = record["pitchVariation"].Number({0, 0.2f}, entry.pitchVariation);
    entry.maxInstances = record["maxInstances"].Integer({.low = 1}, entry.maxInstances);
    entry.minInterval = record["minInterval"].Number({.low = 0}, entry.minInterval);
    // The job gets its own copy of the id, since it may outlast this function's locals.
    const SfxId id = entry.id;
    return {entry, record["id"].Text(),
            Job<std::vector<synth::Wave>>([id] { return synth::MakeEffect(id); })};
}

MusicEntry ReadMusic(const Record& record) {
    MusicEntry entry{.id = record["id"].Choice<MusicId>(MusicNames)};
    entry.volume = record["volume"].Number({0, 1}, entry.volume);
    entry.clip = PieceClip(record["id"].Text());
    return entry;
}

struct LoadedSounds {
    // The effects are made side by side: one after another, they held the main thread for some 20 ms.
    LoadedSounds() {
        std::vector<EffectInMaking> effects;
        Record::ReadAsset("audio.json", [&](const Record& root) {
            for (const Record& record : root["sfx"].Elements()) effects.push_back(ReadEffect(record));
            for (const Record& record : root["music"].Elements()) library->music.push_back(ReadMusic(record));
        });
        // A loop of its own: finishing each effect as it is read would make them one after
        // another.
        for (EffectInMaking& effect : effects) {
            effect.Finish();
            library->sfx.push_back(std::move(effect.entry));
        }
    }

    // Initialised before the constructor's body runs, which fills it.
    Ref<AudioLibrary> library = std::make_shared<AudioLibrary>();
};

}  // namespace

Ref<const AudioLibrary> GameSounds() {
    return PerRun<LoadedSounds>().library;
}

}  // namespace pelmora
