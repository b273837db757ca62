#pragma once

#include <map>

#include "engine/render/gl/shader.h"
#include "engine/render/post/post_effects.h"

namespace pelmora {

class Camera;
struct RenderStats;

/// Turns a camera's linear scene into its finished picture. Bloom and depth of field work on small copies,
/// and all else shares one pass at full size, compiled with only what is in use.
class PostChain {
public:
    explicit PostChain(RenderStats& stats) : _stats(stats) {}

    /// What the light must be divided by as it is drawn into `scene`. Bytes stop at 1, so they trade some
    /// of their precision for room above white, which the tone curve and bloom work on.
    static float Headroom(const gl::Target& scene);

    /// `scene` has a depth texture, and may be smaller than `destination`, which is left bound.
    void Draw(const Camera& camera, const gl::Target& scene, const gl::Target& destination, bool smoothEdges);

private:
    using Defines = std::vector<std::string>;

    /// Puts a fragment shader to use, compiling it the first time.
    const gl::Shader& Use(std::string_view file, const Defines& defines = {});
    void Pass(const gl::Shader& shader, const gl::Target& source, const gl::Target& destination);

    void DrawBloom(const Bloom& bloom, const gl::Target& scene);
    void DrawLensBlur(Vec2 defocus, const gl::Target& scene);

    RenderStats& _stats;
    std::map<std::pair<std::string_view, Defines>, gl::Shader> _shaders;
    std::vector<gl::Target> _bloomLevels;  ///< The largest first, which ends up with the whole halo.
    gl::Target _lensSource;
    gl::Target _lensBlur;
};

}  // namespace pelmora
