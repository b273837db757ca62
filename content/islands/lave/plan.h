/*
 * Holds the positions and sizes shared between the sources that paint, lay out and model this
 * island, and declares the painting and layout functions. The constants are inline, so each source
 * that includes them uses the same object.
 */
#pragma once

#include "content/world/layout.h"

/// The places that Lave's ground, props and air must agree on.
namespace pelmora::Lave {

inline constexpr Vec2 Hearth{-3.4f, -23.4f};
inline constexpr Vec2 BridgeCenter{0.3f, 8.8f};
// Half extents: the full footprint is 3.8 by 6.2 around BridgeCenter.
inline constexpr Vec2 BridgeHalfSize{1.9f, 3.1f};
inline constexpr Vec2 ForgePlace{-24.5f, -22.5f};
inline constexpr Vec2 CraterPlace{23, -19};
inline constexpr Clearing ForgeYard{{-21.5f, -24.5f}, 4.6f};
inline constexpr Clearing Kitchen{{20, 22}, 4.4f};
inline constexpr Clearing Thicket{{-21, 23}, 8};
inline constexpr float CampRadius = 3.3f;
// MakeStoveTop derives its rim from this radius: at 6.6 the rim runs from 6.08 to 6.62.
inline constexpr float ArenaRadius = 6.6f;

inline constexpr Vec2 GeyserPlaces[] = {{4.4f, 3.6f}, {-6.2f, -11.4f}, {17, -9},
                                        {21, -6},     {-20, 4},        {25, -9.5f}};
inline constexpr Clearing Pools[] = {{{-4.9f, 3.9f}, 1.1f}, {{-23, -8}, 2.4f}, {{15.5f, -24}, 2.2f}};
inline constexpr Vec2 BrazierPlaces[] = {{-2.6f, -26.6f}, {2.6f, -26.6f}, {2.6f, -16.2f}, {-2.8f, -2.4f},
                                         {2.9f, 12.8f},   {-2.5f, 13},    {-13, -19.6f},  {14, 2.6f},
                                         {-15, 2},        {24, 2.4f},     {-25, -2.4f}};

void PaintGround(Painting& ground, const Terrain& terrain);
void PaintAshfield(Painting& ground, const Terrain& terrain);
void PaintBasaltGrain(Painting& tile);
void Lay(Layout& layout);

}  // namespace pelmora::Lave
