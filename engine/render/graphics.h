#pragma once

#include <memory>
#include <string>

#include "engine/maths/vectors.h"
#include "engine/runtime/service.h"

namespace pelmora {

class Camera;
class GpuCache;
class Mesh;
class Texture;
struct EngineConfig;
namespace gl {
class Target;
}

/// The work of drawing a frame, shadows and interface included.
struct RenderStats {
    int draws = 0;
    int triangles = 0;
};

/// Draws the frames. There is none with `Output::None`: ask `Exists` first.
class Graphics : public Service<Graphics> {
public:
    /// Throws, with one line that says what to try, when there is no display or no OpenGL ES 3.
    explicit Graphics(const EngineConfig& config);
    ~Graphics();

    /// The engine's step. In a headless fixed-step run it draws nothing: whoever reads a picture draws it.
    void RunFrame();

    /// Draws, now, the cameras that have a target, and then the main camera and the interface at `scale`
    /// times the screen's size. The picture is good until the next one is drawn.
    const gl::Target& DrawScreen(int scale = 1);

    /// Draws a camera's view, now, into a texture made by `Texture::CreateTarget`.
    void DrawCamera(Camera& camera, const Texture& destination);

    /// Sends a mesh to the device now, unless it is there, rather than when it is first drawn.
    void Upload(const Mesh& mesh);

    /// Since the last `DrawScreen` began.
    RenderStats& Stats();

    GpuCache& Cache();

    void SetWindowTitle(const std::string& title);
    void SetWindowIcon(const Texture& icon);

private:
    struct Device;

    void DrawView(Camera& camera, const gl::Target& destination, float renderScale, int samples);
    void Present(const gl::Target& picture);

    const EngineConfig& _config;
    std::unique_ptr<Device> _device;
};

}  // namespace pelmora
