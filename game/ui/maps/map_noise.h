#pragma once

/// The value noise that the world map is painted with. It needs no tables.
namespace pelmora::MapNoise {

// These three give 0 to 1.
float Hash(int x, int y);
float Noise(float x, float y);
float Fbm(float x, float y);

/// From -0.4 to 0.6. It tiles over the unit square.
float Loop(float u, float v, float frequency);

}  // namespace pelmora::MapNoise
