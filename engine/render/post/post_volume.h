#pragma once

#include "engine/render/post/post_profile.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

/// Applies a profile to every camera that has post effects, for as long as it is running.
class PostVolume final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
    static auto Authored() {
        return std::tuple{&PostVolume::profile, &PostVolume::priority, &PostVolume::weight};
    }

    /// Every effect as the running volumes leave it: from the defaults, each volume blends its active
    /// effects in by its weight. The lowest priority goes first, and among equals the first enabled.
    static PerEffect<> Resolve();

    Ref<PostProfile> profile;  ///< May be absent.
    float priority = 0;
    float weight = 1;  ///< 0..1.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelmora
