#include <gmock/gmock.h>

#include "content/program.h"
#include "content/sound/game_sounds.h"
#include "content/sound/pieces.h"
#include "content/world/ambiences.h"
#include "core/settings/sound_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "game/atmosphere/ambience/world_ambience.h"
#include "game/atmosphere/ambience/zone_tracks.h"
#include "game/play/audio/game_audio.h"
#include "game/play/audio/music_player.h"
#include "game/ui/screens/settings_screen.h"
#include "game/world/launch/world_mode.h"
#include "game/world/zone_space.h"
#include "tests/game/support/plain_world.h"

namespace pelmora {
namespace {

constexpr ZoneId Potager = ZoneId::Potager;

/// The real world and the real Potager with their records and their music, among plain islands, on a
/// sound card that is only listened to by the test.
WorldSetup RealPotager() {
    WorldSetup setup{.arguments = {"-world-unlock"}, .engine = {.recordSound = true}};
    setup.scenes = GameProgram().scenes;
    std::erase_if(setup.scenes, [](const SceneDefinition& scene) {
        return scene.name != WorldMode::SceneName && ZoneSpace::FromScene(scene.name) != Potager;
    });
    return setup;
}

class WorldMusic : public testing::Test {
protected:
    WorldMusic() { world.Load(Neighbour); }

    static double WeightOf(ZoneId zone) { return WorldAmbience::Instance()->Weights()[IndexOf(zone)]; }

    /// The track of the neighbour's own piece, once it has been heard.
    AudioSource& NeighboursTrack() const {
        return *Scenes::FindObject("Musique " + AmbienceOf(Neighbour)->music->Name())->Get<AudioSource>();
    }

    /// The chef `share` of the way from the Potager's centre to the neighbour's.
    void StandAcross(float share, double seconds = 0.1) {
        const Vec3 from = ZoneSpace::GridOrigin(Potager), to = ZoneSpace::GridOrigin(Neighbour);
        WorldManager::Teleport(from + (to - from) * share);
        world.Play(seconds);
    }

    const ZoneId Neighbour = *WorldLayout::Neighbor(Potager, Side::East);
    PlainWorld world{RealPotager()};
};

// Each piece sounds at its zone's weight times its volume: the Potager's through the music player's gain on
// the default track, the neighbour's on a looping track of its own, which fades once the chef is back.
TEST_F(WorldMusic, ACrossingHandsThePotagersPieceOverToTheNeighboursAndBack) {
    const ZoneAmbience& potager = *AmbienceOf(Potager);
    const ZoneAmbience& neighbour = *AmbienceOf(Neighbour);
    ASSERT_EQ(potager.music, GameSounds()->Music(MusicId::Garden)->clip) << "the default track";
    ASSERT_NE(neighbour.music, potager.music);
    const double gardenVolume = GameSounds()->Music(MusicId::Garden)->volume;
    const double gain = GameAudio::Settings()->MusicGain();

    int halfway = 0;
    double lastShare = 0;
    for (float share = 0; share <= 1.001f; share += 0.05f) {
        SCOPED_TRACE(share);
        StandAcross(share);
        const double potagerWeight = WeightOf(Potager), neighbourWeight = WeightOf(Neighbour);
        EXPECT_NEAR(potagerWeight + neighbourWeight, 1, 1e-6);
        EXPECT_GE(neighbourWeight, lastShare);
        lastShare = neighbourWeight;
        halfway += potagerWeight > 0.1 && neighbourWeight > 0.1;
        EXPECT_NEAR(MusicPlayer::ZoneGain(), potager.musicVolume * potagerWeight / gardenVolume, 1e-4);
        if (neighbourWeight > 0.001) {
            EXPECT_NEAR(NeighboursTrack().Volume(), gain * neighbour.musicVolume * neighbourWeight, 1e-4);
        }
    }
    EXPECT_EQ(lastShare, 1) << "the crossing ends deep in the neighbour";
    EXPECT_EQ(MusicPlayer::ZoneGain(), 0);
    EXPECT_GE(halfway, 4) << "both pieces are heard within the band";
    EXPECT_TRUE(NeighboursTrack().IsPlaying());

    const float before = NeighboursTrack().Volume();
    StandAcross(0, 0.25);
    EXPECT_NEAR(MusicPlayer::ZoneGain(), potager.musicVolume / gardenVolume, 1e-4);
    EXPECT_NEAR(NeighboursTrack().Volume(), before - 0.6 * 0.25, 0.02) << "it fades at 0.6 a second";
    EXPECT_TRUE(NeighboursTrack().IsPlaying());
    world.Play(before / 0.6);
    EXPECT_FALSE(NeighboursTrack().IsPlaying());
}

TEST_F(WorldMusic, DeepInEachIslandOnlyItsOwnPieceSounds) {
    for (const ZoneId zone : AllZones) {
        SCOPED_TRACE(NameOf(zone));
        world.GoTo(zone);
        world.Play(2);  // the piece left behind fades out at 0.6 a second
        const Ref<AudioClip>& own = AmbienceOf(zone)->music;
        const bool isDefault = own == GameSounds()->Music(MusicId::Garden)->clip;
        EXPECT_EQ(MusicPlayer::ZoneGain(), isDefault ? 1 : 0);
        for (const ZoneId other : AllZones) {
            const Handle<SceneObject> track =
                Scenes::FindObject("Musique " + AmbienceOf(other)->music->Name());
            const bool plays = track && track->Get<AudioSource>()->IsPlaying();
            EXPECT_EQ(plays, other == zone && !isDefault) << NameOf(other);
        }
    }
}

// A piece is made when first played, and the sound card's copy in 16 bits is its only one. It is kept while
// the chef goes to and fro over the frontier, let go once it has been silent for a while, and made again
// when it is heard once more.
TEST_F(WorldMusic, APieceIsHeldOnceInSixteenBitsUntilItHasBeenSilentForAWhile) {
    AudioClip& piece = *AmbienceOf(Neighbour)->music;
    const auto bytes = static_cast<double>(piece.Length() * 44100 * 2 * sizeof(std::int16_t));
    StandAcross(0.8f);
    // The sound card takes it a part a frame.
    ASSERT_TRUE(world.PlayUntil([&] { return Mixer::Get().BytesOf(piece) + 16 >= bytes; }, 30));
    EXPECT_NEAR(static_cast<double>(Mixer::Get().BytesOf(piece)), bytes, 16);
    EXPECT_EQ(piece.HeldBytes(), 0u);

    StandAcross(0, 1.8);  // the track fades out at 0.6 a second from its full volume
    EXPECT_FALSE(NeighboursTrack().IsPlaying());
    EXPECT_GT(Mixer::Get().BytesOf(piece), 0u) << "kept while the chef may come back";
    world.Play(ZoneTracks::SecondsKeptSilent);
    EXPECT_EQ(Mixer::Get().BytesOf(piece), 0u);
    EXPECT_EQ(piece.HeldBytes(), 0u);
    EXPECT_FALSE(piece.IsBeingMade());

    StandAcross(0.8f);
    EXPECT_TRUE(world.PlayUntil([&] { return Mixer::Get().BytesOf(piece) > 0; }, 30));
    EXPECT_TRUE(NeighboursTrack().IsPlaying());
}

// The garden's piece plays on the music player, which the zone gain holds at nothing away from the Potager:
// there it lets its samples go once silent for a while, and makes them again when the chef comes back.
TEST_F(WorldMusic, TheGardensPieceIsLetGoWhileNoZoneNearTheChefPlaysIt) {
    AudioClip& garden = *GameSounds()->Music(MusicId::Garden)->clip;
    const auto sounds = [&garden] {
        for (const char* name : {"Music0", "Music1"}) {
            const Handle<SceneObject> voice = Scenes::FindObject(name);
            const AudioSource* source = voice ? voice->Get<AudioSource>().Get() : nullptr;
            if (source && source->Clip().get() == &garden && source->IsPlaying()) return true;
        }
        return false;
    };
    StandAcross(0);
    ASSERT_TRUE(world.PlayUntil([&] { return Mixer::Get().BytesOf(garden) > 0; }, 30));
    ASSERT_TRUE(sounds());

    StandAcross(1, MusicPlayer::SecondsKeptSilent / 2);
    EXPECT_EQ(MusicPlayer::ZoneGain(), 0);
    EXPECT_TRUE(sounds()) << "kept while the chef may turn back";
    EXPECT_GT(Mixer::Get().BytesOf(garden) + garden.HeldBytes(), 0u);
    world.Play(MusicPlayer::SecondsKeptSilent);
    EXPECT_FALSE(sounds());
    EXPECT_EQ(Mixer::Get().BytesOf(garden), 0u);
    EXPECT_EQ(garden.HeldBytes(), 0u);
    EXPECT_FALSE(garden.IsBeingMade());
    world.Play(1);
    EXPECT_EQ(Mixer::Get().BytesOf(garden), 0u) << "not made again while unheard";

    StandAcross(0.3f);
    EXPECT_GT(MusicPlayer::ZoneGain(), 0);
    EXPECT_TRUE(sounds());
    EXPECT_TRUE(world.PlayUntil([&] { return Mixer::Get().BytesOf(garden) > 0; }, 30));
}

// Played alone, an island sounds as it does in the world with the chef deep inside it.
TEST(IslandAlone, PlaysItsOwnPieceOrTheDefaultTrack) {
    for (const ZoneId zone : {ZoneId::Glace, Potager}) {
        SCOPED_TRACE(NameOf(zone));
        TestEngine engine{{.arguments = {"-map", std::string(NameOf(zone))}}};
        engine.Start(GameProgram());
        ASSERT_TRUE(engine.PlayUntil([] { return bool(Scenes::FindObject("MusiqueDeZone")); }, 30));
        engine.Play(0.5);
        const ZoneAmbience& record = *AmbienceOf(zone);
        const Handle<SceneObject> track = Scenes::FindObject("Musique " + record.music->Name());
        if (record.music == GameSounds()->Music(MusicId::Garden)->clip) {
            EXPECT_FALSE(track);
            EXPECT_FLOAT_EQ(MusicPlayer::ZoneGain(),
                            record.musicVolume / GameSounds()->Music(MusicId::Garden)->volume);
        } else {
            ASSERT_TRUE(track);
            EXPECT_TRUE(track->Get<AudioSource>()->IsPlaying());
            EXPECT_FLOAT_EQ(track->Get<AudioSource>()->Volume(),
                            GameAudio::Settings()->MusicGain() * record.musicVolume);
            EXPECT_EQ(MusicPlayer::ZoneGain(), 0);
        }
    }
}

TEST(Credits, NameEveryPieceOfMusic) {
    for (const Piece& piece : Pieces())
        EXPECT_THAT(SettingsScreen::MusicCredit, testing::HasSubstr(piece.title));
}

}  // namespace
}  // namespace pelmora
