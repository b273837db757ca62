/*
 * Fixes the landmarks as shared constants, so that the functions declared below can work from the
 * same positions and sizes.
 */
#pragma once

#include "content/world/layout.h"

/// The places that Bonbons' ground and its props must agree on.
namespace pelmora::Bonbons {

inline constexpr Vec2 Hearth{-4.85f, -24.25f};
inline constexpr Vec2 BridgeCenter{0.3f, 8.6f};
// Half the size of the Bridge prop, 3.8 by 5.4, so the two have to change together.
inline constexpr Vec2 BridgeHalfSize{1.9f, 2.7f};
inline constexpr Vec2 Source{-18, 9.8f};
inline constexpr Vec2 Basin{13.6f, 7.6f};
inline constexpr Clearing Village{{-20, -20}, 3.4f};
inline constexpr Clearing TeaParty{{19, -19}, 3.8f};
inline constexpr Clearing Meadow{{-20, 20}, 3.4f};
inline constexpr float CampRadius = 3.1f;
inline constexpr float ArenaRadius = 6.6f;

void PaintGround(Painting& ground, const Terrain& terrain);
void PaintIcing(Painting& ground, const Terrain& terrain);
void Lay(Layout& layout);

}  // namespace pelmora::Bonbons
