#pragma once

#include <optional>

#include "engine/render/environment.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

/// Keeps a blurred view of the sky for smooth surfaces to reflect, all over the world. It looks when it is
/// enabled, and after that only when asked.
class ReflectionProbe final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// Looks at the sky again.
    void Render();

    /// Empty when there was no sky to see.
    const std::optional<SkyBands>& Seen() const { return _seen; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<SkyBands> _seen;
};

}  // namespace pelmora
