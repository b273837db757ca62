#pragma once

#include <optional>
#include <string>

#include "engine/render/post/post_effects.h"
#include "engine/scene/handle.h"

namespace pelmora {

/// A look: at most one effect of each kind. Whoever shares a profile sees every edit of it.
class PostProfile {
public:
    explicit PostProfile(std::string name) : _name(std::move(name)) {}

    /// As in `PostProfile::Create("Jour", Bloom{.intensity = 0.7f}, ToneCurve{.shoulder = 0.4f})`.
    template <PostEffect... Effects>
    static Ref<PostProfile> Create(std::string name, const Effects&... effects) {
        auto profile = std::make_shared<PostProfile>(std::move(name));
        (profile->Set(effects), ...);
        return profile;
    }

    const std::string& Name() const { return _name; }

    /// Adds the effect, or replaces the one of its kind.
    template <PostEffect Effect>
    Effect& Set(const Effect& effect) {
        return std::get<std::optional<Effect>>(_effects).emplace(effect);
    }

    /// Null when it holds none of that kind. Good for as long as the profile lives.
    template <PostEffect Effect>
    Effect* Find() {
        auto& effect = std::get<std::optional<Effect>>(_effects);
        return effect ? &*effect : nullptr;
    }
    template <PostEffect Effect>
    const Effect* Find() const {
        return const_cast<PostProfile*>(this)->Find<Effect>();
    }

private:
    std::string _name;
    PerEffect<std::optional> _effects;
};

}  // namespace pelmora
