/*
 * Draws each frame, from the cameras' views to the picture in the window. `RunFrame` first lets go
 * of idle resources, then `DrawScreen` draws the cameras that have targets, the main camera and
 * the canvases into one screen target, which `Present` copies to the window. Each view passes
 * through `DrawView`, which renders into pooled targets, resolves samples if there are several,
 * and applies post effects or a plain copy. All of this shares the `Device`, whose statistics
 * start again with each `DrawScreen`.
 */
#include "engine/render/graphics.h"

#include <list>

#include "engine/canvas/drawing/canvas_pass.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/forward/forward_renderer.h"
#include "engine/render/gl/display.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/shader.h"
#include "engine/render/post/post_chain.h"
#include "engine/render/quality.h"
#include "engine/render/render_scene.h"

namespace pelmora {

namespace {

/// Keeps the targets last asked for, so that cameras of different sizes can take turns. One that no camera
/// has asked for in a while, as when the preset has changed the view's scale or format, goes.
class TargetPool {
public:
    const gl::Target& Get(const gl::TargetFormat& format) {
        auto found = std::find_if(_targets.begin(), _targets.end(),
                                  [&](const Kept& kept) { return kept.target.Format() == format; });
        // With room left, an empty entry is added at the end; with all six taken, the last one,
        // least recently used, is rebuilt in the new format.
        if (found == _targets.end()) found = _targets.size() < Capacity ? _targets.emplace(found) : --found;
        // Splicing moves the list node, not the target, so references given out earlier stay
        // valid. The newest entry is at the front, so the next request cannot evict it.
        _targets.splice(_targets.begin(), _targets, found);
        found->target.Ensure(format);
        found->lastFrame = _frame;
        return found->target;
    }

    /// Once a frame.
    void LetIdleGo() {
        ++_frame;
        // A target last used in frame 10 survives frame 310 and goes in frame 311.
        std::erase_if(_targets, [&](const Kept& kept) { return _frame - kept.lastFrame > IdleFrames; });
    }

private:
    static constexpr std::size_t Capacity = 6;
    static constexpr std::uint64_t IdleFrames = 300;

    struct Kept {
        gl::Target target;
        std::uint64_t lastFrame = 0;
    };

    std::list<Kept> _targets;  ///< The most recently used first.
    std::uint64_t _frame = 0;
};

/// The smaller format has no alpha.
GLenum HighRangeFormat(const Camera& camera) {
    return camera.background.a < 1 ? GL_RGBA16F : GL_R11F_G11F_B10F;
}

// Draws into whatever framebuffer and viewport the caller has bound, stretching the source to fit.
void Copy(const gl::Shader& shader, const gl::Target& source) {
    shader.Use();
    shader.SetTexture("uSource", 0, source.Color());
    gl::DrawFullscreen();
}

}  // namespace

struct Graphics::Device {
    // Members are made in this order and destroyed in reverse. The display comes first because the
    // others need its context, and `cache` and `stats` precede those that take them.
    Display display;
    bool hasFloatTargets = gl::HasExtension("GL_EXT_color_buffer_float");
    RenderStats stats;
    GpuCache cache{display.IsSoftware() ? GpuCache::Levels::ByProcessor : GpuCache::Levels::ByDevice};
    ForwardRenderer forward{cache, stats};
    TargetPool sceneTargets;
    gl::Target screen;
    CanvasPass canvases{cache};
    PostChain post{stats};
    gl::Shader copy{"fullscreen.vert", "copy.frag"};
    gl::Shader present{"fullscreen.vert", "copy.frag", {"ENCODE_SRGB"}};
};

Graphics::Graphics(const EngineConfig& config) : _config(config), _device(new Device{Display(config)}) {
    SetWindowTitle(config.product.title);
    // Qualified, because a plain `Device` here would mean the nested struct.
    pelmora::Device::ReportGraphicsName(_device->display.DeviceName());
}

// Defined here, where `Device` is complete, as `unique_ptr` needs in order to delete it.
Graphics::~Graphics() = default;

void Graphics::RunFrame() {
    _device->cache.FreeUnused();
    _device->sceneTargets.LetIdleGo();
    _device->post.LetIdleGo();
    if (_config.output == Output::Window) {
        Present(DrawScreen());
    } else if (!_config.fixedStep) {
        DrawScreen();
        glFinish();  // nothing else would keep frames from piling up
    }
}

const gl::Target& Graphics::DrawScreen(int scale) {
    // Assigned in place, so the renderers given `stats` at construction go on counting into the
    // same object.
    _device->stats = {};
    // Handles: a listener of one camera may switch off another.
    const std::vector<Camera*>& running = RenderScene::Get().cameras;
    for (const Handle<Camera>& camera : std::vector<Handle<Camera>>(running.begin(), running.end())) {
        if (camera && camera->target) DrawCamera(*camera, *camera->target);
    }

    gl::Target& screen = _device->screen;
    screen.Ensure({.size = Screen::Size() * scale});
    if (const Handle<Camera> camera = Camera::Main(); camera && !camera->target) {
        DrawView(*camera, screen, Quality().renderScale,
                 _device->display.IsSoftware() ? 1 : Quality().samples);
    } else {
        // Gives the canvases a black ground when no main camera draws to the screen.
        screen.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _device->canvases.Draw(screen, _device->stats);
    return screen;
}

void Graphics::DrawCamera(Camera& camera, const Texture& destination) {
    DrawView(camera, _device->cache.TargetOf(destination), 1, destination.Samples());
}

void Graphics::DrawView(Camera& camera, const gl::Target& destination, float renderScale, int samples) {
    // Raised before the camera's settings are read, so a listener's changes count in this view.
    RenderScene::Get().beforeCamera.Raise(camera);
    const bool highRange = camera.postEffects && Quality().highDynamicRange && _device->hasFloatTargets;
    // Rounds to the nearest pixel, and to at least one: 1281 wide at a scale of 0.5 gives 641.
    gl::TargetFormat format{.size = glm::max(Int2(Vec2(destination.Size()) * renderScale + 0.5f), Int2(1)),
                            .color = highRange ? HighRangeFormat(camera) : GL_SRGB8_ALPHA8,
                            .depth = GL_DEPTH_COMPONENT24};
    const gl::Target& scene = _device->sceneTargets.Get(format);
    // With one sample the format is unchanged, so the second `Get` returns the same target and the
    // copy below is skipped.
    format.samples = std::max(samples, 1);
    const gl::Target& drawnTo = _device->sceneTargets.Get(format);

    _device->forward.Draw(camera, drawnTo, camera.postEffects ? PostChain::Headroom(scene) : 1);
    if (&drawnTo != &scene) drawnTo.CopyTo(scene, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (camera.postEffects) {
        // The last argument is true when the preset wants several samples but this view has one,
        // as on a software display.
        _device->post.Draw(camera, scene, destination, samples <= 1 && Quality().samples > 1);
    } else {
        destination.Bind();
        Copy(_device->copy, scene);
    }
    RenderScene::Get().afterCamera.Raise(camera);
}

void Graphics::Present(const gl::Target& picture) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, picture.Size().x, picture.Size().y);
    Copy(_device->present, picture);
    _device->display.Swap(_config.fixedStep ? 0 : Quality().vSyncCount);
}

void Graphics::Upload(const Mesh& mesh) {
    // The result is dropped; the lookup is made for its effect on the cache.
    Cache().Get(mesh);
}

RenderStats& Graphics::Stats() {
    return _device->stats;
}

GpuCache& Graphics::Cache() {
    return _device->cache;
}

void Graphics::SetWindowTitle(const std::string& title) {
    _device->display.SetTitle(title);
}

void Graphics::SetWindowIcon(const Texture& icon) {
    _device->display.SetIcon(icon);
}

}  // namespace pelmora
