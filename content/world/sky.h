#pragma once

#include <string>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vectors.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Material;

/// A panorama painted behind an island's photographs. Angles are degrees: a yaw of 0 faces north (+z) and 90
/// east, an elevation of 0 is the horizon. All colours are sRGB.
struct SkyLook {
    Color zenith = Color::Hex(0x6FA8E8);
    Color horizon = Color::Hex(0xF4E8D8);
    Color below = Color::Hex(0xC8C0B0);  ///< Under the horizon, where far ground may not reach.

    /// The halo of the sun or the moon, whose alpha is its strength, and the disc at its heart.
    Color glow = Colors::Clear;
    float glowYaw = 0;
    float glowElevation = 20;
    float glowWidth = 30;  ///< Where the halo has faded to a third.
    float discSize = 0;    ///< 0 for no disc.
    float discEdge =
        0.3f;  ///< The share of the disc's radius over which it fades out: a sun's glare, a moon's rim.

    /// Long banks that thin towards the zenith; a cover of 0 has none.
    Color clouds = Colors::White;
    float cloudCover = 0;
    Color cloudShade = Color::Hex(0xB0B8D0);  ///< Their undersides.

    float stars = 0;  ///< From 0 to 1, over the upper sky, behind the clouds and the glow.
    int seed = 0;
};

/// The day and dusk skies of an island. A dusk sky faces the low sun of the evening photographs.
struct IslandSkies {
    SkyLook day;
    SkyLook dusk = {.zenith = Color::Hex(0x4A4690),
                    .horizon = Color::Hex(0xFFA070),
                    .below = Color::Hex(0xC07060),
                    .glow = Color::Hex(0xFFC080, 0.8f),
                    .glowYaw = 20,
                    .glowElevation = 7,
                    .discSize = 2.5f};
};

/// A panorama's pixels, row 0 at the bottom, north in the middle. Any thread may paint one.
struct Panorama {
    Int2 size;
    std::vector<Color32> pixels;
};

Panorama PaintPanorama(const SkyLook& look);

/// The sky that shows the panorama; on the main thread.
Ref<Material> SkyMaterial(std::string name, Panorama panorama, const SkyLook& look);

/// Both at once, on the calling thread.
Ref<Material> PaintedSky(std::string name, const SkyLook& look);

}  // namespace pelmora
