#include <algorithm>
#include <fstream>

#include <fmt/core.h>

#include "core/settings/sound_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/capture/dev_capture.h"
#include "game/play/audio/game_audio.h"
#include "game/play/audio/sfx.h"
#include "game/play/chef/auto_attack.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"

namespace pelmora {

namespace {

constexpr float SlotSeconds = 1.5f;
/// Each effect is played alone this many times, for its variants and its pitch vary.
constexpr int TakesAlone = 3;
constexpr float FightEvery = 4;
/// Where an alerted monster stands from the chef.
constexpr Vec3 AlertOffset{6, 0, 5};

/// Where the game plays each effect from: the swings from the audio front, a monster's sounds from the
/// monster, which in a fight stands by the chef, and the chef's own and the interface's from nowhere.
std::optional<Vec3> PlayedFrom(SfxId id) {
    const Vec3 chef = PlayerVitals::Instance()->Position();
    switch (id) {
        case SfxId::SwingBlade:
        case SfxId::SwingWhisk:
        case SfxId::SwingBlunt: return Scenes::FindFirst<GameAudio>()->Position();
        case SfxId::Hit: return chef;
        case SfxId::Alert: return chef + AlertOffset;
        default: return std::nullopt;
    }
}

void Play(SfxId id) {
    Sfx::Play(id, PlayedFrom(id));
}

/// One stretch of the output, in seconds after the mark.
struct Stretch {
    std::string name;
    double from, to;
};

/// The busiest moment a fight gives: two monsters notice the chef, he swings twice and lands three hits, and
/// one of them hurts him. Each effect as close after the last as its rules allow.
constexpr std::pair<float, SfxId> BusyFight[] = {
    {0, SfxId::Alert},      {0.3f, SfxId::Alert},      {0.35f, SfxId::SwingBlade}, {0.45f, SfxId::Hit},
    {0.5f, SfxId::ChefHit}, {0.6f, SfxId::SwingBlade}, {0.65f, SfxId::Hit},        {0.7f, SfxId::Hit},
};

}  // namespace

Routine DevCapture::SoundReel() {
    // Nothing but what the reel plays: the monsters stand still, none comes back, and the chef neither
    // strikes nor is hurt.
    ProtectChef();
    for (const Handle<Spawner>& spawner : Scenes::FindAll<Spawner>()) spawner->SetEnabled(false);
    for (const Handle<EnemyBrain>& monster : EnemyBrain::AliveEnemies()) monster->SetEnabled(false);
    if (const Handle<AutoAttack> attack = PlayerVitals::Instance()->Object().Get<AutoAttack>())
        attack->SetEnabled(false);
    SoundSettings& settings = *GameAudio::Settings();
    const double musicVolume = settings.MusicGain();
    settings.SetMusic(0);

    // A lone tap after silence marks where the reel's clock meets the recording.
    co_await RealSeconds(2);
    Sfx::Play(SfxId::UiTap);
    const double mark = Time::Real();
    const auto now = [mark] { return Time::Real() - mark; };
    std::vector<Stretch> stretches;
    co_await RealSeconds(1);

    for (int id = 0; id <= static_cast<int>(SfxId::UiTap); ++id) {
        for (int take = 0; take < TakesAlone; ++take) {
            const double from = now();
            Play(SfxId{id});
            co_await RealSeconds(SlotSeconds);
            stretches.push_back({fmt::format("seul-{}-{}", id, take), from, now()});
        }
    }
    double from = now();
    Sfx::Play(SfxId::Devour);
    Sfx::Play(SfxId::StatGain);
    co_await RealSeconds(SlotSeconds);
    stretches.push_back({"festin", from, now()});

    // The music again from its start, whichever player plays it, at the player's volume, for one whole pass
    // alone.
    settings.SetMusic(musicVolume);
    float piece = 0;
    for (const Handle<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
        if (!source->Loops() || !source->IsPlaying() || !source->Clip()) continue;
        source->Play();
        piece = std::max(piece, source->Clip()->Length());
    }
    if (piece == 0) Fail("aucune musique ne joue");
    from = now();
    co_await RealSeconds(piece);
    stretches.push_back({"musique", from, now()});

    // Then a busy fight every few seconds through a second pass, so that one falls in its loudest bars.
    for (int fight = 0; fight * FightEvery < piece; ++fight) {
        from = now();
        float at = 0;
        for (const auto& [when, id] : BusyFight) {
            co_await RealSeconds(when - at);
            at = when;
            Play(id);
        }
        co_await RealSeconds(FightEvery - at);
        stretches.push_back({fmt::format("combat-{}", fight), from, now()});
    }

    std::ofstream list(PathOf("son.txt"));
    list << "# stretch, then its start and end in seconds after the mark (a lone tap after two silent "
            "seconds)\n";
    for (const auto& [name, start, end] : stretches)
        list << fmt::format("{} {:.3f} {:.3f}\n", name, start, end);
}

}  // namespace pelmora
