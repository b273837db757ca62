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

    /// A surface with no rim and so little smoothness that neither its highlight nor the sky in it would
    /// show: its shader leaves out all that depends on where the eye is and, unless shadows fall on it or it
    /// is two-sided, works out the daylight on it at its vertices, which on level ground are all alike.
    static bool IsMatte(const Material& material);

    /// Lets go of the variants that the quality can no longer ask for: those lit for the other quality, and
    /// those with shadows when there are none. A software device holds some 2 MB of code for each.
    void LetGoOfUnreachable(bool lowQuality, bool shadows);

    std::size_t Count() const { return _variants.size(); }

private:
    std::map<std::uint32_t, gl::Shader> _variants;
};

}  // namespace pelmora
