#pragma once

#include "content/world/layout.h"

/// The places that Sable's ground and its props must agree on.
namespace pelmora::Sable {

inline constexpr Vec2 Hearth{-3.4f, -23.6f};
inline constexpr Vec2 Ford{0.3f, 8.6f};
inline constexpr Clearing Souk{{-20, -21}, 4.2f};
inline constexpr Clearing Oasis{{19.5f, -19.5f}, 6.4f};
inline constexpr Clearing Temple{{-19, 19.5f}, 4.6f};
inline constexpr Clearing Crossroads{{0, 0}, 2.6f};
inline constexpr Clearing CampFloor{IslandGrid::Camp, 3.3f};
inline constexpr Clearing ArenaFloor{IslandGrid::Arena, 6.6f};

/// The braziers besides the camp's hearth: by the camp, at the tombs, and in pairs round the arena.
inline constexpr Vec2 Braziers[] = {{-4.6f, -21.6f}, {4.5f, -21.6f}, {16, 19.8f},   {19.2f, 19.8f},
                                    {2.4f, 14.4f},   {-2.4f, 14.4f}, {2.6f, 27.8f}, {-2.6f, 27.8f},
                                    {5.6f, 25.6f},   {-5.6f, 25.6f}};

void PaintGround(Painting& ground, const Terrain& terrain);
void PaintErg(Painting& ground, const Terrain& terrain);
void Lay(Layout& layout);

}  // namespace pelmora::Sable
