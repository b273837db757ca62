/*
 * Checks the volume settings: values come from an ISettingsStore at construction, are brought into
 * range, and are written back only when they really change. Volumes and the muted flag are kept
 * apart, and the gains combine them for playback.
 */
#include "core/settings/sound_settings.h"

#include <cmath>
#include <map>

#include <gmock/gmock.h>

namespace pelmora {

namespace {

using testing::ElementsAre;
using testing::Pair;

struct MemoryStore final : ISettingsStore {
    double Get(std::string_view key, double fallback) const override {
        return values.contains(key) ? values.at(key) : fallback;
    }
    void Set(std::string_view key, double value) override { values[key] = value; }

    // The map holds views rather than copies, so the keys must outlive the store, as string
    // literals do.
    std::map<std::string_view, double> values;
};

}  // namespace

TEST(SoundSettings, StartsFromTheStoreWithoutWritingToIt) {
    MemoryStore store;
    const SoundSettings fresh(&store);
    EXPECT_EQ(fresh.MusicGain(), 0.7);
    EXPECT_EQ(fresh.SfxGain(), 1);
    EXPECT_TRUE(store.values.empty());

    // 3 is clamped to 1, NaN becomes 0 rather than spreading into the gains, and 0.5 already
    // counts as muted.
    store.values = {{"audio.music", 3}, {"audio.sfx", NAN}, {"audio.muted", 0.5}};
    const SoundSettings stored(&store);
    EXPECT_EQ(stored.Music(), 1);
    EXPECT_EQ(stored.Sfx(), 0);
    EXPECT_TRUE(stored.Muted());
}

TEST(SoundSettings, OnlyARealChangeIsStoredAndRaised) {
    MemoryStore store;
    SoundSettings settings(&store);
    int changes = 0;
    const Connection connection = settings.Changed.Connect([&] { ++changes; });

    // 1.5 is clamped to 1 before the comparison, so setting 1 next changes nothing.
    settings.SetMusic(1.5);
    settings.SetMusic(1);
    settings.SetMuted(false);
    EXPECT_EQ(changes, 1);

    settings.SetSfx(0.25);
    settings.SetMuted(true);
    EXPECT_EQ(changes, 3);
    EXPECT_THAT(store.values,
                ElementsAre(Pair("audio.music", 1), Pair("audio.muted", 1), Pair("audio.sfx", 0.25)));
}

TEST(SoundSettings, MutingSilencesTheGainsAndKeepsTheVolumes) {
    // Settings also work without a store.
    SoundSettings settings;
    settings.SetMuted(true);
    EXPECT_EQ(settings.MusicGain(), 0);
    EXPECT_EQ(settings.SfxGain(), 0);
    EXPECT_EQ(settings.Music(), 0.7);
}

TEST(SoundSettings, DecibelsRunFromSilenceToZero) {
    EXPECT_EQ(SoundSettings::ToDecibels(2), 0);
    EXPECT_NEAR(SoundSettings::ToDecibels(0.5), -6.0206, 1e-4);
    // The logarithm of 0 is infinite, so silence is fixed at -80. The way back gives exactly 0
    // there instead of the 0.0001 of the formula.
    EXPECT_EQ(SoundSettings::ToDecibels(0), -80);
    EXPECT_NEAR(SoundSettings::FromDecibels(-6.0206), 0.5, 1e-6);
    EXPECT_EQ(SoundSettings::FromDecibels(-80), 0);
}

}  // namespace pelmora
