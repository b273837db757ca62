/*
 * Sets where Glace's landmarks stand and how large they are, as compile-time constants, and
 * declares the functions that paint the ground and lay the island out. Positions are points on the
 * ground plane, and a Clearing adds a radius to one. The two igloos are sized by scale, not by
 * length.
 */
#pragma once

#include "content/world/layout.h"

/// The places that Glace's ground and its props must agree on.
namespace pelmora::Glace {

inline constexpr Vec2 Hearth{-3.7f, -23.2f};
inline constexpr Vec2 BridgeCenter{0.3f, 8.6f};
// Measured from the centre to each side: with BridgeCenter it spans x from -1.6 to 2.2 and y from
// 5.7 to 11.5.
inline constexpr Vec2 BridgeHalfSize{1.9f, 2.9f};
inline constexpr Vec2 PalacePlace{23.2f, 20.4f};
inline constexpr Clearing Village{{-20, -21}, 3.6f};
inline constexpr Clearing Rink{{19, -21}, 5};
inline constexpr Clearing FishingPond{{-4.6f, -5.2f}, 2.5f};
inline constexpr Clearing Grotto{{-20, 21}, 3.4f};
inline constexpr Vec2 CampIgloo{-4.9f, -16.6f}, ChiefsIgloo{-21.4f, -15};
inline constexpr float CampIglooScale = 0.9f, ChiefsIglooScale = 1.25f;
// Multiplied by the scales above, it puts the vent at 1.62 on the camp's igloo and at 2.25 on the
// chief's.
inline constexpr float IglooVentHeight = 1.8f;  ///< At a scale of 1.
inline constexpr float CampRadius = 3.2f;
inline constexpr float ArenaRadius = 6.6f;

// Along the ways, each in a painted pool of light.
inline constexpr Vec2 LanternPlaces[] = {{-4.3f, -12.8f}, {-10, 2.6f},   {-21, -2.4f},
                                         {13, -2.2f},     {18.2f, 2.6f}, {-3.4f, 12},
                                         {11, -19.4f},    {-12, -19.8f}, {-24.4f, -17.4f}};
inline constexpr Vec2 SnowLanternPlaces[] = {{3.4f, 0.2f},
                                             {-2.4f, 2.4f},
                                             {2.4f, 2.4f},
                                             {2.2f, -9},
                                             {-2.7f, -10.4f},
                                             {-2, -26.5f},
                                             {2.2f, -26.5f},
                                             {-2.3f, -16.4f},
                                             {2, -16.4f},
                                             // Low enough to stay lit along the way east.
                                             {22.5f, 2.4f},
                                             {22.5f, -2.4f},
                                             {26.5f, 2.4f},
                                             {26.5f, -2.4f}};

// Both painters draw on the painting they are given and can only read the terrain.
void PaintGround(Painting& ground, const Terrain& terrain);
void PaintSnowfield(Painting& ground, const Terrain& terrain);
void Lay(Layout& layout);

}  // namespace pelmora::Glace
