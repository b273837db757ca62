#pragma once

#include "content/world/island.h"

/// What the town's ground, layout and atmosphere must agree on.
namespace pelmora::Ville {

inline constexpr float StreetWidth = 4.2f;

// The z of what runs from east to west.
inline constexpr float HighStreet = 0.9f;
inline constexpr float StationRoad = -27;
inline constexpr float MetroLine = -30;
inline constexpr float CanalLine = 8.6f;

inline constexpr float MetroEnd =
    26;  ///< To either side of the avenue, where the track goes into its stations.
inline constexpr float TrainStarts[] = {-20,
                                        -2};  ///< Their x, far from the stations, where the world fits them.
inline constexpr float CanalReach = 27;       ///< To either side of the avenue.
inline constexpr float CanalWidth = 2.8f;
inline constexpr float BridgePlaces[] = {-19, 0.3f, 19};  ///< Their x.
inline constexpr Vec2 BridgeSize{4.2f, 4.4f};

inline constexpr Vec2 FountainSquare{0, -4.8f};
inline constexpr Vec2 FountainPlaces[] = {{-3.2f, -3.7f}, {3.2f, -3.7f}};
inline constexpr Vec2 PizzaPlaza{-8, -13.5f};
inline constexpr Vec2 ManholePlaces[] = {{1, -13},   {-1.1f, 3.6f}, {-14, 1.6f},
                                         {12, 0.2f}, {5, -26.4f},   {24, 1.7f}};
inline constexpr float ArenaRadius = 6.6f;

inline constexpr Rect Lawns[] = {{{-29.5f, 18.4f}, {-9, 24.6f}},
                                 {{-29.5f, -23.5f}, {-17, -15}},
                                 {{21.5f, 18.4f}, {29.5f, 24.6f}},
                                 {{21, -7.5f}, {29.5f, -2.6f}},
                                 {{-29.5f, -7}, {-21, -2.6f}}};

void PaintGround(Painting& ground, const Terrain& terrain);
void PaintSuburbs(Painting& far, const Terrain& terrain);
void Lay(Layout& layout);

}  // namespace pelmora::Ville
