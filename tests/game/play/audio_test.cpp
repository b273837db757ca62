/*
 * Plays effects and music through GameAudio on a simulated engine and reads the result in two
 * places: the log of effects, and the voices and music sources themselves. Sound works with the
 * audio object alone, SoundInPlay puts it into an arena where fights and loot set off the effects,
 * and the last test follows the music past the title screen. The log is reached through a static
 * call, so the fixtures start it afresh and Heard empties it at each reading.
 */
#include <gmock/gmock.h>

#include "core/settings/sound_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "game/play/audio/game_audio.h"
#include "game/play/audio/music_player.h"
#include "game/play/audio/sfx.h"
#include "game/ui/overlays/title_screen.h"
#include "tests/game/support/silent_clip.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

using enum SfxId;
using testing::ElementsAre;

/// Every effect has two variants of a second, at a steady pitch.
Ref<AudioLibrary> PlainSounds() {
    auto library = std::make_shared<AudioLibrary>();
    // The loop stops at UiTap, so an effect numbered after it would have no clips here.
    for (int id = 0; id <= static_cast<int>(UiTap); ++id) {
        library->sfx.push_back(
            {.id = static_cast<SfxId>(id), .clips = {SilentClip("a"), SilentClip("b")}, .pitchVariation = 0});
    }
    // Boss is left without a clip, which the cross-fade test relies on.
    library->music = {{MusicId::Menu, SilentClip("Menu")}, {MusicId::Garden, SilentClip("Garden")}};
    return library;
}

// Returns what was logged since the last call and leaves the log empty. The log must have been
// started, as the optional is read without a test.
std::vector<SfxId> Heard() {
    return std::exchange(*Sfx::Log(), {});
}

class Sound : public testing::Test {
protected:
    Sound() { Sfx::Log().emplace(); }

    AudioSource& Source(const std::string& name) const { return *front.FindChild(name)->Find<AudioSource>(); }
    AudioSource& Voice(int index) const { return Source("Voice" + std::to_string(index)); }

    // Members are built in this order: the engine must be up before the audio object is created.
    TestEngine engine;
    Ref<AudioLibrary> library = PlainSounds();
    SceneObject& front = SceneObject::Create("Audio").Add<GameAudio>(library).Object();
};

TEST_F(Sound, AnEffectKeepsToItsIntervalAndItsNumberOfVoices) {
    Sfx::Play(Hit);
    Sfx::Play(Hit);
    Sfx::Play(PanelOpen);
    EXPECT_THAT(Heard(), ElementsAre(Hit));

    // The clips last a second, so the first Hit and those at 0.1 and 0.2 s occupy three voices and
    // the one at 0.3 s is refused. By 1.05 s the first has ended and a Hit is heard again.
    for (int i = 0; i < 3; ++i) engine.Play(0.1), Sfx::Play(Hit);
    EXPECT_THAT(Heard(), ElementsAre(Hit, Hit));
    engine.Play(0.75);
    Sfx::Play(Hit);
    EXPECT_THAT(Heard(), ElementsAre(Hit));
}

TEST_F(Sound, TheThirteenthEffectCutsTheOldest) {
    for (int id = 0; id < 12; ++id) Sfx::Play(static_cast<SfxId>(id)), engine.Step();
    Sfx::Play(UiTap);
    EXPECT_THAT(library->Sfx(UiTap)->clips, testing::Contains(Voice(0).Clip()));
}

TEST_F(Sound, AVariantNeverComesTwiceInARow) {
    Ref<AudioClip> last;
    for (int i = 0; i < 12; ++i) {
        Sfx::Play(Hit);
        // The exchange hands back the previous clip while storing the present one; the first round
        // compares with null.
        EXPECT_NE(std::exchange(last, Voice(0).Clip()), Voice(0).Clip());
        engine.Play(1.1);
    }
}

TEST_F(Sound, DistanceFromTheCameraAndThePlayersSettingsLowerAnEffect) {
    SceneObject::Create("Camera").Add<Camera>().isMain = true;
    GameAudio::Settings()->SetSfx(0.5);
    EXPECT_EQ(StoredSettings::GetFloat(SoundSettings::SfxKey), 0.5f);
    // With the setting at 0.5, these volumes mean a distance gain of 1, 0.7 and 0.4.
    for (const auto& [metres, volume] : {std::pair{0.0f, 0.5f}, {12.5f, 0.35f}, {30.0f, 0.2f}}) {
        Sfx::Play(Hit, Vec3(0, metres, 0));
        EXPECT_FLOAT_EQ(Voice(0).Volume(), volume);
        engine.Play(1.1);
    }

    GameAudio::Settings()->SetMuted(true);
    Sfx::Play(Alert);
    EXPECT_FALSE(Voice(0).IsPlaying());
    // A muted effect is still logged, though no voice plays it.
    EXPECT_EQ(Heard().back(), Alert);
}

TEST_F(Sound, TheMusicFadesInDucksInAPauseAndFollowsTheZone) {
    constexpr float Full = 0.5f * SoundSettings::DefaultMusic;
    const AudioSource& garden = Source("Music1");
    engine.Play(0.75);
    EXPECT_EQ(garden.Clip()->Name(), "Garden");
    EXPECT_NEAR(garden.Volume(), Full / 2, 0.01f);
    engine.Play(1);
    // Game time stands still here, so the ducking must run on real time.
    Time::SetScale(0);
    engine.Play(0.2);
    EXPECT_NEAR(garden.Volume(), Full * 0.398f, 0.001f);
    Time::SetScale(1);
    MusicPlayer::ZoneGain() = 0.5f;
    engine.Play(0.2);
    EXPECT_FLOAT_EQ(garden.Volume(), Full / 2);
}

TEST_F(Sound, TracksCrossFadeAndOneWithNoClipFadesTheMusicOut) {
    engine.Play(2);
    // Once disabled, GameAudio no longer chooses a track over the one the test asks for.
    front.Find<GameAudio>()->SetEnabled(false);
    MusicPlayer& music = *front.Find<MusicPlayer>();
    music.Play(MusicId::Menu, 1);
    engine.Play(0.5);
    EXPECT_NEAR(Source("Music0").Volume(), Source("Music1").Volume(), 0.001f);
    engine.Play(0.6);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(Source("Music1").IsPlaying());

    music.Play(MusicId::Boss, 1);
    engine.Play(1.1);
    EXPECT_FALSE(music.Current());
    EXPECT_FALSE(Source("Music0").IsPlaying());
}

class SoundInPlay : public testing::Test {
protected:
    SoundInPlay() { Sfx::Log().emplace(); }

    Arena arena{{.furnish = [](Scene& scene) { scene.Create("Audio").Add<GameAudio>(PlainSounds()); }}};
};

TEST_F(SoundInPlay, AFightIsHeardFromTheAlertToTheMealAndADeathToTheReturn) {
    const Handle<EnemyBrain> monster = arena.Spawn({}, {0, 0, 4.5f});
    ASSERT_TRUE(arena.PlayUntil([&] { return !monster; }, 30));
    EXPECT_THAT(Heard(), testing::IsSupersetOf({Alert, SwingBlade, Hit, Devour, StatGain}));

    // Heard has just emptied the log, so the exact match below admits no sound but those of the
    // death and the return.
    arena.Play(1.1);
    arena.Chef().ReceiveHit(1e6f);
    arena.Play(PlayerVitals::RespawnDelay + 0.5);
    EXPECT_THAT(Heard(), testing::UnorderedElementsAre(ChefHit, ChefDeath, Respawn));
}

TEST_F(SoundInPlay, OnlyAFirstSingleCopyIsRevealedAndOnlyAChangeOfGearIsHeard) {
    Equipment& equipment = arena.Session().Equipment();
    const auto isHat = [](const ItemDefinition& item) { return item.Slot() == EquipmentSlot::Head; };
    const std::string hat = std::ranges::find_if(equipment.Catalog(), isHat)->Id();
    equipment.Grant(hat, 1);
    // The first hat goes straight on, hence Equip as well as the reveal; a second copy changes no
    // gear and is silent.
    EXPECT_THAT(Heard(), testing::UnorderedElementsAre(Equip, LootReveal));
    arena.Play(1.1);
    equipment.Grant(hat, 1);
    EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST(SoundOnTheTitle, TheMenuMusicPlaysUntilTheTitleIsGone) {
    const auto addAudio = [](Scene& scene) { scene.Create("Audio").Add<GameAudio>(PlainSounds()); };
    UiArena arena({.screen = {90, 160}, .draws = true, .titleSeen = false, .furnish = addAudio});
    const Handle<MusicPlayer> music = Scenes::FindFirst<MusicPlayer>();
    arena.Step();
    EXPECT_EQ(music->Current(), MusicId::Menu);
    arena.Part<TitleScreen>().Dismiss();
    EXPECT_TRUE(arena.PlayUntil([&] { return music->Current() == MusicId::Garden; }));
}

}  // namespace
}  // namespace pelmora
