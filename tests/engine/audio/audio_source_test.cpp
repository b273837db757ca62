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

    const SoundSamples heard = Mixer::Get().Record(0.5);
    int cycles = 0;
    for (std::size_t i = 2; i < heard.values.size(); i += 2)
        cycles += heard.values[i - 2] < 0 && heard.values[i] >= 0;
    EXPECT_NEAR(cycles / heard.Seconds(), 660, 6);
    EXPECT_NEAR(std::ranges::max(heard.values), 0.4f, 0.01f);
}

TEST(AudioSource, InSilenceItPlaysForAsLongOnTheUnscaledClock) {
    TestEngine engine;
    Time::SetScale(0);
    AudioSource& source = SceneObject::Create("Voice").Add<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>("tone", OneSecondOf440Hz()));
    source.SetPitch(2);
    source.Play();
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
