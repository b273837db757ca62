#pragma once

#include <vector>

#include "engine/scene/handle.h"

namespace pelmora {

class AudioClip;

/// No event plays those after `UiTap`.
enum class SfxId {
    SwingBlade,
    SwingWhisk,
    SwingBlunt,
    Hit,
    Alert,
    Devour,
    StatGain,
    ChefHit,
    ChefDeath,
    Respawn,
    LootReveal,
    Equip,
    UiTap,
    PanelOpen,
    PanelClose,
    SpawnPop,
    BossAppear,
    BossDefeated,
    UpdateAvailable,
};

enum class MusicId { Menu, Garden, Boss };

struct SfxEntry {
    SfxId id{};
    std::vector<Ref<AudioClip>> clips;  ///< Variants, drawn at random. With none the event is silent.
    float volume = 1;                   ///< 0 to 1.
    float pitchVariation = 0.05f;       ///< The pitch is 1, give or take at most this.
    int maxInstances = 3;               ///< Plays beyond this many at once are ignored.
    float minInterval = 0.05f;          ///< Seconds between two plays.
};

struct MusicEntry {
    MusicId id{};
    Ref<AudioClip> clip;
    float volume = 0.5f;  ///< 0 to 1.
};

/// Every sound of the game, with the rules for playing it.
struct AudioLibrary {
    std::vector<SfxEntry> sfx;
    std::vector<MusicEntry> music;

    /// The last entry with that id, or null.
    const SfxEntry* Sfx(SfxId id) const;
    const MusicEntry* Music(MusicId id) const;

    bool HasClip(SfxId id) const;
};

}  // namespace pelmora
