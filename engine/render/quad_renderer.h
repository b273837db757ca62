#pragma once

#include "engine/render/renderer.h"

namespace pelmora {

/// A flat, two-sided picture in the world. Its corners are `center` ± `halfRight` ± `halfUp`.
struct WorldQuad {
    Vec3 center;
    Vec3 halfRight;
    Vec3 halfUp;
    Color32 color{255, 255, 255, 255};  ///< sRGB.
    Rect uv{{0, 0}, {1, 1}};
};

/// The unit axes of the camera being drawn, for quads that face it.
struct ViewAxes {
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Vec3 eye;  ///< Where the camera stands.
};

/// A renderer made of unlit, blended quads, which cast no shadow. The first material gives their texture,
/// tint and blending; with none they are plain and alpha-blended.
class QuadRenderer : public Renderer {
public:
    static auto Authored() {
        return std::tuple_cat(Renderer::Authored(), std::tuple{&QuadRenderer::sortingOrder});
    }

    /// Adds its quads in drawing order. Called for each camera that sees `WorldBounds`.
    virtual void AppendQuads(const ViewAxes& view, std::vector<WorldQuad>& quads) const = 0;

    /// A texture to show in place of the material's, or null.
    virtual const Texture* OwnTexture() const { return nullptr; }

    /// Added to the material's.
    int sortingOrder = 0;

protected:
    QuadRenderer() : Renderer(Kind::Quads) {}
};

}  // namespace pelmora
