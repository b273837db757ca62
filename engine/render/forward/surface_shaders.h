#pragma once

#include <map>

#include "engine/render/forward/draw_list.h"
#include "engine/render/gl/shader.h"

namespace pelmora {

/// Where "scene/view.glsl" finds its uniform block.
inline constexpr GLuint ViewBlockBinding = 0;

/// The variants of the surface shader, each compiled at first use with only the features that it needs.
class SurfaceShaders {
public:
    const gl::Shader& For(const BatchKey& key, bool lowQuality);

    /// A blended surface whose fade is steep leaves much of itself unseen. Where the device can, its shader
    /// writes where it turns unseen as the first clip distance, for `GL_CLIP_DISTANCE0` to cut that away
    /// before it is drawn; elsewhere the unseen part is discarded pixel by pixel.
    static bool FadesOut(const Material& material);

private:
    std::map<std::uint32_t, gl::Shader> _variants;
};

}  // namespace pelmora
