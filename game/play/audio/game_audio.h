#pragma once

#include "engine/scene/scene_object.h"
#include "game/play/audio/audio_library.h"

namespace pelmora {

class Equipment;
class GameSession;
class MusicPlayer;
class PlayerVitals;
class SoundSettings;

/// The game's one audio front: it owns the sound settings and the two players, chooses the music, and turns
/// what happens in play into effects.
class GameAudio final : public Component {
public:
    static auto Authored() { return std::tuple{&GameAudio::library}; }

    /// Null until a front has been created; they outlive it.
    static const Ref<SoundSettings>& Settings();

    GameAudio() = default;
    explicit GameAudio(Ref<const AudioLibrary> sounds) : library(std::move(sounds)) {}

    Ref<const AudioLibrary> library;  ///< Required, and read at creation.

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void ListenToMonsters();
    void ListenTo(GameSession& session);
    void ListenTo(PlayerVitals& chef);

    /// Whether that is a change.
    bool RememberWorn(const Equipment& equipment);

    Handle<MusicPlayer> _music;

    /// The ids of what the chef wore when last looked at; empty for a bare slot.
    struct Worn {
        std::string weapon;
        std::string head;
        std::string body;

        bool operator==(const Worn&) const = default;
    } _worn;
};

}  // namespace pelmora
