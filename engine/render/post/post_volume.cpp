/*
 * Lists volumes while they are enabled and folds their profiles, lowest priority first, into one
 * set of effects that starts from the defaults.
 */
#include "engine/render/post/post_volume.h"

#include <algorithm>

#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

struct RunningVolumes : std::vector<const PostVolume*> {};

}  // namespace

PerEffect<> PostVolume::Resolve() {
    // A copy, so that sorting leaves the list in enabling order, which the stable sort then keeps
    // among equal priorities.
    std::vector<const PostVolume*> volumes = PerRun<RunningVolumes>();
    std::ranges::stable_sort(volumes, {}, &PostVolume::priority);

    PerEffect<> resolved;
    for (const PostVolume* volume : volumes) {
        if (!volume->profile) continue;
        ForEachEffectKind([&]<PostEffect Effect>() {
            const Effect* effect = volume->profile->Find<Effect>();
            // From a bloom intensity of 0, two volumes of intensity 1 and weight 0.5 give 0.5,
            // then 0.75.
            if (effect && effect->active) BlendEffect(std::get<Effect>(resolved), *effect, volume->weight);
        });
    }
    return resolved;
}

void PostVolume::OnEnable() {
    PerRun<RunningVolumes>().push_back(this);
}

void PostVolume::OnDisable() {
    std::erase(PerRun<RunningVolumes>(), this);
}

}  // namespace pelmora
