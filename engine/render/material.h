#pragma once

#include <string>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vectors.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Texture;

enum class Shading {
    Lit,
    Unlit,
    Water,  ///< Lit, with ripples and glints that drift with `flow`. Vertex alpha below 1 turns into foam.
    Lava,   ///< Plates of lit crust in `color`, which drift with `flow` on a melt that glows with `emission`.
    Sky,    ///< For `RenderEnvironment::sky`: `mainTexture` is a panorama, north in its middle.
};

/// All but `Opaque` are drawn afterwards, far to near, write no depth and cast no shadow.
enum class Blend { Opaque, Alpha, Additive };

/// What the alpha of the vertex colours means, so that a prop of many finishes can be a single draw.
enum class VertexAlpha {
    Opacity,  ///< Nothing, on an opaque material.
    Gloss,    ///< Multiplies `smoothness`.
    Glow,     ///< Below 1 the vertex shines in its own colour: it emits colour x `emission` x (1 - alpha).
};

/// How a surface looks. Renderers share it, and see an edit from the next frame.
/// The surface's colour is `color` x vertex colour x `mainTexture` x `detailTexture`.
class Material final : public Tracked {
public:
    static Ref<Material> Lit(std::string name, Color color = Colors::White, float smoothness = 0.35f);

    /// Two-sided: for particles, decals and veils.
    static Ref<Material> Unlit(std::string name, Ref<Texture> texture = nullptr, Blend blend = Blend::Alpha);

    static Ref<Material> Water(std::string name, Color color, Vec2 flow);
    static Ref<Material> Lava(std::string name, Color crust, Color glow, Vec2 flow);

    /// `panorama` spans 360 degrees from left to right, and the nadir to the zenith from bottom to top.
    static Ref<Material> Sky(std::string name, Ref<Texture> panorama);
    static Ref<Material> GradientSky(std::string name, Color zenith, Color horizon, Color ground);

    /// What an empty slot of a mesh renderer is drawn with.
    static const Ref<Material>& Default();

    Ref<Material> Copy(std::string copyName) const;

    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    VertexAlpha vertexAlpha = VertexAlpha::Opacity;
    bool twoSided = false;
    bool fogged = true;

    Color color = Colors::White;     ///< May exceed 1.
    Color emission = Colors::Black;  ///< Added light; above 1 it blooms.
    float opacity = 1;               ///< Multiplies the alpha of a blended material.
    float opacityShift = 0;          ///< Is then added to it: with `opacity` above 1, a fade grows steeper.
    float smoothness = 0.35f;        ///< 0 is matt; towards 1 the highlight tightens and the sky shows.
    float rim = 0.25f;               ///< Strength of the light on edges that turn away from the camera.

    Ref<Texture> mainTexture;  ///< On the mesh's texture coordinates.

    /// Laid flat over the world's x and z; mid grey changes nothing. Make it repeating, with `srgb` off.
    Ref<Texture> detailTexture;
    /// On an opaque surface, which is always whole: the alpha of its colour is how strongly the detail is
    /// laid on, from not at all at 0 to wholly at 1.
    bool detailInAlpha = false;

    float patternSize = 4;  ///< Metres across one repeat of the detail, the ripples or the crust.
    Vec2 flow;              ///< Metres a second along the world's x and z.

    /// A sky's own stars, sharp at any size of picture: from 0 for none to 1 for a clear night.
    float stars = 0;

    /// A sky's sun or moon, sharp at any size of picture and drawn over its stars.
    struct Disc {
        Vec3 direction{0, 1, 0};  ///< Towards it.
        float radius = 0;         ///< Degrees; 0 for none.
        Color color = Colors::White;
        float edge = 0.3f;  ///< The share of the radius over which the rim fades out.
    };
    Disc disc;

    /// A stretch of ground, seen from above, that a blended surface leaves uncovered: a path under a sheet
    /// laid over a wider area.
    struct Clearing {
        Vec2 from;  ///< The ends of its middle line, on the world's x and z.
        Vec2 to;
        float radius = 1;   ///< Wholly clear within this distance of the line...
        float fade = 0.5f;  ///< ...and wholly covered again this much further out.
    };
    static constexpr int MaxClearings = 16;
    std::vector<Clearing> clearings;  ///< On a blended material; beyond `MaxClearings` they are ignored.

    /// Among blended things, a lower order is drawn first whatever its distance: -1 suits decals.
    int sortingOrder = 0;
};

}  // namespace pelmora
