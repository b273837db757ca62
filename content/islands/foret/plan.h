#pragma once

#include "content/world/layout.h"

/// The places that the wood's ground, its props and its fireflies must agree on.
namespace pelmora::Foret {

inline constexpr Vec2 Hearth{-3.7f, -23.2f};
inline constexpr Vec2 BridgeCenter{0.3f, 9.8f};
inline constexpr Vec2 BridgeHalfSize{1.8f, 2.8f};
inline constexpr Vec2 Village{-17, -20};
inline constexpr float ArenaRadius = 6.4f;

/// Each is ringed with glowing mushrooms, and full of fireflies.
inline constexpr Clearing Glades[] = {{{4.6f, -11}, 2.1f}, {{-4.6f, -4.2f}, 1.9f}, {{19, -20}, 3},
                                      {{-22, -10}, 2.8f},  {{-22, 22}, 3},         {{15, 4.6f}, 2},
                                      {{15, 24}, 2.6f}};

/// The runes at the arena's heart: a ring, and a spiral of three arms within it, each drawn through as many
/// points as `TriskeleSteps`. From the arena's centre.
inline constexpr float RuneRingRadius = 4;
inline constexpr int TriskeleSteps = 36;
Vec2 Triskele(int arm, int step);

void PaintGround(Painting& ground, const Terrain& terrain);
void PaintMoss(Painting& ground, const Terrain& terrain);
void Lay(Layout& layout);

}  // namespace pelmora::Foret
