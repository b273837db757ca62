/*
 * Derives numbers and directions from one 64-bit state that `Bits` advances, so the order of calls
 * decides what a seed gives. The noise functions use no such state.
 */
#include "engine/maths/random.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace pelmora {

std::uint32_t RandomStream::Bits() {
    // SplitMix64: neighbouring seeds give unrelated sequences.
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomStream::Value() {
    // 24 bits fit a float exactly, and dividing by the largest of them makes 1 reachable.
    return static_cast<float>(Bits() >> 8) / 0xFFFFFF;
}

int RandomStream::Below(int count) {
    // Scales 32 bits to the count without a division: for 6, a draw of 0x80000000 gives 3.
    return count > 0 ? static_cast<int>(std::uint64_t{Bits()} * count >> 32) : 0;
}

Vec2 RandomStream::InUnitDisc() {
    const float angle = Range(0, TwoPi);
    // Area grows with the radius squared, so the root keeps points from crowding the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1, 1);
    const float angle = Range(0, TwoPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

float Noise(float x, float y) {
    // Off the lattice's planes, where whole coordinates would all give exactly one half.
    return Noise({x, y, 0.37f});
}

float Noise(Vec3 point) {
    return Clamp01(0.5f + 0.65f * stb_perlin_noise3(point.x, point.y, point.z, 0, 0, 0));
}

}  // namespace pelmora
