/*
 * Measures the synthesizer's output at each stage: single notes, the loudness meter and limiter,
 * scores read from text, whole pieces, and the clips the game plays. Small helpers build test
 * tones and measure level, pitch strength or what a phone speaker loses. The later tests lean on
 * the loudness meter, which is itself checked against tones of known level. Single sounds are mono
 * waves, while a performed piece interleaves left and right, so its indices and sizes count two
 * values per moment.
 */
#include <complex>
#include <map>
#include <numbers>
#include <numeric>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "content/sound/effects.h"
#include "content/sound/game_sounds.h"
#include "content/sound/themes.h"
#include "core/settings/sound_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/maths/scalar.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora::synth {

namespace {

// As an amplitude: 10^(-1/20) is about 0.891.
constexpr float MinusOneDecibel = 0.891f;
/// How the game plays a sound that comes from the chef's side, about 22 m from the camera.
constexpr float BesideTheChef = 0.47f;

// The offset of the wave from zero. Summing from 0.0 keeps the total in double precision; the wave
// must not be empty.
double Mean(const Wave& wave) {
    return std::accumulate(wave.begin(), wave.end(), 0.0) / wave.size();
}

Wave Tone(float hertz, float amplitude, float seconds) {
    Wave wave(SampleCount(seconds));
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] = amplitude * std::sin(TwoPi * hertz * i / SampleRate);
    return wave;
}

// Takes the first wave by value, so the caller's own is left as it was and can be joined again.
Wave Joined(Wave first, const Wave& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// What a phone's small speaker takes away from a sound, in decibels of loudness.
float PhoneLoss(const Wave& sound) {
    // The filter works in place, hence the copy. The result is positive when the filter takes
    // loudness away.
    Wave phone = sound;
    HighPass(phone, 500);
    return Loudness(sound) - Loudness(phone);
}

// Multiplies the wave by a unit vector turning at the given frequency and sums: a component at
// that frequency adds up, others mostly cancel. The sum is not divided by the length, so only
// strengths from the same wave can be compared.
double StrengthAt(const Wave& wave, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < wave.size(); ++i)
        sum += std::polar(1.0, TwoPi * hertz * i / SampleRate) * double{wave[i]};
    return std::abs(sum);
}

TEST(Instruments, SoundTheNoteThatIsWritten) {
    using enum Instrument;
    // Key 57 is 12 semitones under the 440 Hz of key 69, so 220 Hz.
    constexpr int A3 = 57;
    for (Instrument instrument :
         {Pluck, Marimba, Bell,        Bass,  Pad,   Celesta, Glass, Flute, Clarinet, Bassoon, Koto,
          Wisp,  Organ,   BambooFlute, Brass, Piano, Toy,     Saw,   Oud,   Ney,      Anvil,   Horn}) {
        const Wave note = PlayNote(instrument, A3, 0.4f);
        const double inTune = StrengthAt(note, 220);
        // 1.5 Hz either side is about 12 cents, a small fraction of a semitone, so a slightly
        // mistuned instrument fails. The other frequencies catch a note that sounds an octave off
        // or is outweighed by its second or third harmonic.
        for (double hertz : {110.0, 218.5, 221.5, 440.0, 660.0})
            EXPECT_GT(inTune, StrengthAt(note, hertz)) << static_cast<int>(instrument) << " at " << hertz;
        // A note that began or ended away from zero would make the speaker jump, which is heard as
        // a click.
        EXPECT_EQ(note.front(), 0);
        EXPECT_EQ(note.back(), 0);
    }
}

TEST(Instruments, StrikeTheirPercussionWithoutAClick) {
    using enum Instrument;
    for (Instrument instrument : {Kick, Shaker, Woodblock, Tom, Brush, Gong, Triangle}) {
        const Wave stroke = PlayNote(instrument, 0, 0.25f);
        EXPECT_GT(Peak(stroke), 0.1f) << static_cast<int>(instrument);
        EXPECT_EQ(stroke.front(), 0) << static_cast<int>(instrument);
        EXPECT_EQ(stroke.back(), 0) << static_cast<int>(instrument);
    }
}

/// In decibels, over the whole sound.
double LevelOf(const Wave& wave) {
    // The mean of the squares, without any weighting for the ear: a full-scale sine reads about -3
    // dB. This differs from Loudness, which weighs frequencies.
    const double energy = std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0);
    return 10 * std::log10(energy / wave.size());
}

/// What a phone's small speaker leaves: nothing much under 500 Hz, as through two high-pass filters there.
Wave ThroughAPhone(Wave wave) {
    const double turn = TwoPi * 500 / SampleRate;
    // For a Butterworth response the usual sin / 2Q has Q = 1 / sqrt(2), which gives sin /
    // sqrt(2).
    const double width = std::sin(turn) / std::numbers::sqrt2;
    const double a0 = 1 + width, a1 = -2 * std::cos(turn) / a0, a2 = (1 - width) / a0;
    // The third feed-forward coefficient equals the first, so the loop below adds the newest and
    // the second-last input before multiplying by b0.
    const double b0 = (1 + std::cos(turn)) / 2 / a0, b1 = -2 * b0;
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass starts from silence, with its own history of two inputs and two outputs.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& sample : wave) {
            const double y = b0 * (sample + x2) + b1 * x1 - a1 * y1 - a2 * y2;
            // Shifts the history: x2 takes the old x1, and x1 the input. This must come before the
            // sample is overwritten with the output, or the filter would feed on its own result.
            x2 = std::exchange(x1, sample);
            y2 = std::exchange(y1, y);
            sample = static_cast<float>(y);
        }
    }
    return wave;
}

TEST(Instruments, LowDrumsAreStillHeardOnAPhone) {
    using enum Instrument;
    // Their thump is gone there; the shell's and the skin's higher modes must carry the stroke.
    for (Instrument drum : {Taiko, Tom, Doum, Gong}) {
        const Wave stroke = PlayNote(drum, 0, 0.2f);
        EXPECT_LT(LevelOf(stroke) - LevelOf(ThroughAPhone(stroke)), 15) << static_cast<int>(drum);
    }
    // The model itself: a low tone all but vanishes, a high one passes.
    for (const auto& [hertz, least, most] : {std::tuple{100.0f, 50.0, 60.0}, {2000.0f, 0.0, 0.5}}) {
        Wave tone(SampleCount(0.5));
        AddPartial(tone, hertz, 0.5f, 1e6f);
        // 100 Hz is a fifth of the turning point, so each second-order pass takes about 20 *
        // log10(25) = 28 dB and the two together about 56, between the limits of 50 and 60. At
        // 2000 Hz the loss is a few hundredths of a decibel.
        const double lost = LevelOf(tone) - LevelOf(ThroughAPhone(tone));
        EXPECT_GT(lost, least) << hertz;
        EXPECT_LT(lost, most) << hertz;
    }
}

TEST(Instruments, HighNotesDoNotBuzzUpToTheTopOfHearing) {
    using enum Instrument;
    constexpr int D6 = 86, A6 = 93;
    for (const auto& [instrument, key] : {std::pair{Saw, D6}, {Toy, A6}, {Saw, A6}}) {
        const Wave note = PlayNote(instrument, key, 0.4f);
        const double fundamental = StrengthAt(note, Frequency(key));
        // The first harmonic above 10 kHz. D6 is about 1175 Hz, and 10000 / 1175 gives 8, plus 1
        // is 9, at about 10.6 kHz; for A6, at 1760 Hz, it is the 6th.
        const int lowestTooHigh = static_cast<int>(10000 / Frequency(key)) + 1;
        // Stops a little under half the sample rate, the highest frequency the wave can hold. Each
        // harmonic must lie 60 dB below the fundamental.
        for (int harmonic = lowestTooHigh; harmonic * Frequency(key) < 0.45f * SampleRate; ++harmonic)
            EXPECT_LT(StrengthAt(note, harmonic * Frequency(key)), 1e-3 * fundamental)
                << static_cast<int>(instrument) << " harmonic " << harmonic;
    }
}

TEST(Instruments, BassAndKickCarryOnAPhoneSpeaker) {
    // Through a speaker that gives nothing under 500 Hz, their fundamentals are gone; the harmonics remain.
    constexpr int E2 = 40, A2 = 45;
    const struct {
        Instrument instrument;
        int key;
        float mostLost;
    } cases[] = {{Instrument::Bass, E2, 12}, {Instrument::Bass, A2, 12}, {Instrument::Kick, 0, 13}};
    for (const auto& [instrument, key, mostLost] : cases)
        EXPECT_LT(PhoneLoss(PlayNote(instrument, key, 0.3f)), mostLost)
            << static_cast<int>(instrument) << key;
}

TEST(Loudness, ReadsTonesAsBroadcastMetersDo) {
    // A full-scale tone near 1 kHz reads 0 LUFS from both speakers; the highs are weighed up, the deep
    // bass down.
    const struct {
        float hertz, amplitude, lufs;
    } tones[] = {{997, 1, 0}, {997, 0.1f, -20}, {4000, 0.1f, -16.7f}, {25, 1, -11.1f}};
    for (const auto& [hertz, amplitude, lufs] : tones) {
        const Wave tone = Tone(hertz, amplitude, 1);
        EXPECT_NEAR(Loudness(tone), lufs, 0.3f) << hertz << " Hz at " << amplitude;
        // The same tone on both sides must read as the single wave does, so effects and pieces are
        // measured on one scale.
        EXPECT_NEAR(MeanLoudness(tone, tone), lufs, 0.3f) << hertz << " Hz at " << amplitude;
    }
    // A piece's silences and whispers do not lower its loudness; its quieter playing does.
    const Wave loud = Tone(997, 0.1f, 4);
    // Half of this is silence. Averaged in, it would bring the reading down 3 dB, to -23.
    EXPECT_NEAR(MeanLoudness(Joined(loud, Wave(loud.size())), Joined(loud, Wave(loud.size()))), -20, 0.3f);
    // The whisper is at about -60, above the usual absolute gate of -70, so it is the gate
    // relative to the piece's own level that must leave it out.
    const Wave whisper = Joined(loud, Tone(997, 0.001f, 4));
    EXPECT_NEAR(MeanLoudness(whisper, whisper), -20, 0.3f);
    // Half the amplitude is a quarter of the energy: the mean is (1 + 0.25) / 2 = 0.625 of the
    // loud part, which is 2 dB less.
    const Wave softer = Joined(loud, Tone(997, 0.05f, 4));
    EXPECT_NEAR(MeanLoudness(softer, softer), -22.0f, 0.3f);
    // A short sound is judged by its loudest tenth of a second.
    const Wave burst = Joined(Wave(SampleCount(0.5)), Tone(997, 0.1f, 0.1f));
    EXPECT_NEAR(Loudness(burst), -20, 0.3f);
    // Limited to the first half second, the measure must not see the burst that follows.
    EXPECT_NEAR(Loudness(burst, 0, SampleCount(0.5)), Loudness(Wave(SampleCount(0.5))), 0.01f);
}

TEST(Loudness, TheLimiterHoldsTheLoudestMomentsUnderTheCeilingAndLeavesTheRest) {
    Wave left = Tone(440, 0.3f, 2);
    Wave right = left;
    // The peak is put in the last 40 samples of one channel only, so that the limiter has to carry
    // its recovery over the loop's end and apply its gain to the other channel.
    const std::size_t nearTheEnd = left.size() - 40;
    for (std::size_t i = nearTheEnd; i < left.size(); ++i) right[i] = 0.9f;
    const Wave before = left;
    LimitLooped(left, right, 0.5f);

    EXPECT_LE(std::max(Peak(left), Peak(right)), 0.5f + 1e-5f);
    // Both channels go down together, a little ahead, and come back up after, round the loop's end too.
    EXPECT_LT(std::abs(left[nearTheEnd - 1]), std::abs(before[nearTheEnd - 1]) * 0.9f + 1e-6f);
    // Sample 1000 follows the peak only when the loop is taken round, so a limiter that stopped at
    // the end would leave it unchanged.
    EXPECT_LT(std::abs(left[1000]), std::abs(before[1000]));
    // A second from the peak the gain must be back to 1. The middle falls after 440 whole cycles,
    // where the tone is near zero and would hide a change, so a point 37 samples on is compared as
    // well.
    for (std::size_t i : {left.size() / 2, left.size() / 2 + 37}) EXPECT_NEAR(left[i], before[i], 1e-3f);
}

TEST(Score, ReadsNotesHoldsAndChordTones) {
    const Score score{.beatsPerMinute = 120, .chords = "C | F | Am Bb"};
    // Bars have eight steps, and the line starts in bar 1, at step 8. A dash lengthens the note
    // before it, a dot is a rest, and an apostrophe raises by an octave: Bb3' is key 70. A
    // lower-case c plays the whole chord, and digits pick a tone of the chord in force: at step 20
    // that is already Bb, so 1 gives 70.
    const Track track{.line = "F#4 - . - Bb3' . . . | c - . 5 1 . 3' .", .fromBar = 1, .lowestKey = 60};
    const std::vector<Note> expected = {{8, 2, 66},     {12, 1, 70}, {16, 2, 60, 0}, {16, 2, 64, 1},
                                        {16, 2, 69, 2}, {19, 1, 64}, {20, 1, 70},    {22, 1, 74}};
    EXPECT_EQ(NotesOf(score, track), expected);
    // Three bars of four beats, at half a second a beat.
    EXPECT_DOUBLE_EQ(SecondsOf(score), 6);
    // In turn: a bar that is too short, an unknown letter, a note without its octave, an
    // apostrophe with nothing to raise, and an empty line.
    for (const char* line : {"C4 - - -", "H4 . . . . . . .", "C . . . . . . .", "' . . . . . . .", ""})
        EXPECT_THROW(NotesOf(score, {.line = line}), std::invalid_argument) << line;
}

TEST(Score, ReadsBarsOfItsMetreAndEveryKindOfChord) {
    const Score waltz{.beatsPerMinute = 120, .chords = "Cmaj7 | Bdim Gsus4 | Dsus2", .meter = ThreeFour};
    // A bar of 3/4 has six steps, three for each of two chords. Over Gsus4, 3 gives C, key 60,
    // since the fourth takes the place of the third.
    const Track track{.line = "c - - - - - | 1 3 5 1 3 5 | c . . . . .", .lowestKey = 60};
    const std::vector<Note> expected = {{0, 6, 60, 0}, {0, 6, 64, 1}, {0, 6, 67, 2},  {0, 6, 71, 3},
                                        {6, 1, 71},    {7, 1, 62},    {8, 1, 65},     {9, 1, 67},
                                        {10, 1, 60},   {11, 1, 62},   {12, 1, 62, 0}, {12, 1, 64, 1},
                                        {12, 1, 69, 2}};
    EXPECT_EQ(NotesOf(waltz, track), expected);
    EXPECT_DOUBLE_EQ(SecondsOf(waltz), 4.5);
    // Eight steps fill a bar of 4/4 but are too many here.
    EXPECT_THROW(NotesOf(waltz, {.line = "C4 . . . . . . ."}), std::invalid_argument);
    for (const char* chords : {"Caug", "Cmaj", "Csus"})
        EXPECT_THROW(NotesOf({.chords = chords}, {.line = "c . . . . . . ."}), std::invalid_argument)
            << chords;
}

TEST(Instruments, StrikeDrumsAtOnceAndLetThemDieAway) {
    using enum Instrument;
    for (Instrument drum : {Kick, Shaker, Woodblock, Taiko, Snare, HiHat, Ride, Clap, Doum, Tek, Riq}) {
        const Wave stroke = PlayNote(drum, 0, 0.2f);
        const auto loudest =
            std::ranges::max_element(stroke, {}, [](float sample) { return std::abs(sample); });
        EXPECT_GT(std::abs(*loudest), 0.1f) << static_cast<int>(drum);
        // The peak must come within 40 ms of the start, so that the drum is heard on the beat.
        EXPECT_LT(loudest - stroke.begin(), SampleCount(0.04)) << static_cast<int>(drum);
        EXPECT_LT(stroke.size(), SampleCount(1)) << static_cast<int>(drum);
        EXPECT_EQ(stroke.front(), 0);
        EXPECT_EQ(stroke.back(), 0);
    }
}

TEST(Score, ReadsEveryKindOfChord) {
    const std::pair<std::string_view, std::vector<int>> kinds[] = {
        {"C", {60, 64, 67}},       {"Cm", {60, 63, 67}},        {"C7", {60, 64, 67, 70}},
        {"Cm7", {60, 63, 67, 70}}, {"Cmaj7", {60, 64, 67, 71}}, {"C6", {60, 64, 67, 69}},
        {"Cm6", {60, 63, 67, 69}}, {"Cdim", {60, 63, 66}},      {"Ebmaj7", {62, 63, 67, 70}},
    };
    // Chord tones are placed from the lowest key upwards, whatever the root. In Ebmaj7 the
    // seventh, D, therefore lands on 62, below the root at 63.
    for (const auto& [chord, keys] : kinds) {
        const Score score{.beatsPerMinute = 120, .chords = chord};
        std::vector<int> played;
        for (const Note& note : NotesOf(score, {.line = "c . . . . . . .", .lowestKey = 60}))
            played.push_back(note.key);
        EXPECT_EQ(played, keys) << chord;
    }
    // A suffix that is not known must be refused, not read as the nearest shorter chord.
    for (std::string_view chord : {"Cmaj", "Cm7b5", "C9", "Cdim7"})
        EXPECT_THROW(NotesOf({.beatsPerMinute = 120, .chords = chord}, {.line = "c . . . . . . ."}),
                     std::invalid_argument)
            << chord;
}

TEST(Score, OnePassOfALoopSoundsAsItDoesInTheMiddleOfMany) {
    Wave once(SampleCount(4));
    Wave twice(2 * once.size());
    const Wave note = PlayNote(Instrument::Bell, 72, 0.5f);
    // The note starts 0.2 s before the loop's end and lasts longer, so its tail must wrap round to
    // the beginning.
    const std::size_t nearTheEnd = once.size() - SampleCount(0.2);
    MixLooped(once, note, nearTheEnd, 1);
    // Two passes in one wave: the second pass begins with the true tail of the first, which is
    // what the single looped pass has to reproduce.
    for (std::size_t start : {nearTheEnd, nearTheEnd + once.size()}) MixLooped(twice, note, start, 1);
    AddLoopedReverb(once, 1, 1);
    AddLoopedReverb(twice, 1, 1);

    // Makes sure that something did wrap round; otherwise two silent openings could agree.
    EXPECT_GT(std::abs(once[0]) + std::abs(once[20]), 0.05f);
    for (std::size_t i = 0; i < once.size(); ++i) once[i] -= twice[once.size() + i];
    EXPECT_LT(Peak(once), 1e-4f);
}

/// The most times that one bar of the highest notes comes back: what a listener follows is the top line.
int MostRepeatedBarOfTheTopLine(const Score& score) {
    // A step seen for the first time starts at 0, so its first note replaces it and higher ones
    // then win, whichever track they come from.
    std::map<int, int> tops;  // by step
    for (const Track& track : score.tracks)
        for (const Note& note : NotesOf(score, track)) tops[note.step] = std::max(tops[note.step], note.key);
    std::map<int, std::vector<std::pair<int, int>>> bars;
    // Notes are filed by bar and by their place in it: with eight steps, step 19 goes to bar 2,
    // place 3. Bars can then be compared wherever they stand in the piece. Note lengths play no
    // part, and bars without notes are absent.
    for (const auto& [step, key] : tops)
        bars[step / score.StepsPerBar()].emplace_back(step % score.StepsPerBar(), key);
    std::map<std::vector<std::pair<int, int>>, int> counts;
    int most = 0;
    // Counts each bar's line as it comes and keeps the highest count reached.
    for (const auto& [bar, line] : bars) most = std::max(most, ++counts[line]);
    return most;
}

// The checks on themes run over this list, so a piece is covered by them only once it is added
// here.
constexpr const Score* Pieces[] = {&GardenTheme, &TitleTheme, &GlaceTheme,   &CimetiereTheme, &ForetTheme,
                                   &AsieTheme,   &LaveTheme,  &BonbonsTheme, &VilleTheme,     &SableTheme};

TEST(Themes, AreLongAndEquallyLoudLeaveHeadroomAndLoopWithoutAClick) {
    for (const Score* piece : Pieces) {
        const Score& score = *piece;
        SCOPED_TRACE(score.chords);
        EXPECT_GE(SecondsOf(score), 45);
        const Wave stereo = Perform(score);
        EXPECT_EQ(stereo.size(), 2 * SampleCount(SecondsOf(score)));
        EXPECT_LE(Peak(stereo), PiecePeak + 1e-5f);
        EXPECT_NEAR(Mean(stereo), 0, 0.002);
        Wave sides[2];
        // Even values are the left side and odd ones the right; the meter takes them apart.
        for (std::size_t i = 0; i < stereo.size(); ++i) sides[i % 2].push_back(stereo[i]);
        EXPECT_NEAR(MeanLoudness(sides[0], sides[1]), PieceLoudness, 0.5f);
        for (std::size_t side : {0, 1}) {
            const float last = stereo[stereo.size() - 2 + side];
            const float beforeLast = stereo[stereo.size() - 4 + side];
            // The first sample must carry on the straight line through the last two: after 0.08
            // and 0.10 it should be near 0.12. A mere comparison with the last sample would blame
            // a steep but smooth wave.
            EXPECT_NEAR(stereo[side], 2 * last - beforeLast, 0.005f);
        }
    }
    for (const Score& score : {GardenTheme, TitleTheme}) EXPECT_GE(SecondsOf(score), 45);
}

TEST(Themes, DevelopInsteadOfRepeatingABar) {
    // A tune may be stated, answered and brought back; a fourth time is a copy.
    constexpr Track Tune{.instrument = Instrument::Marimba,
                         .line = "E5 G5 . E5 C5 - D5 E5 | A5 - . G5 E5 - . ."};
    constexpr Track Copied[] = {Tune};
    // The line holds two bars and the chords eight, so it is played four times. This shows that
    // the count does notice copies before the real pieces are held to three.
    EXPECT_EQ(MostRepeatedBarOfTheTopLine({.chords = "C | Am | C | Am | C | Am | C | Am", .tracks = Copied}),
              4);
    for (const Score* score : Pieces) EXPECT_LE(MostRepeatedBarOfTheTopLine(*score), 3) << SecondsOf(*score);
}

TEST(GameSounds, EveryEffectPlayedIsShortCleanAndAsLoudAsTheOthers) {
    TestEngine engine;
    // Goes by number, so every identifier from 0 to UiTap must have a clip. PanelOpen, which has
    // none, has to stay outside that range.
    for (int id = 0; id <= static_cast<int>(SfxId::UiTap); ++id) {
        ASSERT_TRUE(GameSounds()->HasClip(SfxId{id})) << id;
        for (const Ref<AudioClip>& clip : GameSounds()->Sfx(SfxId{id})->clips) {
            SCOPED_TRACE(clip->Name());
            const Wave wave = clip->Samples()->Floats();
            EXPECT_LT(clip->Length(), 1.5f);
            EXPECT_LT(Peak(wave), MinusOneDecibel);
            EXPECT_NEAR(Loudness(wave), EffectLoudness, 2);
            EXPECT_NEAR(Mean(wave), 0, 0.002);
            EXPECT_EQ(wave.front(), 0);
            EXPECT_EQ(wave.back(), 0);
        }
    }
    EXPECT_FALSE(GameSounds()->HasClip(SfxId::PanelOpen));
}

TEST(GameSounds, TheChefsHurtAndTheKillsChimeAreHeardOverWhatSoundsWithThem) {
    TestEngine engine;
    // As played, at its volume: the mean of its variants over their first `seconds`.
    const auto level = [](SfxId id, float seconds, bool onAPhone) {
        const SfxEntry& entry = *GameSounds()->Sfx(id);
        float sum = 0;
        for (const Ref<AudioClip>& clip : entry.clips) {
            Wave wave = clip->Samples()->Floats();
            if (onAPhone) HighPass(wave, 500);
            // A length of 10 s takes in the whole sound, as effects last under 1.5 s.
            sum += Loudness(wave, 0, SampleCount(seconds));
        }
        // The mean is taken over decibels, then the entry's volume is added as decibels: a volume
        // of 0.5 takes off 6.
        return sum / entry.clips.size() + 20 * std::log10(entry.volume);
    };
    using enum SfxId;
    // The chime is compared only over the time that the eating sound lasts; what rings on
    // afterwards is not covered by it.
    const float feast = GameSounds()->Sfx(Devour)->clips.front()->Length();
    // The game plays a monster's sounds, and the swings, from about as far from the camera as the chef is.
    const float besideTheChef = 20 * std::log10(BesideTheChef);
    const struct {
        SfxId over, under;
        float seconds;
        bool onAPhone;
        float margin;  ///< Decibels: how much louder at least, or when negative how much quieter at most.
        float underInPlay = 0;  ///< Decibels that the game takes off the quieter one where it plays it.
    } cases[] = {
        {ChefHit, Hit, 10, false, -3},
        {Hit, ChefHit, 10, false, -3},
        {ChefHit, Hit, 10, true, 3, besideTheChef},
        {ChefDeath, Hit, 10, false, 3, besideTheChef},
        {ChefDeath, Hit, 10, true, 3, besideTheChef},
        {Hit, SwingBlade, 10, false, 3},
        {Hit, SwingWhisk, 10, false, 3},
        {Hit, SwingBlunt, 10, false, 3},
        {ChefHit, SwingBlunt, 10, false, 3},
        {StatGain, Devour, feast, false, 2},
        {StatGain, Devour, feast, true, 2},
    };
    // With the distance gain of 0.47, about -6.6 dB, subtracting underInPlay adds 6.6 to the
    // difference. A margin of 3 is then met by a sound up to 3.6 dB quieter at its own volume. The
    // pair of cases at -3 holds the two hits within 3 dB of each other.
    for (const auto& [over, under, seconds, onAPhone, margin, underInPlay] : cases) {
        EXPECT_GE(level(over, seconds, onAPhone) - level(under, seconds, onAPhone) - underInPlay, margin)
            << static_cast<int>(over) << " over " << static_cast<int>(under)
            << (onAPhone ? " on a phone" : "");
    }
}

TEST(GameSounds, ABusyFightOverTheLoudestBarsLeavesADecibelOfHeadroom) {
    TestEngine engine;
    // The garden's piece as it plays at the default settings, and its loudest two seconds.
    const Wave music = Perform(GardenTheme);
    const float musicGain =
        static_cast<float>(SoundSettings::DefaultMusic) * GameSounds()->Music(MusicId::Garden)->volume;
    // Counted in interleaved values, two for each moment, so a window that starts on a multiple of
    // it starts on a left sample.
    const std::size_t tenth = 2 * SampleCount(0.1);
    std::vector<double> energies(music.size() / tenth);
    // The bound drops an incomplete last tenth, which would otherwise index past the energies.
    for (std::size_t i = 0; i < energies.size() * tenth; ++i) energies[i / tenth] += Square(music[i]);
    constexpr std::size_t TenthsOfTheBars = 20;
    const std::size_t bars = TenthsOfTheBars * tenth;
    std::size_t loudest = 0;
    double most = 0;
    // Slides a window of two seconds along the piece, a tenth at a time.
    for (std::size_t first = 0; first + TenthsOfTheBars <= energies.size(); ++first) {
        const double energy =
            std::accumulate(energies.begin() + first, energies.begin() + first + TenthsOfTheBars, 0.0);
        if (energy > most) std::tie(most, loudest) = std::pair(energy, first * tenth);
    }

    // Two alerts, two swings, three hits and the chef hurt, each as soon after the last as its rules allow,
    // and each the loudest of its variants. The last hit kills, and the monster is eaten.
    using enum SfxId;
    const struct {
        float seconds;
        SfxId id;
        float distanceGain;
    } fight[] = {
        {0, Alert, BesideTheChef},   {0.3f, Alert, BesideTheChef}, {0.35f, SwingBlade, BesideTheChef},
        {0.45f, Hit, BesideTheChef}, {0.5f, ChefHit, 1},           {0.6f, SwingBlade, BesideTheChef},
        {0.65f, Hit, BesideTheChef}, {0.7f, Hit, BesideTheChef},   {0.7f, Devour, 1},
        {0.7f, StatGain, 1}};
    // Wherever it falls in those bars.
    for (float begins = 0; begins < 1; begins += 0.01f) {
        // A fresh copy of the bars for each start, so that one fight does not pile up on the last.
        Wave mix(music.begin() + loudest, music.begin() + loudest + bars);
        for (float& sample : mix) sample *= musicGain;
        for (const auto& [seconds, id, distanceGain] : fight) {
            const SfxEntry& entry = *GameSounds()->Sfx(id);
            // Chosen by peak and not by loudness, because the headroom depends on the highest
            // sample.
            const Ref<AudioClip>& clip = *std::ranges::max_element(
                entry.clips, {}, [](const Ref<AudioClip>& take) { return Peak(take->Samples()->Floats()); });
            const Wave sound = clip->Samples()->Floats();
            const std::size_t start = 2 * SampleCount(begins + seconds);
            // The mono sound is added equally to both sides. A tail that runs past the two seconds
            // is cut: the last sounds begin as late as about 1.69 s.
            for (std::size_t j = 0; j < sound.size() && start + 2 * j + 1 < mix.size(); ++j) {
                for (std::size_t side : {0, 1})
                    mix[start + 2 * j + side] += sound[j] * entry.volume * distanceGain;
            }
        }
        EXPECT_LT(Peak(mix), MinusOneDecibel) << "from " << begins << " s";
    }
}

TEST(GameSounds, MusicArrivesFromTheBackgroundAtItsAnnouncedLengthAsItsPerformanceIsHeld) {
    TestEngine engine;
    EXPECT_EQ(GameSounds()->Music(MusicId::Boss), nullptr);
    // The length is known from the score, before the performance has been made.
    EXPECT_FLOAT_EQ(GameSounds()->Music(MusicId::Garden)->clip->Length(), SecondsOf(GardenTheme));
    AudioClip& title = *GameSounds()->Music(MusicId::Menu)->clip;
    // The samples stay null until the background work delivers them, so the engine has to be run
    // meanwhile.
    ASSERT_TRUE(engine.PlayUntil([&] { return title.Samples() != nullptr; }));
    EXPECT_NEAR(title.Samples()->Seconds(), SecondsOf(TitleTheme), 0.001);
    // Made in 16 bits from the two sides, sample for sample what the interleaved performance rounds to.
    const HeldSamples performed =
        HeldSamples::Of({.values = Perform(TitleTheme), .channels = 2, .rate = SampleRate});
    EXPECT_EQ(title.Samples()->channels, 2);
    EXPECT_EQ(title.Samples()->rate, SampleRate);
    // Compared as a plain truth value, so that a failure does not print the samples.
    EXPECT_TRUE(title.Samples()->values == performed.values);
}

}  // namespace

}  // namespace pelmora::synth
