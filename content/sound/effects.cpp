#include "content/sound/effects.h"

#include <cmath>

#include "content/sound/instruments.h"

namespace pelmora::synth {

namespace {

// Tuned effects keep to C major, the key of the garden theme that they are heard over.
enum Key {
    C4 = 60,
    E4 = 64,
    G4 = 67,
    A4 = 69,
    C5 = 72,
    E5 = 76,
    G5 = 79,
    A5 = 81,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    G6 = 91
};

/// Notes `gap` seconds apart. The last is held for `hold` seconds.
Wave Arpeggio(Instrument instrument, std::initializer_list<int> keys, float gap, float hold) {
    Wave wave;
    for (std::size_t i = 0; int key : keys) {
        Mix(wave, PlayNote(instrument, key, i + 1 == keys.size() ? hold : gap), i * gap, 1);
        ++i;
    }
    return wave;
}

/// Rounds off the sharpest peaks, as a speaker pushed hard does, with a little grit: the sound then seems
/// louder for its peaks. From -1 to 1.
Wave Squashed(Wave wave) {
    constexpr float Drive = 1.5f;
    const float gain = 1 / Peak(wave);
    for (float& sample : wave) sample = std::tanh(Drive * gain * sample) / std::tanh(Drive);
    return wave;
}

/// What tells one variant from the next.
struct Take {
    int number;
    float pitch;  ///< Scales its frequencies.

    Wave Tone(float from, float to, const Envelope& envelope, float brightness = 0) const {
        return Glide(from * pitch, to * pitch, envelope, brightness);
    }
    Wave Air(float from, float to, float resonance, const Envelope& envelope) const {
        return Hiss(from * pitch, to * pitch, resonance, envelope, number + SampleCount(envelope.seconds));
    }
};

constexpr float TakePitches[] = {1, 0.89f, 1.12f};

/// A thin cut through the air, with a hint of ringing steel.
Wave SwingBlade(Take take) {
    return Layered({{0, 1, take.Air(1100, 4600, 3.5f, {0.2f, 0.06f, 0.045f})},
                    {0.05f, 0.05f, take.Tone(3100, 3300, {0.16f, 0.01f, 0.05f})}});
}

/// Three quick flutters of wire.
Wave SwingWhisk(Take take) {
    return Layered({{0, 0.7f, take.Air(1300, 2400, 5, {0.08f, 0.025f, 0.02f})},
                    {0.055f, 1, take.Air(1700, 3100, 5, {0.09f, 0.025f, 0.02f})},
                    {0.11f, 0.7f, take.Air(2800, 1600, 5, {0.12f, 0.025f, 0.03f})}});
}

Wave SwingBlunt(Take take) {
    return Layered({{0, 1, take.Air(950, 260, 2.5f, {0.3f, 0.09f, 0.07f})},
                    {0.02f, 0.2f, take.Tone(190, 95, {0.24f, 0.07f, 0.06f}, 0.5f)}});
}

/// A thump, a splash and two drops of juice, squashed. The splash and the drops carry it on a phone's
/// speaker.
Wave Hit(Take take) {
    return Squashed(
        Layered({{0, 0.55f, take.Tone(330, 90, {0.13f, 0.002f, 0.045f}, 0.8f)},
                 {0, 0.9f, take.Air(2800, 600, 3, {0.15f, 0.003f, 0.05f})},
                 {0.04f, 0.35f, take.Tone(600, 1400, {0.05f, 0.004f, 0.02f})},
                 {0.08f + 0.015f * take.number, 0.2f, take.Tone(850, 1900, {0.05f, 0.004f, 0.018f})}}));
}

/// A startled "eh-hm?".
Wave Alert(Take take) {
    return Layered({{0, 0.7f, take.Tone(430, 560, {0.07f, 0.008f, 0.08f}, 0.9f)},
                    {0.08f, 1, take.Tone(560, 1000, {0.14f, 0.01f, 0.08f, 0.04f}, 0.7f)}});
}

/// Something crisp that breaks in several snaps.
Wave Bite(Take take) {
    return Layered({{0, 1, take.Air(2600, 1500, 1.5f, {0.04f, 0.002f, 0.012f})},
                    {0.017f, 0.7f, take.Air(3600, 2000, 1.5f, {0.03f, 0.002f, 0.008f})},
                    {0.036f, 0.8f, take.Air(1900, 900, 2, {0.06f, 0.002f, 0.018f})},
                    {0, 0.4f, take.Tone(240, 130, {0.07f, 0.003f, 0.025f}, 0.6f)}});
}

/// Two bites and a gulp, squashed: the snaps are sharp. The first comes a moment after the blow that kills,
/// which is heard at once.
Wave Devour(Take take) {
    constexpr float AfterTheBlow = 0.06f;
    return Squashed(
        Layered({{AfterTheBlow, 1, Bite(take)},
                 {AfterTheBlow + 0.12f, 0.85f, Bite({take.number + 1, take.pitch * 0.85f})},
                 {AfterTheBlow + 0.27f, 0.45f, take.Tone(360, 150, {0.08f, 0.012f, 0.08f}, 0.7f)},
                 {AfterTheBlow + 0.34f, 0.55f, take.Tone(170, 520, {0.11f, 0.012f, 0.06f}, 0.5f)}}));
}

Wave StatGain(Take take) {
    constexpr int Keys[][3] = {{G5, C6, E6}, {A5, C6, G6}, {G5, D6, G6}};
    const auto [first, second, third] = Keys[take.number];
    return Arpeggio(Instrument::Bell, {first, second, third}, 0.065f, 0.05f);
}

/// A dull knock and a cry of "ouf!", pitched high enough to carry on a phone's speaker.
Wave ChefHit(Take take) {
    return Layered({{0, 0.4f, take.Tone(220, 90, {0.12f, 0.002f, 0.04f}, 1)},
                    {0, 0.45f, take.Air(1400, 500, 1.5f, {0.08f, 0.002f, 0.025f})},
                    {0.02f, 0.8f, take.Tone(520, 330, {0.2f, 0.012f, 0.3f, 0.05f}, 1.2f)},
                    {0.02f, 0.3f, take.Air(1300, 900, 4, {0.2f, 0.012f, 0.1f, 0.05f})}});
}

/// Three drooping notes, a slide and a flop.
Wave ChefDeath(Take take) {
    return Layered({{0, 1, Arpeggio(Instrument::Pluck, {C5, A4, E4}, 0.19f, 0.2f)},
                    {0.57f, 0.5f, take.Tone(Frequency(E4), 130, {0.55f, 0.03f, 0.6f, 0.12f}, 1)},
                    {1.08f, 0.8f, take.Tone(150, 55, {0.2f, 0.003f, 0.06f}, 0.8f)},
                    {1.08f, 0.25f, take.Air(900, 300, 1.5f, {0.18f, 0.004f, 0.05f})}});
}

Wave Respawn(Take take) {
    return Layered({{0, 0.25f, take.Air(500, 3800, 4, {0.5f, 0.3f, 0.1f, 0.1f})},
                    {0.04f, 0.8f, Arpeggio(Instrument::Marimba, {C4, G4, C5, E5, G5}, 0.07f, 0.1f)},
                    {0.39f, 1, PlayNote(Instrument::Bell, C6, 0.25f)}});
}

/// A little fanfare, and glitter.
Wave LootReveal(Take take) {
    return Layered({{0, 0.9f, Arpeggio(Instrument::Marimba, {G4, C5, E5, G5}, 0.085f, 0.1f)},
                    {0.36f, 0.5f, Arpeggio(Instrument::Pluck, {C4, G4, E5}, 0.012f, 0.5f)},
                    {0.36f, 0.7f, Arpeggio(Instrument::Bell, {C6, E6, G6}, 0.06f, 0.4f)},
                    {0.3f, 0.08f, take.Air(4500, 6500, 6, {0.8f, 0.1f, 0.2f, 0.2f})}});
}

/// A rustle of cloth, and a buckle that closes.
Wave Equip(Take take) {
    return Layered({{0, 0.5f, take.Air(800, 2400, 1.5f, {0.11f, 0.04f, 0.03f})},
                    {0.07f, 0.8f, take.Tone(420, 300, {0.07f, 0.002f, 0.02f}, 1)},
                    {0.12f, 0.7f, take.Tone(1320, 1320, {0.16f, 0.002f, 0.04f}, 0.6f)}});
}

/// A bubble's pop.
Wave UiTap(Take take) {
    return take.Tone(520, 980, {0.08f, 0.003f, 0.024f}, 0.25f);
}

struct Recipe {
    SfxId id;
    Wave (*make)(Take);
    int variants;
};

constexpr Recipe Recipes[] = {
    {SfxId::SwingBlade, SwingBlade, 3}, {SfxId::SwingWhisk, SwingWhisk, 3},
    {SfxId::SwingBlunt, SwingBlunt, 3}, {SfxId::Hit, Hit, 3},
    {SfxId::Alert, Alert, 3},           {SfxId::Devour, Devour, 3},
    {SfxId::StatGain, StatGain, 3},     {SfxId::ChefHit, ChefHit, 3},
    {SfxId::ChefDeath, ChefDeath, 1},   {SfxId::Respawn, Respawn, 1},
    {SfxId::LootReveal, LootReveal, 1}, {SfxId::Equip, Equip, 2},
    {SfxId::UiTap, UiTap, 2},
};

Wave Finish(Wave wave) {
    RemoveRumble(wave);
    Shape(wave, {.seconds = static_cast<float>(wave.size()) / SampleRate, .attack = 0, .release = 0.005f});
    SetLoudness(wave, EffectLoudness);
    return wave;
}

}  // namespace

std::vector<Wave> MakeEffect(SfxId id) {
    std::vector<Wave> variants;
    for (const Recipe& recipe : Recipes) {
        if (recipe.id != id) continue;
        for (int take = 0; take < recipe.variants; ++take)
            variants.push_back(Finish(recipe.make({take, TakePitches[take]})));
    }
    return variants;
}

}  // namespace pelmora::synth
