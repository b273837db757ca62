#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

namespace pelmora {

class Camera;

/// Hides the tall decor that stands between the chef and the camera, and leaves its shadow. It looks only at
/// the zones of the single world.
class OcclusionFade final : public Component {
public:
    std::size_t HiddenCount() const { return _hidden.size(); }
    bool IsHidden(Renderer& renderer) const { return _hidden.contains(renderer); }

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { RestoreAll(); }

    void Collect();
    void ClearTheView(Vec3 from, Vec3 to);
    void Hide(Renderer& renderer);
    void Restore(Handle<Renderer> renderer);
    void RestoreAll();

    std::vector<Handle<Renderer>> _candidates;
    std::unordered_map<Handle<Renderer>, ShadowCasting> _hidden;  ///< With the mode to give back.
    Handle<Camera> _camera;
    float _next = 0;
    bool _dirty = true;
};

}  // namespace pelmora
