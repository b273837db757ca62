#pragma once

#include <memory>

namespace pelmora {

class Camera;
class GpuCache;
struct RenderStats;
namespace gl {
class Target;
}

/// Draws what a camera sees, in linear light: the sun's shadow map, solid things, the sky, then blended
/// things.
class ForwardRenderer {
public:
    ForwardRenderer(GpuCache& cache, RenderStats& stats);
    ~ForwardRenderer();

    /// `target` needs a depth buffer. It is given the light divided by `headroom`.
    void Draw(const Camera& camera, const gl::Target& target, float headroom);

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};

}  // namespace pelmora
