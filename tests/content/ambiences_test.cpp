/*
 * Reads the ambience of each zone and checks what the zones must have in common, then feeds edited
 * copies of one zone's JSON text to the reader to see which music names it accepts. Each test
 * makes its own TestEngine first and keeps it until the test ends.
 */
#include "content/world/ambiences.h"

#include <set>

#include <gmock/gmock.h>

#include "content/records/record.h"
#include "content/sound/game_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/assets.h"
#include "engine/render/post/post_profile.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

TEST(Ambiences, EveryZoneListsItsWeatherAndUndoesWhatALightPresetTrims) {
    TestEngine engine;
    for (const ZoneId zone : AllZones) {
        SCOPED_TRACE(NameOf(zone));
        const Ref<const ZoneAmbience> ambience = AmbienceOf(zone);
        EXPECT_EQ(ambience->zone, zone);
        EXPECT_FALSE(ambience->ambientBehaviours.empty());
        const Bloom& bloom = *ambience->postFx->Find<Bloom>();
        EXPECT_TRUE(bloom.downscale.overridden && bloom.maxIterations.overridden &&
                    bloom.highQualityFiltering.overridden);
    }
}

TEST(Ambiences, ThePotagerPlaysTheDefaultTrackAndEveryOtherIslandAPieceOfItsOwn) {
    TestEngine engine;
    const Ref<AudioClip> garden = GameSounds()->Music(MusicId::Garden)->clip;
    std::set<const AudioClip*> pieces;
    for (const ZoneId zone : AllZones) {
        SCOPED_TRACE(NameOf(zone));
        const Ref<AudioClip> music = AmbienceOf(zone)->music;
        ASSERT_TRUE(music);
        // Compares two conditions, so the test fails both when Potager lacks the garden track and
        // when another zone has it.
        EXPECT_EQ(music == garden, zone == ZoneId::Potager);
        pieces.insert(music.get());
    }
    // The set drops duplicates, so two zones with the same clip would leave it smaller than the
    // list of zones.
    EXPECT_EQ(pieces.size(), AllZones.size());
}

TEST(Ambiences, MusicIsNoneOrAPieceThatZonesPlay) {
    TestEngine engine;
    const std::string glace = ReadAsset(AmbienceFile(ZoneId::Glace));
    const std::string named = R"("music": "Glace",)";
    // Without this guard, a change in the file's spacing would make find return npos, and replace
    // would throw instead of showing the cause.
    ASSERT_NE(glace.find(named), std::string::npos);
    const auto with = [&](std::string_view music) {
        // Starts from a fresh copy on each call, so the edits never add up.
        std::string text = glace;
        return text.replace(text.find(named), named.size(), music);
    };
    EXPECT_EQ(ReadAmbience(ZoneId::Glace, with(""))->music, nullptr) << "the default track";
    EXPECT_EQ(ReadAmbience(ZoneId::Glace, with(R"("music": "Sable",)"))->music,
              AmbienceOf(ZoneId::Sable)->music);
    for (const std::string_view wrong : {R"("music": "Menu",)", R"("music": "Glaçon",)", R"("music": 2,)"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THAT(
            [&] { ReadAmbience(ZoneId::Glace, with(wrong)); },
            testing::ThrowsMessage<RecordError>(testing::StartsWith("ambiences/Glace.json : music : ")));
    }
}

}  // namespace
}  // namespace pelmora
