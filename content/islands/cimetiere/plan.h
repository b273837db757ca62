#pragma once

#include "content/world/layout.h"

/// The places that the graveyard's ground, its props and its hauntings must agree on.
namespace pelmora::Cimetiere {

inline constexpr Vec2 Hearth{-3.9f, -23.4f};
inline constexpr Vec2 BridgeCenter{0.3f, 9.6f};
inline constexpr Vec2 FootbridgeCenter{-18.8f, 11};
inline constexpr Vec2 BridgeHalfSize{1.8f, 2.6f};
inline constexpr Vec2 WitchCircle{-16.5f, 16.5f};
inline constexpr Vec2 Enclosure{18, 15};
inline constexpr Vec2 MoonDial{2.5f, -8.5f};
inline constexpr float ArenaRadius = 6;
/// Where the monsters are posed for their portraits, seen from the south: only flat stones lie there.
inline constexpr Rect Stage{{-23, -27}, {-13, -1}};
inline constexpr Rect PumpkinPatches[] = {
    {{3.2f, -18.4f}, {8.4f, -14.4f}}, {{-29, -12.6f}, {-24, -8}}, {{20, -29}, {28, -25}}};

void PaintGround(Painting& ground, const Terrain& terrain);
void PaintTurf(Painting& ground, const Terrain& terrain);
void Lay(Layout& layout);

}  // namespace pelmora::Cimetiere
