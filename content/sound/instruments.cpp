#include "content/sound/instruments.h"

#include <span>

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
    }
    return {};
}

}  // namespace pelmora::synth
