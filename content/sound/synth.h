#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// The building blocks of every sound. They keep no state, so any thread may call them.
namespace pelmora::synth {

inline constexpr int SampleRate = 44100;

/// No finished sound exceeds this: -1.5 dBFS, which leaves room for resampling.
inline constexpr float PeakCeiling = 0.84f;

/// One channel, from -1 to 1.
using Wave = std::vector<float>;

std::size_t SampleCount(double seconds);

/// In hertz. Keys count semitones: 60 is middle C, and 69 is the A at 440 Hz.
float Frequency(int key);

/// Rises over `attack`, falls by a factor of e every `decay`, and is eased to silence by `seconds`.
struct Envelope {
    float seconds = 0;
    float attack = 0.003f;
    float decay = 1e6f;
    float release = 0.02f;
};

void Shape(Wave& wave, const Envelope& envelope);

/// Adds a sine wave that falls by a factor of e every `decay` seconds.
void AddPartial(Wave& wave, float hertz, float gain, float decay);

/// A tone that slides between two frequencies. `brightness`, 0 to 1, adds overtones.
Wave Glide(float fromHertz, float toHertz, const Envelope& envelope, float brightness = 0);

/// Noise through a band that slides between two frequencies, and narrows as `resonance` rises from 1.
Wave Hiss(float fromHertz, float toHertz, float resonance, const Envelope& envelope, std::uint64_t seed);

/// Adds `sound` from sample `start`. What passes the end comes round to the beginning.
void MixLooped(Wave& loop, const Wave& sound, std::size_t start, float gain);

/// Adds `sound` from `seconds`, lengthening `wave` if need be.
void Mix(Wave& wave, const Wave& sound, float seconds, float gain);

/// One of the sounds that make up another.
struct Layer {
    float start;  ///< Seconds.
    float gain;
    Wave sound;
};

/// The layers mixed, each from its start.
Wave Layered(std::initializer_list<Layer> layers);

/// Adds the echoes of a small room, those of the loop's end included. Channels that are given slightly
/// different values of `roomSize`, around 1, sound wide.
void AddLoopedReverb(Wave& loop, float wet, float roomSize);

/// Takes out any constant offset, and rumble too low to hear.
void RemoveRumble(Wave& wave);

float Peak(const Wave& wave);

/// Takes out what lies below `hertz`, by 12 dB an octave: below 500 Hz, about what a phone's speaker gives.
void HighPass(Wave& wave, float hertz);

/// Weighs a sound as the ear does: the highs lifted by 4 dB, as the head lifts them, and the deepest bass let
/// go. Loudness in LUFS is measured on what this leaves.
void WeighAsHeard(Wave& wave);

/// How loud a sound seems, in LUFS: the weighted energy of its loudest tenth of a second. A single channel
/// counts as heard from both speakers, as the mixer plays it.
float Loudness(const Wave& wave);

/// The same over a stretch: from sample `first`, `count` samples long.
float Loudness(const Wave& wave, std::size_t first, std::size_t count);

/// How loud a long piece seems as a whole, in LUFS: the mean weighted energy of its 400 ms blocks, leaving
/// out the near-silent ones and those far quieter than the rest, as broadcast meters do.
float MeanLoudness(const Wave& left, const Wave& right);

/// Scales to that `Loudness`, or as near as `PeakCeiling` allows.
void SetLoudness(Wave& wave, float loudness);

/// Lowers the loudest moments of a loop, smoothly and a little ahead of them, so that no sample of either
/// channel passes `ceiling`. The loop's end leads into its start.
void LimitLooped(Wave& left, Wave& right, float ceiling);

/// The gain, as a factor, of so many decibels.
float FromDecibels(float decibels);

}  // namespace pelmora::synth
