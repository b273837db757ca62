#pragma once

#include "content/world/layout.h"

/// The places that the garden's ground and its props must agree on.
namespace pelmora::Asie {

/// Gravel raked along x, and in rings round a group of stones.
struct GravelBed {
    Vec2 center;
    Vec2 size;
    Vec2 stones;
    float stoneScale;  ///< With 0 there is only moss, so that the bed stays open ground.
};

inline constexpr GravelBed GravelBeds[] = {{{-24.4f, -13.6f}, {9, 8.6f}, {-25.6f, -13.4f}, 1.2f},
                                           {{-5.4f, -6.6f}, {6.4f, 7.6f}, {-4.6f, -5.4f}, 0},
                                           {{5.6f, -7}, {6.4f, 8}, {4.8f, -8.4f}, 0},
                                           {{5.4f, -25.6f}, {6, 4.6f}, {4.8f, -25.2f}, 0.8f},
                                           {{-14, 4.6f}, {7, 3.8f}, {-15, 4.7f}, 0.8f},
                                           {{15, 25}, {9, 5.6f}, {13, 25.4f}, 1.1f},
                                           {{24, 4.4f}, {7, 3.6f}, {25, 4.4f}, 0}};

inline constexpr Vec2 Pond{19, -22};
inline constexpr Vec2 BridgePlace{0.3f, 8.6f};
inline constexpr Vec2 FootbridgePlace{-18, 10};
inline constexpr Vec2 PagodaPlace{-18, 23};
inline constexpr Vec2 BelfryPlace{24, 18};
inline constexpr Vec2 TeaHousePlace{-18, -22.4f};
inline constexpr float ArenaRadius = 6.4f;

void PaintGround(Painting& ground, const Terrain& terrain);
void PaintMoss(Painting& ground, const Terrain& terrain);
void Lay(Layout& layout);

}  // namespace pelmora::Asie
