/*
 * Paints a soft round spot on an unlit material and registers its maker under the name that
 * BlobShadows uses.
 */
#include "content/world/blob_shadow.h"

#include "engine/render/material.h"
#include "engine/render/named_assets.h"
#include "engine/render/texture.h"
#include "game/atmosphere/quality/blob_shadows.h"

namespace pelmora {

namespace {

constexpr Int2 Pixels{64};
constexpr Color Shade{0.07f, 0.08f, 0.18f};  // cool, like the light left in a real shadow

// As shares of the diameter.
constexpr float SolidRadius = 0.18f;
// Less than 0.5, so the spot has faded out before it meets the texture's edge.
constexpr float OuterRadius = 0.48f;

Ref<Material> MakeBlobShadow() {
    const auto spot = [](Vec2 uv) {
        // The edges run from outer to inner, so opacity rises towards the middle: 0 at 0.48, half
        // at 0.33, full at 0.18.
        return Shade.WithAlpha(SmoothRamp(OuterRadius, SolidRadius, Distance(uv, Vec2(0.5f))));
    };
    const std::string name(BlobShadows::MaterialName);
    Ref<Material> material = Material::Unlit(name, Texture::Paint(name, Pixels, spot));
    material->sortingOrder = -1;
    return material;
}

}  // namespace

void RegisterBlobShadow() {
    NamedAssets<Material>::Register(std::string(BlobShadows::MaterialName), MakeBlobShadow);
}

}  // namespace pelmora
