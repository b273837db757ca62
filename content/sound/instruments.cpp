#include "content/sound/instruments.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/maths/scalar.h"

namespace pelmora::synth {

namespace {

struct Partial {
    float ratio;  ///< To the note's frequency.
    float gain;
    float decay;  ///< Seconds.
};

struct Timbre {
    std::span<const Partial> partials;
    float attack;   ///< Seconds.
    float release;  ///< Seconds that it rings on after the note.
};

// A string's high harmonics die first.
constexpr Partial PluckPartials[] = {{1, 0.5f, 0.6f},   {2, 0.3f, 0.35f},  {3, 0.18f, 0.2f},
                                     {4, 0.09f, 0.13f}, {5, 0.04f, 0.09f}, {6, 0.05f, 0.06f},
                                     {8, 0.03f, 0.04f}, {11, 0.02f, 0.02f}};
// A bar is carved so that its overtones fall near two octaves, and three and a third, above its note.
constexpr Partial MarimbaPartials[] = {
    {1, 0.75f, 0.3f}, {2, 0.05f, 0.12f}, {4, 0.22f, 0.05f}, {9.9f, 0.05f, 0.012f}};
constexpr Partial BellPartials[] = {
    {1, 0.6f, 0.7f}, {2.003f, 0.2f, 0.4f}, {3.01f, 0.08f, 0.22f}, {4.2f, 0.05f, 0.1f}, {5.43f, 0.03f, 0.05f}};
// Strong harmonics carry the line on a speaker too small for its fundamental.
constexpr Partial BassPartials[] = {
    {1, 0.55f, 0.7f}, {2, 0.35f, 0.4f}, {3, 0.18f, 0.2f}, {4, 0.09f, 0.12f}, {5, 0.04f, 0.07f}};
// Voices slightly out of tune beat slowly against each other.
constexpr Partial PadPartials[] = {
    {1, 0.45f, 8}, {1.004f, 0.14f, 8}, {0.997f, 0.14f, 8}, {2.002f, 0.14f, 6}, {2.996f, 0.05f, 4}};

// A steel tine rings on its note, with a faint clang far above it.
constexpr Partial CelestaPartials[] = {
    {1, 0.6f, 1.2f}, {2, 0.1f, 0.5f}, {3, 0.05f, 0.3f}, {5.9f, 0.07f, 0.08f}, {8.5f, 0.03f, 0.04f}};
// A wet rim, rubbed: nearly pure, with a twin a shade sharp that makes it shimmer.
constexpr Partial GlassPartials[] = {
    {1, 0.55f, 6}, {1.0025f, 0.2f, 6}, {2, 0.07f, 3}, {3, 0.05f, 2}, {4.02f, 0.02f, 1}};
constexpr Partial FlutePartials[] = {{1, 0.6f, 8}, {2, 0.18f, 8}, {3, 0.07f, 8}, {4, 0.025f, 8}};
// Breathier and purer than the silver flute, and it scoops up into its notes.
constexpr Partial BambooFlutePartials[] = {{1, 0.6f, 8}, {2, 0.09f, 8}, {3, 0.05f, 8}};
// A closed pipe speaks mostly in its odd harmonics.
constexpr Partial ClarinetPartials[] = {{1, 0.55f, 6}, {2, 0.04f, 6}, {3, 0.3f, 5},    {4, 0.03f, 4},
                                        {5, 0.14f, 3}, {7, 0.07f, 2}, {9, 0.03f, 1.5f}};
constexpr Partial BassoonPartials[] = {{1, 0.5f, 3},     {2, 0.4f, 3}, {3, 0.28f, 2},
                                       {4, 0.16f, 1.5f}, {5, 0.1f, 1}, {6, 0.05f, 0.8f}};
// A silk string plucked hard: bright at first, and long.
constexpr Partial KotoPartials[] = {{1, 0.55f, 1.4f},  {2, 0.3f, 0.6f},  {3, 0.22f, 0.35f}, {4, 0.12f, 0.25f},
                                    {5, 0.09f, 0.15f}, {6, 0.04f, 0.1f}, {8, 0.03f, 0.05f}};
// Hollow, with little but the third harmonic over the note.
constexpr Partial WispPartials[] = {{1, 0.6f, 10}, {2, 0.06f, 10}, {3, 0.1f, 10}};
constexpr Partial OrganPartials[] = {{1, 0.5f, 20},  {2, 0.3f, 20},  {3, 0.12f, 20},
                                     {4, 0.12f, 20}, {6, 0.05f, 20}, {8, 0.04f, 20}};
// A hanging plate sounds many tones at once, none of them harmonics.
constexpr Partial GongPartials[] = {{1, 0.5f, 2.5f},   {1.52f, 0.3f, 2},    {2.07f, 0.25f, 1.5f},
                                    {2.76f, 0.15f, 1}, {3.44f, 0.1f, 0.7f}, {4.7f, 0.06f, 0.4f}};
constexpr Partial TrianglePartials[] = {
    {1, 0.5f, 0.8f}, {1.5f, 0.25f, 0.6f}, {2.33f, 0.2f, 0.5f}, {3.2f, 0.1f, 0.3f}};

/// A tone that a player keeps alive: its pitch may waver, start off the note, or carry the noise of breath.
struct Voice {
    Timbre timbre;
    float vibrato = 0;  ///< As a share of the frequency, reached after `vibratoDelay`.
    float vibratoHertz = 5;
    float vibratoDelay = 0.3f;
    float bend = 0;  ///< Semitones off the note at its start, which it leaves over `bendSeconds`.
    float bendSeconds = 0.05f;
    float breath = 0;  ///< Of noise around the third harmonic.
    float chiff = 0;   ///< Of a puff of noise as the note speaks.
};

/// Of a phase in turns, from 0 up to 1.
class SineTable {
public:
    SineTable() {
        for (std::size_t i = 0; i < _values.size(); ++i)
            _values[i] = std::sin(2 * std::numbers::pi * i / Size);
    }

    float operator()(float turns) const {
        const float place = turns * Size;
        const auto index = static_cast<std::size_t>(place);
        return _values[index] + (_values[index + 1] - _values[index]) * (place - index);
    }

private:
    static constexpr std::size_t Size = 4096;
    std::array<float, Size + 1> _values{};
};

/// Takes the air out of the top of a noise, above about `hertz`.
Wave Softened(Wave noise, float hertz) {
    const float share = 1 - std::exp(-TwoPi * hertz / SampleRate);
    float once = 0;
    float twice = 0;
    for (float& sample : noise) {
        once += (sample - once) * share;
        sample = twice += (once - twice) * share;
    }
    return noise;
}

Wave Sing(const Voice& voice, int key, float seconds) {
    constexpr float DecaysUntilInaudible = 10;
    static const SineTable Sine;
    const Timbre& timbre = voice.timbre;
    const float length = seconds + timbre.release;
    Wave wave(SampleCount(length));
    // How far the note's own tone turns at each sample; its partials follow it at their ratios.
    std::vector<float> turning(wave.size(), Frequency(key) / SampleRate);
    const float vibratoStep = voice.vibratoHertz / SampleRate;
    if (voice.vibrato > 0) {
        float phase = 0;
        for (std::size_t i = 0; i < turning.size(); ++i) {
            const float depth = voice.vibrato * std::min(1.0f, i / (voice.vibratoDelay * SampleRate));
            turning[i] *= 1 + depth * Sine(phase);
            if ((phase += vibratoStep) >= 1) phase -= 1;
        }
    }
    const std::size_t bent = std::min(turning.size(), SampleCount(voice.bendSeconds * DecaysUntilInaudible));
    const float bendFall = std::exp(-1 / (voice.bendSeconds * SampleRate));
    float octaves = voice.bend / 12;
    for (std::size_t i = 0; i < bent && voice.bend != 0; ++i) {
        // Two to the power of a small number, near enough for a fraction of a semitone.
        const float exponent = octaves * std::numbers::ln2_v<float>;
        turning[i] *= 1 + exponent * (1 + exponent / 2);
        octaves *= bendFall;
    }
    for (const auto& [ratio, gain, decay] : timbre.partials) {
        if (turning[0] * ratio >= 0.45f) continue;  // too near half the sample rate to be drawn
        const std::size_t count = std::min(wave.size(), SampleCount(decay * DecaysUntilInaudible));
        const float fall = std::exp(-1 / (decay * SampleRate));
        float level = gain;
        float phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            wave[i] += level * Sine(phase);
            level *= fall;
            if ((phase += turning[i] * ratio) >= 1) phase -= 1;
        }
    }
    if (voice.breath > 0) {
        const float band = std::min(3 * Frequency(key), 6000.0f);
        const Wave breath =
            Softened(Hiss(band, band, 1.2f, {.seconds = length, .attack = timbre.attack}, key), 2 * band);
        for (std::size_t i = 0; i < wave.size(); ++i) wave[i] += voice.breath * breath[i];
    }
    if (voice.chiff > 0) {
        const float band = std::min(2 * Frequency(key), 6000.0f);
        const Wave puff = Softened(
            Hiss(band, band, 2, {.seconds = 0.07f, .attack = 0.004f, .decay = 0.02f}, key + 1), 2 * band);
        for (std::size_t i = 0; i < std::min(puff.size(), wave.size()); ++i) wave[i] += voice.chiff * puff[i];
    }
    Shape(wave, {.seconds = length, .attack = timbre.attack, .release = timbre.release});
    return wave;
}

Wave Sound(const Timbre& timbre, int key, float seconds) {
    const float length = seconds + timbre.release;
    Wave wave(SampleCount(length));
    for (const auto& [ratio, gain, decay] : timbre.partials)
        AddPartial(wave, Frequency(key) * ratio, gain, decay);
    Shape(wave, {.seconds = length, .attack = timbre.attack, .release = timbre.release});
    return wave;
}

}  // namespace

Wave PlayNote(Instrument instrument, int key, float seconds) {
    using enum Instrument;
    switch (instrument) {
        case Pluck: return Sound({PluckPartials, 0.003f, 0.14f}, key, seconds);
        case Marimba: return Sound({MarimbaPartials, 0.002f, 0.25f}, key, seconds);
        case Bell: return Sound({BellPartials, 0.003f, 0.5f}, key, seconds);
        case Bass: return Sound({BassPartials, 0.008f, 0.07f}, key, seconds);
        case Pad: return Sound({PadPartials, 0.35f, 0.5f}, key, seconds);
        case Kick: return Glide(130, 42, {.seconds = 0.16f, .decay = 0.05f}, 0.3f);
        case Shaker: return Hiss(5500, 6500, 1.5f, {.seconds = 0.09f, .attack = 0.012f, .decay = 0.02f}, 1);
        case Woodblock: return Glide(1080, 1020, {.seconds = 0.08f, .attack = 0.001f, .decay = 0.014f}, 0.5f);
        case Celesta: return Sound({CelestaPartials, 0.001f, 0.8f}, key, seconds);
        case Glass: return Sound({GlassPartials, 0.12f, 0.6f}, key, seconds);
        case Flute:
            return Sing(
                {.timbre = {FlutePartials, 0.06f, 0.12f}, .vibrato = 0.004f, .breath = 0.03f, .chiff = 0.06f},
                key, seconds);
        case Clarinet: return Sound({ClarinetPartials, 0.03f, 0.1f}, key, seconds);
        case Bassoon: return Sound({BassoonPartials, 0.04f, 0.08f}, key, seconds);
        case Koto:
            return Sing({.timbre = {KotoPartials, 0.002f, 0.3f}, .bend = 0.3f, .bendSeconds = 0.04f}, key,
                        seconds);
        case Wisp:
            return Sing({.timbre = {WispPartials, 0.08f, 0.35f},
                         .vibrato = 0.008f,
                         .vibratoHertz = 5.5f,
                         .bend = -0.4f,
                         .bendSeconds = 0.07f},
                        key, seconds);
        case Organ: return Sound({OrganPartials, 0.03f, 0.12f}, key, seconds);
        case Tom: {
            Wave drum = Glide(150, 90, {.seconds = 0.4f, .attack = 0.001f, .decay = 0.12f}, 0.15f);
            const Wave skin = Hiss(900, 400, 1, {.seconds = 0.05f, .attack = 0.001f, .decay = 0.015f}, 2);
            for (std::size_t i = 0; i < skin.size(); ++i) drum[i] += 0.15f * skin[i];
            return drum;
        }
        case Brush: return Hiss(4000, 3000, 0.7f, {.seconds = 0.22f, .attack = 0.006f, .decay = 0.07f}, 3);
        case Gong: return Sound({GongPartials, 0.03f, 0.5f}, 45, 3);
        case BambooFlute:
            return Sing({.timbre = {BambooFlutePartials, 0.09f, 0.2f},
                         .vibrato = 0.006f,
                         .vibratoHertz = 4.5f,
                         .vibratoDelay = 0.5f,
                         .bend = -0.35f,
                         .bendSeconds = 0.08f,
                         .breath = 0.05f,
                         .chiff = 0.04f},
                        key, seconds);
        case Triangle: return Sound({TrianglePartials, 0.001f, 0.3f}, 100, 0.8f);
    }
    return {};
}

}  // namespace pelmora::synth
