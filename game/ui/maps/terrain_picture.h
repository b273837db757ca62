#pragma once

#include "core/zones/zone_id.h"
#include "engine/render/texture.h"

/// The painted picture of the islands in their sea, and the fog that veils the locked ones.
namespace pelmora::TerrainPicture {

// In pixels: a portrait screen, with the world's origin at its centre.
inline constexpr int TexW = 720;
inline constexpr int TexH = 1280;

inline constexpr Color Sea{0.17f, 0.42f, 0.58f};

/// The signed distance to a square with round corners, centred on the origin; negative inside.
float BoxDistance(float x, float z, float half, float radius);

/// A zone's ground at a point of the world.
Color ZoneColor(ZoneId zone, float x, float z);

/// Row 0 is the south.
Color32 Pixel(int column, int row);

/// A round, cloudy puff, transparent in the corners.
Ref<Texture> MakeFog(int size);

}  // namespace pelmora::TerrainPicture
