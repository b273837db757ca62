#pragma once

#include <cstdint>

#include "engine/maths/vectors.h"

namespace pelmora {

/// A small uniform generator that gives the same sequence for a seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t Bits();
    float Value();  ///< 0 to 1, both included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    int Below(int count);  ///< 0 to count - 1; 0 when there is nothing to choose from.
    Vec2 InUnitDisc();
    Vec3 OnUnitSphere();
    Vec3 InUnitSphere();

private:
    std::uint64_t _state;
};

/// The running engine's own stream, which "-seed" seeds.
RandomStream& Random();

/// Smooth gradient noise: about 0..1, centred on 0.5, with features one unit across. Safe on any thread.
float Noise(float x, float y);
float Noise(Vec3 point);

}  // namespace pelmora
