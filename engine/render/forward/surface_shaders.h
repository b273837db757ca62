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

private:
    std::map<std::uint32_t, gl::Shader> _variants;
};

}  // namespace pelmora
