/*
 * Mixes authored post profiles into a profile that belongs to the blender's own volume. Apply sets
 * the volume's weight from the sum of the items, then runs Mix for each kind of effect.
 */
#include "game/atmosphere/ambience/volume_blender.h"

#include "engine/render/post/post_volume.h"
#include "game/atmosphere/quality/quality_tier.h"

namespace pelmora {

namespace {

template <PostEffect Effect>
Effect& FindOrAdd(PostProfile& profile) {
    if (Effect* existing = profile.Find<Effect>()) return *existing;
    Effect& added = profile.Set(Effect());
    OverrideAll(added);
    return added;
}

template <PostEffect Effect>
void Mix(PostProfile& mixed, std::span<const VolumeBlender::Item> items) {
    Effect* effect = nullptr;
    float total = 0;
    for (const auto& [profile, weight] : items) {
        const Effect* source = profile->template Find<Effect>();
        if (!source) continue;
        total += weight;
        // The first source gets share 1 and so displaces the previous mix. Weights 0.6 and 0.2
        // then give the second 0.2 / 0.8 = 0.25.
        const float share = effect ? weight / total : 1;
        effect = &FindOrAdd<Effect>(mixed);
        BlendEffect(*effect, *source, share);
    }
    if (!effect) return;
    effect->active = true;
    if constexpr (std::same_as<Effect, Bloom>) QualityTier::AdjustPost(*effect);
}

}  // namespace

VolumeBlender::VolumeBlender(PostVolume& volume)
    : _volume(volume), _profile(PostProfile::Create(volume.Object().Name())) {
    volume.profile = _profile;
}

void VolumeBlender::Apply(std::span<const Item> items) {
    float total = 0;
    for (const Item& item : items) total += item.weight;
    // The fade lies here alone: a single item of 0.3 is mixed at full share, in a volume that
    // weighs 0.3.
    _volume->weight = Clamp01(total);
    ForEachEffectKind([&]<PostEffect Effect>() { Mix<Effect>(*_profile, items); });
}

// Apply uses the volume without testing it, so ask this first.
bool VolumeBlender::IsVolumeEnabled() const {
    return _volume && _volume->IsEnabled();
}

}  // namespace pelmora
