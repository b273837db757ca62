#pragma once

#include <span>

#include "engine/scene/handle.h"

namespace pelmora {

class PostProfile;
class PostVolume;

/// Gives a volume a profile of its own, and mixes authored profiles into it.
class VolumeBlender {
public:
    struct Item {
        const PostProfile* profile;  ///< Never null, and only read.
        float weight;
    };

    explicit VolumeBlender(PostVolume& volume);

    /// The volume weighs as much as the items together. Each kind of effect becomes the weighted mean of the
    /// profiles that have it, trimmed to the quality tier; a kind that none has keeps its last values.
    void Apply(std::span<const Item> items);

    bool IsVolumeEnabled() const;

private:
    Handle<PostVolume> _volume;
    Ref<PostProfile> _profile;
};

}  // namespace pelmora
