/*
 * Keeps a packed list of renderer boxes and the instanced draws queued for a frame. Each listed
 * renderer stores its own index, which adding and removing keep right, and a box marked stale is
 * measured at the next `FreshEntries`.
 */
#include "engine/render/render_scene.h"

#include "engine/render/renderer.h"

namespace pelmora {

RenderEnvironment& Environment() {
    return RenderScene::Get().environment;
}

void DrawInstances(InstancedDraw draw, std::span<const Mat4> poses) {
    RenderScene::Get().Queue(std::move(draw), poses);
}

void RenderScene::Add(Renderer& renderer) {
    renderer._sceneIndex = static_cast<std::uint32_t>(_entries.size());
    renderer._listed = true;
    _entries.push_back({.renderer = &renderer});
}

void RenderScene::Remove(Renderer& renderer) {
    // The last entry fills the gap, so its renderer takes over the removed index. When the last
    // one is itself removed, this line and the next change nothing.
    _entries.back().renderer->_sceneIndex = renderer._sceneIndex;
    _entries[renderer._sceneIndex] = _entries.back();
    _entries.pop_back();
    renderer._listed = false;
}

void RenderScene::InvalidateBounds(const Renderer& renderer) {
    _entries[renderer._sceneIndex].stale = true;
}

std::span<const RenderScene::Entry> RenderScene::FreshEntries() {
    for (Entry& entry : _entries) {
        if (!entry.stale) continue;
        const Bounds bounds = entry.renderer->WorldBounds();
        entry = {bounds.Center(), bounds.Extents(), false, entry.renderer};
    }
    return _entries;
}

void RenderScene::Queue(InstancedDraw draw, std::span<const Mat4> poses) {
    if (!draw.mesh || !draw.material || poses.empty()) return;
    // Poses share one array, and the start is taken before they are appended: after a first draw
    // of 3 poses, the next begins at 3.
    _queuedDraws.push_back({std::move(draw), _queuedPoses.size(), poses.size()});
    _queuedPoses.insert(_queuedPoses.end(), poses.begin(), poses.end());
}

std::span<const Mat4> RenderScene::PosesOf(const QueuedDraw& queued) const {
    return std::span(_queuedPoses).subspan(queued.firstPose, queued.poseCount);
}

void RenderScene::BeginFrame() {
    _queuedDraws.clear();
    _queuedPoses.clear();
}

}  // namespace pelmora
