/*
 * Listens to an audio source through the mixer. Two tests record the output and compare it with
 * the tone that went in; the third runs without recording and follows IsPlaying over time. The
 * sounds are plain sine tones, so the expected pitch, volume and loop can be computed.
 */
#include "engine/audio/audio_source.h"

#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/runtime/time.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

SoundSamples OneSecondOf440Hz() {
    SoundSamples tone{.rate = 22050};
    for (int i = 0; i < tone.rate; ++i)
        tone.values.push_back(0.8f * std::sin(2 * std::numbers::pi * 440 * i / tone.rate));
    return tone;
}

TEST(AudioSource, IsHeardAtThePitchAndVolumeAskedFor) {
    TestEngine engine({.recordSound = true});
    AudioSource& source = SceneObject::Create("Voice").Add<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>("tone", 1.0f, OneSecondOf440Hz));
    source.SetPitch(1.5f);
    source.SetVolume(0.5f);
    source.Play();

    // At pitch 1.5 the clip of one second lasts 0.67, so half a second of recording stays within
    // it.
    const SoundSamples heard = Mixer::Get().Record(0.5);
    int cycles = 0;
    // Left and right alternate, so steps of 2 stay on one side, and each rise through zero is one
    // cycle. One cycle more or less in half a second shifts the result by 2 Hz.
    for (std::size_t i = 2; i < heard.values.size(); i += 2)
        cycles += heard.values[i - 2] < 0 && heard.values[i] >= 0;
    EXPECT_NEAR(cycles / heard.Seconds(), 660, 6);
    EXPECT_NEAR(std::ranges::max(heard.values), 0.4f, 0.01f);
}

// A long clip reaches the sound card in parts, over a few frames, and is heard whole and looped without a
// seam.
TEST(AudioSource, ALongClipLoopsAsOneSound) {
    TestEngine engine({.recordSound = true});
    // The 308700 frames are a whole number of periods, so the tone runs on across the loop and
    // `tone(frame)` also holds past the end of the clip.
    constexpr int Rate = 44100, Period = 100, Seconds = 7;
    const auto tone = [](std::size_t frame) {
        return 0.5f * static_cast<float>(
                          std::sin(2 * std::numbers::pi * static_cast<double>(frame % Period) / Period));
    };
    const Ref<AudioClip> clip = std::make_shared<AudioClip>("long", static_cast<float>(Seconds), [tone] {
        SoundSamples samples{.rate = Rate};
        for (std::size_t frame = 0; frame < Seconds * Rate; ++frame) samples.values.push_back(tone(frame));
        return samples;
    });
    AudioSource& source = SceneObject::Create("Voice").Add<AudioSource>();
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    int frames = 1;
    for (; clip->HeldBytes() > 0 || Mixer::Get().BytesOf(*clip) == 0; ++frames) engine.Step();
    EXPECT_GT(frames, 1);
    // Two sides of 16 bits for each of 308700 frames make 1234800 bytes, although the tone came
    // with a single side.
    EXPECT_EQ(Mixer::Get().BytesOf(*clip), 2 * sizeof(std::int16_t) * Seconds * Rate);

    const SoundSamples heard = Mixer::Get().Record(Seconds + 1);
    float worst = 0;
    for (std::size_t frame = 0; frame < heard.FrameCount(); ++frame)
        worst = std::max(worst, std::abs(heard.values[2 * frame] - tone(frame)));
    EXPECT_LT(worst, 0.001f);
}

TEST(AudioSource, InSilenceItPlaysForAsLongOnTheUnscaledClock) {
    TestEngine engine;
    Time::SetScale(0);
    AudioSource& source = SceneObject::Create("Voice").Add<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>("tone", OneSecondOf440Hz()));
    source.SetPitch(2);
    source.Play();
    // At pitch 2 the second of sound lasts 0.5: it still plays at 0.45 and is over at 0.55, though
    // scaled time stands still.
    engine.Play(0.45);
    EXPECT_TRUE(source.IsPlaying());
    engine.Play(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    engine.Play(2);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace pelmora
