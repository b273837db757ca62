#pragma once

#include <cstdint>
#include <vector>

namespace pelmora {

/// A sound as plain data, which any thread may make.
struct SoundSamples {
    std::vector<float> values;  ///< -1..1; in stereo, left and right take turns.
    int channels = 1;           ///< 1 or 2.
    int rate = 44100;           ///< Frames a second.

    std::size_t FrameCount() const { return values.size() / static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(FrameCount()) / rate; }
};

/// A sound as a clip holds it for playing: 16 bits a value, half the room of `SoundSamples`.
struct HeldSamples {
    static constexpr float Full = 32767;

    /// Each value rounded, and held to -1..1 first.
    static HeldSamples Of(const SoundSamples& samples);
    /// The same from the two sides of a stereo sound, without interleaving them in floats first. Each side
    /// is let go as soon as it is held: the most held at once is the floats and a quarter more.
    static HeldSamples Stereo(std::vector<float> left, std::vector<float> right, int rate);

    std::vector<std::int16_t> values;  ///< In stereo, left and right take turns.
    int channels = 1;
    int rate = 44100;

    std::size_t FrameCount() const { return values.size() / static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(FrameCount()) / rate; }
    std::size_t Bytes() const { return values.size() * sizeof(std::int16_t); }

    /// Back to -1..1.
    std::vector<float> Floats() const;
};

}  // namespace pelmora
