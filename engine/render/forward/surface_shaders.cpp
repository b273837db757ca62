#include "engine/render/forward/surface_shaders.h"

namespace pelmora {

namespace {

/// The bits of a variant's number, the first feature the highest.
enum Feature : std::uint32_t {
    LowQualityBit = 1 << 2,
    ShadowsBit = 1 << 4,
    LitBit = 1 << 10,
};

/// At or below it, a surface's highlight is at most 0.45 times the square of its smoothness of the sun's
/// light, and the sky in it 1.65 times that square of the sky's: a few thousandths, under a step of a byte.
constexpr float MatteSmoothness = 0.05f;

}  // namespace

const gl::Shader& SurfaceShaders::For(const BatchKey& key, bool lowQuality) {
    const Material& material = *key.material;
    const bool quads = key.mesh == nullptr;
    const bool lit = !quads && material.shading != Shading::Unlit;
    const std::pair<const char*, bool> features[] = {
        {"CLEARINGS", material.blend != Blend::Opaque && !material.clearings.empty()},
        {"QUADS", quads},
        {"LIT", lit},
        {"WATER", lit && material.shading == Shading::Water},
        {"LAVA", lit && material.shading == Shading::Lava},
        {"TWO_SIDED", lit && material.twoSided},
        {"MAIN_TEXTURE", key.texture != nullptr},
        {"DETAIL_TEXTURE", material.detailTexture != nullptr},
        {"SHADOWS", key.shadowed},
        {"POINT_LIGHTS", key.pointLit},
        {"LOW_QUALITY", lit && lowQuality},
        {"FADES_OUT", FadesOut(material)},
        {"MATTE", lit && material.shading == Shading::Lit && IsMatte(material)},
    };
    std::uint32_t variant = 0;
    for (const auto& [name, wanted] : features) variant = variant << 1 | wanted;
    static_assert(std::size(features) == 13, "the bits of `Feature` follow the list");
    if (const auto found = _variants.find(variant); found != _variants.end()) return found->second;

    std::vector<std::string> defines;
    for (const auto& [name, wanted] : features) {
        if (wanted) defines.emplace_back(name);
    }
    const gl::Shader& shader =
        _variants.try_emplace(variant, "scene/surface.vert", "scene/surface.frag", defines).first->second;
    shader.BindBlock("View", ViewBlockBinding);
    return shader;
}

void SurfaceShaders::LetGoOfUnreachable(bool lowQuality, bool shadows) {
    std::erase_if(_variants, [&](const auto& entry) {
        const std::uint32_t variant = entry.first;
        const bool lit = (variant & LitBit) != 0;
        return (lit && ((variant & LowQualityBit) != 0) != lowQuality) ||
               (!shadows && (variant & ShadowsBit) != 0);
    });
}

bool SurfaceShaders::IsMatte(const Material& material) {
    return material.smoothness <= MatteSmoothness && material.rim == 0;
}

bool SurfaceShaders::FadesOut(const Material& material) {
    return material.blend != Blend::Opaque && material.opacityShift < 0;
}

}  // namespace pelmora
