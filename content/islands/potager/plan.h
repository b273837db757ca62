#pragma once

#include "content/islands/potager/crops.h"
#include "content/world/layout.h"

/// The places that the Potager's ground and its props must agree on.
namespace pelmora::Potager {

/// Tilled earth with a crop in rows along x.
struct Plot {
    Vec2 center;
    Vec2 size;
    const Prop* crop;
    bool framed = false;  ///< A raised bed, which stops the chef. He walks over the others.
    Color ridges = Color::Hex(0x8C5E3A);

    static constexpr float RowGap = 0.9f;

    /// From its west end to its east end.
    std::vector<Outline> Rows() const;
};

std::vector<Plot> Plots();

inline constexpr Vec2 Hearth{-3.9f, -22.9f};
inline constexpr Vec2 CottagePlace{-24.6f, -22.6f};
/// Square to the axes, with its door to the camera: turned, its box would take in ground round its walls.
inline constexpr float CottageYaw = 180;
inline constexpr Vec2 Farmyard{-19.5f, -22};
inline constexpr Vec2 Picnic{24.5f, 4.6f};
inline constexpr Vec2 BridgeCenter{0.3f, 8.6f};
inline constexpr float ArenaRadius = 6.6f;

void PaintGround(Painting& ground, const Terrain& terrain);
void PaintCountryside(Painting& far, const Terrain& terrain);
void Lay(Layout& layout);

}  // namespace pelmora::Potager
