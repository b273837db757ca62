#pragma once

#include "engine/maths/color.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Light;
class Material;

/// Light that comes from all round, by the height that it comes from.
struct SkyBands {
    Color sky;
    Color equator;
    Color ground;
};

/// Thickens evenly with the distance along the view.
struct Fog {
    bool enabled = false;
    Color color = Color::Grey(0.5f);
    float start = 0;  ///< Metres.
    float end = 300;
};

/// What surrounds every camera. Any of it may change every frame.
struct RenderEnvironment {
    SkyBands ambient{{0.62f, 0.68f, 0.78f}, {0.52f, 0.52f, 0.52f}, {0.36f, 0.33f, 0.3f}};
    float ambientIntensity = 1;

    /// How much smooth surfaces show of what the `ReflectionProbe` saw, or with none of the ambient light.
    float reflectionIntensity = 0.3f;

    Fog fog;
    Ref<Material> sky;

    /// The directional light that casts shadows and highlights. When empty or off, the brightest one does.
    Handle<Light> sun;
};

RenderEnvironment& Environment();

}  // namespace pelmora
