#include <complex>
#include <numeric>

#include <gtest/gtest.h>

#include "content/sound/effects.h"
#include "content/sound/game_sounds.h"
#include "content/sound/themes.h"
#include "engine/audio/audio_clip.h"
#include "engine/maths/scalar.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora::synth {

namespace {

constexpr float MinusOneDecibel = 0.891f;

double Mean(const Wave& wave) {
    return std::accumulate(wave.begin(), wave.end(), 0.0) / wave.size();
}

double StrengthAt(const Wave& wave, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < wave.size(); ++i)
        sum += std::polar(1.0, TwoPi * hertz * i / SampleRate) * double{wave[i]};
    return std::abs(sum);
}

TEST(Instruments, SoundTheNoteThatIsWritten) {
    using enum Instrument;
    constexpr int A3 = 57;
    for (Instrument instrument : {Pluck, Marimba, Bell, Bass, Pad}) {
        const Wave note = PlayNote(instrument, A3, 0.4f);
        const double inTune = StrengthAt(note, 220);
        for (double hertz : {110.0, 218.5, 221.5, 440.0, 660.0})
            EXPECT_GT(inTune, StrengthAt(note, hertz)) << static_cast<int>(instrument) << " at " << hertz;
        EXPECT_EQ(note.front(), 0);
        EXPECT_EQ(note.back(), 0);
    }
}

TEST(Score, ReadsNotesHoldsAndChordTones) {
    const Score score{.beatsPerMinute = 120, .chords = "C | F | Am Bb"};
    const Track track{.line = "F#4 - . - Bb3' . . . | c - . 5 1 . 3' .", .fromBar = 1, .lowestKey = 60};
    const std::vector<Note> expected = {{8, 2, 66},     {12, 1, 70}, {16, 2, 60, 0}, {16, 2, 64, 1},
                                        {16, 2, 69, 2}, {19, 1, 64}, {20, 1, 70},    {22, 1, 74}};
    EXPECT_EQ(NotesOf(score, track), expected);
    EXPECT_DOUBLE_EQ(SecondsOf(score), 6);
    for (const char* line : {"C4 - - -", "H4 . . . . . . .", "C . . . . . . .", "' . . . . . . .", ""})
        EXPECT_THROW(NotesOf(score, {.line = line}), std::invalid_argument) << line;
}

TEST(Score, OnePassOfALoopSoundsAsItDoesInTheMiddleOfMany) {
    Wave once(SampleCount(4));
    Wave twice(2 * once.size());
    const Wave note = PlayNote(Instrument::Bell, 72, 0.5f);
    const std::size_t nearTheEnd = once.size() - SampleCount(0.2);
    MixLooped(once, note, nearTheEnd, 1);
    for (std::size_t start : {nearTheEnd, nearTheEnd + once.size()}) MixLooped(twice, note, start, 1);
    AddLoopedReverb(once, 1, 1);
    AddLoopedReverb(twice, 1, 1);

    EXPECT_GT(std::abs(once[0]) + std::abs(once[20]), 0.05f);
    for (std::size_t i = 0; i < once.size(); ++i) once[i] -= twice[once.size() + i];
    EXPECT_LT(Peak(once), 1e-4f);
}

TEST(Themes, AreLongEnoughLeaveHeadroomAndLoopWithoutAClick) {
    for (const Score& score : {GardenTheme, TitleTheme}) {
        const Wave stereo = Perform(score);
        EXPECT_GE(SecondsOf(score), 45);
        EXPECT_EQ(stereo.size(), 2 * SampleCount(SecondsOf(score)));
        EXPECT_LT(Peak(stereo), MinusOneDecibel);
        EXPECT_NEAR(Mean(stereo), 0, 0.002);
        for (std::size_t side : {0, 1}) {
            const float last = stereo[stereo.size() - 2 + side];
            const float beforeLast = stereo[stereo.size() - 4 + side];
            EXPECT_NEAR(stereo[side], 2 * last - beforeLast, 0.005f);
        }
    }
}

TEST(GameSounds, EveryEffectPlayedIsShortCleanAndAsLoudAsTheOthers) {
    TestEngine engine;
    for (int id = 0; id <= static_cast<int>(SfxId::UiTap); ++id) {
        ASSERT_TRUE(GameSounds()->HasClip(SfxId{id})) << id;
        for (const Ref<AudioClip>& clip : GameSounds()->Sfx(SfxId{id})->clips) {
            SCOPED_TRACE(clip->Name());
            const Wave wave = clip->Samples()->Floats();
            EXPECT_LT(clip->Length(), 1.5f);
            EXPECT_LT(Peak(wave), MinusOneDecibel);
            EXPECT_NEAR(20 * std::log10(Loudness(wave) / EffectLoudness), 0, 3);
            EXPECT_NEAR(Mean(wave), 0, 0.002);
            EXPECT_EQ(wave.front(), 0);
            EXPECT_EQ(wave.back(), 0);
        }
    }
    EXPECT_FALSE(GameSounds()->HasClip(SfxId::PanelOpen));
}

TEST(GameSounds, MusicArrivesFromTheBackgroundAtItsAnnouncedLength) {
    TestEngine engine;
    EXPECT_EQ(GameSounds()->Music(MusicId::Boss), nullptr);
    EXPECT_FLOAT_EQ(GameSounds()->Music(MusicId::Garden)->clip->Length(), SecondsOf(GardenTheme));
    AudioClip& title = *GameSounds()->Music(MusicId::Menu)->clip;
    ASSERT_TRUE(engine.PlayUntil([&] { return title.Samples() != nullptr; }));
    EXPECT_NEAR(title.Samples()->Seconds(), SecondsOf(TitleTheme), 0.001);
}

}  // namespace

}  // namespace pelmora::synth
