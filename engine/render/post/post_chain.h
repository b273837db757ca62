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

    /// Once a frame: lets go of the programs and the small copies that no picture has used in a while, as
    /// once the preset has changed the finish or turned bloom off. A software device holds some of a
    /// megabyte of code for each program.
    void LetIdleGo();

    /// The programs and the small copies held.
    std::size_t ShaderCount() const { return _shaders.size(); }
    std::size_t TargetCount() const { return _bloomLevels.size() + (_lensBlurFrame ? 2 : 0); }

    /// How many frames a program or a copy is kept unused.
    static constexpr std::uint64_t IdleFrames = 300;

private:
    using Defines = std::vector<std::string>;

    struct KeptShader {
        KeptShader(std::string_view file, const Defines& defines)
            : shader("fullscreen.vert", file, defines) {}

        gl::Shader shader;
        std::uint64_t lastFrame = 0;
    };

    /// Puts a fragment shader to use, compiling it the first time.
    const gl::Shader& Use(std::string_view file, const Defines& defines = {});
    void Pass(const gl::Shader& shader, const gl::Target& source, const gl::Target& destination);

    void DrawBloom(const Bloom& bloom, const gl::Target& scene);
    void DrawLensBlur(Vec2 defocus, const gl::Target& scene);

    RenderStats& _stats;
    std::map<std::pair<std::string_view, Defines>, KeptShader> _shaders;
    std::vector<gl::Target> _bloomLevels;  ///< The largest first, which ends up with the whole halo.
    gl::Target _lensSource;
    gl::Target _lensBlur;
    std::uint64_t _frame = 1;
    std::uint64_t _bloomFrame = 0;     ///< The last that drew bloom.
    std::uint64_t _lensBlurFrame = 0;  ///< The last that blurred out of focus; 0 while there are no copies.
};

}  // namespace pelmora
