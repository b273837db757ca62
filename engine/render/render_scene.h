#pragma once

#include <vector>

#include "base/signal.h"
#include "engine/render/environment.h"
#include "engine/render/instanced_draw.h"
#include "engine/runtime/service.h"

namespace pelmora {

class ReflectionProbe;
class Renderer;

/// All that there is to draw, with no graphics device in sight. Components list themselves while they run.
class RenderScene : public Service<RenderScene> {
public:
    /// A renderer's box, kept side by side with the others so that culling reads nothing else.
    struct Entry {
        Vec3 center;
        Vec3 extents;
        bool stale = true;
        Renderer* renderer = nullptr;
    };

    struct QueuedDraw {
        InstancedDraw draw;
        std::size_t firstPose = 0;
        std::size_t poseCount = 0;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void InvalidateBounds(const Renderer& renderer);

    /// Measures again the renderers that have moved or changed, and gives them all.
    std::span<const Entry> FreshEntries();

    void Queue(InstancedDraw draw, std::span<const Mat4> poses);
    std::span<const QueuedDraw> QueuedDraws() const { return _queuedDraws; }
    std::span<const Mat4> PosesOf(const QueuedDraw& queued) const;

    /// Forgets the draws of the frame before.
    void BeginFrame();

    RenderEnvironment environment;

    // The oldest first.
    std::vector<Light*> lights;
    std::vector<Camera*> cameras;
    std::vector<ReflectionProbe*> probes;

    Signal<Camera&> beforeCamera;
    Signal<Camera&> afterCamera;

private:
    std::vector<Entry> _entries;
    std::vector<QueuedDraw> _queuedDraws;
    std::vector<Mat4> _queuedPoses;
};

}  // namespace pelmora
