#include "content/sound/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "engine/maths/random.h"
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
// Strong harmonics up to some 800 Hz carry the line on a speaker too small for its fundamental: the ear
// hears the missing note in them.
constexpr Partial BassPartials[] = {{1, 0.48f, 0.7f},  {2, 0.36f, 0.45f}, {3, 0.3f, 0.3f},
                                    {4, 0.25f, 0.22f}, {5, 0.2f, 0.16f},  {6, 0.15f, 0.12f},
                                    {7, 0.11f, 0.09f}, {8, 0.08f, 0.07f}, {10, 0.04f, 0.05f}};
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

/// Wires swept over a skin: a swish, with little of the hiss above it.
Wave BrushStroke() {
    constexpr Envelope Stroke{.seconds = 0.22f, .attack = 0.006f, .decay = 0.07f};
    Wave stroke = Softened(Hiss(4000, 3000, 0.7f, Stroke, 3), 5000);
    Shape(stroke, {.seconds = Stroke.seconds, .attack = 0});
    for (float& sample : stroke) sample *= 2.2f;
    return stroke;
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

/// A held voice whose harmonics share one phase, so that a scoop or a vibrato bends them together.
struct Voicing {
    std::span<const float> harmonics;  ///< The gain of each, from the fundamental up.
    float attack;
    float release;
    float decay = 1e6f;
    float scoop = 0;  ///< Semitones under the note that it starts from.
    float scoopSeconds = 0.04f;
    float vibrato = 0;  ///< Semitones either side, reached after `vibratoDelay`.
    float vibratoHertz = 5.5f;
    float vibratoDelay = 0.3f;
    /// Each harmonic is this much weaker than the one below; it eases from the first value to the second.
    float brightnessFrom = 1;
    float brightnessTo = 1;
    float brightnessSeconds = 0.1f;
    float breath = 0;  ///< Noise around the note, as from a player's breath.
    /// Harmonics fade out over the last quarter below this, so that high notes do not buzz.
    float highestHertz = 0.45f * SampleRate;
};

/// A unit phasor that turns by a small angle at each sample.
struct Phasor {
    double cosine = 1;
    double sine = 0;

    void Turn(double angle) {
        // A short series is exact enough for one sample's turn, and far cheaper than the functions.
        const double square = angle * angle;
        const double c = 1 - square / 2 * (1 - square / 12);
        const double s = angle * (1 - square / 6 * (1 - square / 20));
        const double turned = cosine * c - sine * s;
        sine = sine * c + cosine * s;
        cosine = turned;
        const double norm = (3 - (cosine * cosine + sine * sine)) / 2;
        cosine *= norm;
        sine *= norm;
    }
};

/// One cycle of a voice's wave at a few brightnesses between its first and its last, so that a sample of a
/// note costs a few lookups however many harmonics it has.
class Cycles {
public:
    Cycles(const Voicing& voicing, double hertz)
        : _from(voicing.brightnessFrom),
          _to(voicing.brightnessTo),
          _levels(_from == _to ? 1 : Levels),
          _samples(_levels * Stride) {
        const double highest = std::min(0.45 * SampleRate, double{voicing.highestHertz});
        const std::size_t audible =
            std::min(voicing.harmonics.size(), static_cast<std::size_t>(highest / hertz));
        for (std::size_t level = 0; level < _levels; ++level) {
            const double brightness = _from + (_to - _from) * level / std::max<std::size_t>(_levels - 1, 1);
            double weight = 1;
            for (std::size_t n = 1; n <= audible; ++n, weight *= brightness) {
                const double fade = std::min(1.0, (highest - n * hertz) / (highest / 4));
                AddHarmonic(&_samples[level * Stride], n, voicing.harmonics[n - 1] * weight * fade);
            }
        }
    }

    /// The two cycles either side of a brightness, and how far it lies between them.
    struct Blend {
        const float* lower;
        const float* upper;
        float share;
    };

    Blend BlendAt(double brightness) const {
        if (_levels == 1) return {_samples.data(), _samples.data(), 0};
        const double height = std::clamp((brightness - _from) / (_to - _from), 0.0, 1.0) * (_levels - 1);
        const auto level = std::min(static_cast<std::size_t>(height), _levels - 2);
        const float* lower = &_samples[level * Stride];
        return {lower, lower + Stride, static_cast<float>(height - level)};
    }

    /// `phase` counts cycles, from 0 to 1.
    static float At(double phase, const Blend& blend) {
        const double position = phase * Length;
        const auto index = static_cast<std::size_t>(position);
        const auto fraction = static_cast<float>(position - index);
        return Between(Between(blend.lower[index], blend.lower[index + 1], fraction),
                       Between(blend.upper[index], blend.upper[index + 1], fraction), blend.share);
    }

private:
    static constexpr std::size_t Length = 1024;
    static constexpr std::size_t Stride = Length + 1;  ///< The cycle's first sample comes again at its end.
    static constexpr std::size_t Levels = 4;

    /// Unlike `std::lerp`, no test for the ends: this runs at every sample.
    static float Between(float from, float to, float share) { return from + (to - from) * share; }

    /// A sine that follows from its last two samples, as in `AddPartial`.
    static void AddHarmonic(float* cycle, std::size_t number, double gain) {
        const double step = TwoPi * number / Length;
        const double ofCurrent = 2 * std::cos(step);
        double current = 0;
        double previous = -gain * std::sin(step);
        for (std::size_t i = 0; i < Stride; ++i) {
            cycle[i] += static_cast<float>(current);
            previous = std::exchange(current, ofCurrent * current - previous);
        }
    }

    double _from;
    double _to;
    std::size_t _levels;
    std::vector<float> _samples;
};

constexpr double Ln2 = 0.6931471805599453;
/// A voice's pitch and brightness change slowly enough to be worked out once for this many samples.
constexpr std::size_t ControlSamples = 32;

/// Noise through a narrow band around the note, as from a player's breath.
void AddBreath(Wave& wave, double hertz, float gain, std::uint64_t seed) {
    constexpr double Resonance = 4;
    const double tuning = std::min(1.0, TwoPi * hertz / SampleRate);
    RandomStream random(seed);
    double low = 0;
    double band = 0;
    for (float& sample : wave) {
        low += tuning * band;
        band += tuning * (random.Range(-1, 1) - low - band / Resonance);
        sample += static_cast<float>(gain * band);
    }
}

Wave Voice(const Voicing& voicing, int key, float seconds) {
    const float length = seconds + voicing.release;
    Wave wave(SampleCount(length));
    const double hertz = Frequency(key);
    const Cycles cycles(voicing, hertz);
    const double controlSeconds = double{ControlSamples} / SampleRate;
    const double scoopFall = std::exp(-controlSeconds / voicing.scoopSeconds);
    const double brightnessFall = std::exp(-controlSeconds / voicing.brightnessSeconds);
    Phasor vibrato;
    double scoop = voicing.scoop;
    double brightness = voicing.brightnessFrom;
    double phase = 0;
    for (std::size_t start = 0; start < wave.size(); start += ControlSamples) {
        const double vibratoShare =
            std::clamp((start / double{SampleRate} - voicing.vibratoDelay) * 3, 0.0, 1.0);
        // Two terms of the exponential are enough for a bend of a semitone or less.
        const double bend = (voicing.vibrato * vibratoShare * vibrato.sine - scoop) * (Ln2 / 12);
        const double step = hertz / SampleRate * (1 + bend * (1 + bend / 2));
        const Cycles::Blend blend = cycles.BlendAt(brightness);
        for (std::size_t i = start; i < std::min(start + ControlSamples, wave.size()); ++i) {
            wave[i] = Cycles::At(phase, blend);
            phase += step;
            if (phase >= 1) phase -= 1;
        }
        vibrato.Turn(TwoPi * voicing.vibratoHertz * controlSeconds);
        scoop *= scoopFall;
        brightness = voicing.brightnessTo + (brightness - voicing.brightnessTo) * brightnessFall;
    }
    if (voicing.breath > 0) AddBreath(wave, hertz, voicing.breath, key);
    Shape(wave,
          {.seconds = length, .attack = voicing.attack, .decay = voicing.decay, .release = voicing.release});
    return wave;
}

/// Inharmonic rings, each at its own pitch in hertz, that all start at once.
Wave Rings(std::initializer_list<Partial> rings, float seconds) {
    Wave wave(SampleCount(seconds));
    for (const auto& [hertz, gain, decay] : rings) AddPartial(wave, hertz, gain, decay);
    Shape(wave, {.seconds = seconds, .attack = 0.001f, .release = 0.03f});
    return wave;
}

// A brass player's note brightens as the breath builds, and comes up to pitch from just under it.
constexpr float BrassHarmonics[] = {1,    0.75f, 0.62f, 0.5f,  0.38f, 0.28f,
                                    0.2f, 0.14f, 0.1f,  0.07f, 0.05f, 0.03f};
constexpr Voicing BrassVoicing{.harmonics = BrassHarmonics,
                               .attack = 0.03f,
                               .release = 0.09f,
                               .scoop = 0.4f,
                               .scoopSeconds = 0.03f,
                               .vibrato = 0.12f,
                               .vibratoHertz = 5.2f,
                               .vibratoDelay = 0.25f,
                               .brightnessFrom = 0.35f,
                               .brightnessTo = 0.85f,
                               .brightnessSeconds = 0.07f};
// A horn is darker than a trumpet: fewer harmonics, a slower breath and a steadier tone.
constexpr float HornHarmonics[] = {1, 0.6f, 0.4f, 0.25f, 0.15f, 0.1f, 0.06f, 0.04f};
constexpr Voicing HornVoicing{.harmonics = HornHarmonics,
                              .attack = 0.06f,
                              .release = 0.15f,
                              .scoop = 0.2f,
                              .scoopSeconds = 0.04f,
                              .vibrato = 0.05f,
                              .vibratoHertz = 4.5f,
                              .vibratoDelay = 0.4f,
                              .brightnessFrom = 0.4f,
                              .brightnessTo = 0.75f,
                              .brightnessSeconds = 0.12f};
// Sixteen harmonics falling as one over their number: the edge of a bowed or buzzing string.
constexpr float SawHarmonics[] = {1,     0.5f, 0.33f, 0.25f,  0.2f,   0.17f,  0.14f,  0.125f,
                                  0.11f, 0.1f, 0.09f, 0.083f, 0.077f, 0.071f, 0.067f, 0.062f};
constexpr Voicing SawVoicing{.harmonics = SawHarmonics,
                             .attack = 0.05f,
                             .release = 0.25f,
                             .vibrato = 0.06f,
                             .vibratoHertz = 4.5f,
                             .vibratoDelay = 0.4f,
                             .brightnessFrom = 0.5f,
                             .brightnessTo = 0.9f,
                             .brightnessSeconds = 0.3f,
                             .highestHertz = 9000};
// Odd harmonics alone: hollow and bright, like a toy organ.
constexpr float ToyHarmonics[] = {1, 0, 0.33f, 0, 0.2f, 0, 0.14f, 0, 0.11f, 0, 0.09f};
constexpr Voicing ToyVoicing{.harmonics = ToyHarmonics,
                             .attack = 0.004f,
                             .release = 0.05f,
                             .decay = 0.6f,
                             .vibrato = 0.1f,
                             .vibratoHertz = 6,
                             .vibratoDelay = 0.18f,
                             .brightnessFrom = 1,
                             .brightnessTo = 0.8f,
                             .brightnessSeconds = 0.15f,
                             .highestHertz = 8000};
// A short-necked lute: a nasal tone that dulls as the string rings.
constexpr float OudHarmonics[] = {0.8f, 0.7f, 0.55f, 0.5f, 0.3f, 0.25f, 0.18f, 0.12f, 0.08f};
constexpr Voicing OudVoicing{.harmonics = OudHarmonics,
                             .attack = 0.002f,
                             .release = 0.12f,
                             .decay = 0.55f,
                             .scoop = 0.3f,
                             .scoopSeconds = 0.02f,
                             .brightnessFrom = 1,
                             .brightnessTo = 0.55f,
                             .brightnessSeconds = 0.25f};
// A reed flute is mostly fundamental and breath.
constexpr float NeyHarmonics[] = {1, 0.3f, 0.12f, 0.05f};
constexpr Voicing NeyVoicing{.harmonics = NeyHarmonics,
                             .attack = 0.07f,
                             .release = 0.15f,
                             .scoop = 0.5f,
                             .scoopSeconds = 0.06f,
                             .vibrato = 0.18f,
                             .vibratoHertz = 5,
                             .vibratoDelay = 0.35f,
                             .breath = 0.05f};
// Hammered strings: slightly sharp overtones, the high ones short-lived, two strings a hair apart.
constexpr Partial PianoPartials[] = {{1, 0.42f, 1.6f},       {1.0016f, 0.3f, 1.3f}, {2.002f, 0.28f, 0.8f},
                                     {3.006f, 0.14f, 0.45f}, {4.012f, 0.1f, 0.3f},  {5.02f, 0.05f, 0.2f},
                                     {6.03f, 0.04f, 0.12f},  {7.04f, 0.025f, 0.08f}};
// Struck steel rings at modes far from any harmonic series.
constexpr Partial AnvilPartials[] = {
    {1, 0.45f, 0.9f}, {2.76f, 0.3f, 0.5f}, {5.4f, 0.18f, 0.25f}, {8.93f, 0.1f, 0.12f}, {13.3f, 0.05f, 0.06f}};

/// A thump that falls in pitch, and the beater's knock on top, which a small speaker carries when it loses
/// the thump.
Wave KickDrum() {
    Wave kick = Glide(130, 42, {.seconds = 0.16f, .decay = 0.05f}, 0.9f);
    Mix(kick, Glide(720, 240, {.seconds = 0.035f, .attack = 0.001f, .decay = 0.012f}, 0.8f), 0, 0.55f);
    return kick;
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
        case Kick: return KickDrum();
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
        case Tom:
            return Layered(
                {{0, 1, Glide(150, 90, {.seconds = 0.4f, .attack = 0.001f, .decay = 0.12f}, 0.15f)},
                 {0, 0.9f,
                  Rings({{330, 0.35f, 0.08f}, {480, 0.45f, 0.065f}, {640, 0.4f, 0.05f}, {790, 0.25f, 0.035f}},
                        0.35f)},
                 {0, 0.2f, Hiss(900, 400, 1, {.seconds = 0.05f, .attack = 0.001f, .decay = 0.015f}, 2)}});
        case Brush: return BrushStroke();
        case Gong: return Sound({GongPartials, 0.03f, 0.5f}, 59, 3);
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
        case Brass: return Voice(BrassVoicing, key, seconds);
        case Piano: return Sound({PianoPartials, 0.002f, 0.18f}, key, seconds);
        case Toy: return Voice(ToyVoicing, key, seconds);
        case Saw: return Voice(SawVoicing, key, seconds);
        case Oud: return Voice(OudVoicing, key, seconds);
        case Ney: return Voice(NeyVoicing, key, seconds);
        case Anvil: return Sound({AnvilPartials, 0.001f, 0.6f}, key, seconds);
        case Taiko:
            return Layered(
                {{0, 1, Glide(105, 58, {.seconds = 0.75f, .attack = 0.002f, .decay = 0.22f}, 0.45f)},
                 {0, 0.85f,
                  Rings({{240, 0.4f, 0.12f}, {410, 0.5f, 0.1f}, {575, 0.5f, 0.08f}, {760, 0.35f, 0.05f}},
                        0.6f)},
                 {0, 0.35f, Hiss(900, 450, 0.8f, {.seconds = 0.1f, .attack = 0.001f, .decay = 0.025f}, 3)}});
        case Snare:
            return Layered(
                {{0, 0.8f, Hiss(3200, 2200, 0.7f, {.seconds = 0.28f, .attack = 0.001f, .decay = 0.07f}, 5)},
                 {0, 0.55f, Glide(210, 175, {.seconds = 0.14f, .attack = 0.001f, .decay = 0.04f}, 0.4f)}});
        case HiHat: return Hiss(6800, 6600, 2, {.seconds = 0.07f, .attack = 0.001f, .decay = 0.014f}, 7);
        case Ride:
            return Layered(
                {{0, 0.5f, Hiss(6900, 6300, 3, {.seconds = 0.45f, .attack = 0.001f, .decay = 0.14f}, 11)},
                 {0, 0.3f,
                  Rings({{2960, 0.4f, 0.16f}, {3017, 0.3f, 0.12f}, {4130, 0.3f, 0.1f}, {5310, 0.25f, 0.08f}},
                        0.4f)}});
        case Clap:
            return Layered(
                {{0, 0.7f, Hiss(1500, 1300, 1.3f, {.seconds = 0.02f, .attack = 0.001f, .decay = 0.005f}, 13)},
                 {0.011f, 0.8f,
                  Hiss(1500, 1300, 1.3f, {.seconds = 0.02f, .attack = 0.001f, .decay = 0.005f}, 17)},
                 {0.022f, 1,
                  Hiss(1600, 1100, 1.1f, {.seconds = 0.2f, .attack = 0.001f, .decay = 0.05f}, 19)}});
        case Doum:
            return Layered(
                {{0, 1, Glide(118, 82, {.seconds = 0.5f, .attack = 0.002f, .decay = 0.15f}, 0.6f)},
                 {0, 0.95f,
                  Rings({{290, 0.4f, 0.09f}, {470, 0.45f, 0.07f}, {620, 0.4f, 0.05f}, {780, 0.25f, 0.035f}},
                        0.45f)}});
        case Tek:
            return Layered(
                {{0, 1,
                  Rings(
                      {{640, 0.5f, 0.05f}, {1040, 0.35f, 0.035f}, {1610, 0.25f, 0.02f}, {2350, 0.2f, 0.012f}},
                      0.2f)},
                 {0, 0.5f,
                  Hiss(4200, 3000, 0.8f, {.seconds = 0.03f, .attack = 0.0005f, .decay = 0.006f}, 23)}});
        case Riq:
            return Layered(
                {{0, 0.6f, Hiss(6900, 6500, 4, {.seconds = 0.22f, .attack = 0.002f, .decay = 0.06f}, 29)},
                 {0.004f, 0.3f,
                  Rings({{5230, 0.4f, 0.07f}, {6410, 0.3f, 0.06f}, {7170, 0.3f, 0.05f}}, 0.2f)}});
        case Horn: return Voice(HornVoicing, key, seconds);
    }
    return {};
}

}  // namespace pelmora::synth
