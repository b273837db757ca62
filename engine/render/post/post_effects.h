#pragma once

#include <tuple>

#include "engine/maths/color.h"

namespace pelmora {

/// One setting of an effect. Only an overridden one takes part in a blend, and giving it a value, as in
/// `Bloom{.intensity = 0.7f}` or `bloom.intensity = 0.7f`, overrides it.
template <class T>
struct PostParameter {
    constexpr PostParameter(T chosen) : value(chosen) {}

    static constexpr PostParameter Default(T value) {
        PostParameter parameter(value);
        parameter.overridden = false;
        return parameter;
    }

    /// Floats and colours move linearly. Flags, counts and modes switch half way.
    void BlendTowards(const PostParameter& source, float t) {
        if (!source.overridden) return;
        overridden = true;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Color>) {
            value = t < 1 ? Lerp(value, source.value, t) : source.value;
        } else if (t >= 0.5f) {
            value = source.value;
        }
    }

    T value;
    bool overridden = true;
};

using PostFloat = PostParameter<float>;
using PostColor = PostParameter<Color>;

// The effects. With its defaults each leaves the picture alone, and one that is not `active` is ignored.

/// The size of the largest blurred copy, as a divisor of the picture's.
enum class BloomDownscale { Half = 2, Quarter = 4 };

/// A halo round what glows.
struct Bloom {
    bool active = true;
    PostFloat intensity = PostFloat::Default(0);
    /// The linear brightness above which a pixel glows. Sunlit white stays below the default.
    PostFloat threshold = PostFloat::Default(2.5f);
    /// 0 keeps the halo tight, 1 spreads it wide.
    PostFloat scatter = PostFloat::Default(0.6f);
    PostColor tint = PostColor::Default(Colors::White);
    PostParameter<BloomDownscale> downscale = PostParameter<BloomDownscale>::Default(BloomDownscale::Half);
    /// How many blurred copies there are, each half the size of the last.
    PostParameter<int> maxIterations = PostParameter<int>::Default(6);
    PostParameter<bool> highQualityFiltering = PostParameter<bool>::Default(false);

    static auto Parameters() {
        return std::tuple{&Bloom::intensity,
                          &Bloom::threshold,
                          &Bloom::scatter,
                          &Bloom::tint,
                          &Bloom::downscale,
                          &Bloom::maxIterations,
                          &Bloom::highQualityFiltering};
    }
};

/// Blurs what is out of focus, as a lens would.
struct DepthOfField {
    bool active = true;
    PostFloat focusDistance = PostFloat::Default(10);  ///< Metres.
    PostFloat aperture = PostFloat::Default(5.6f);     ///< The f-number: lower blurs more.
    PostFloat focalLength = PostFloat::Default(0);     ///< Millimetres: longer blurs more, and 0 not at all.

    static auto Parameters() {
        return std::tuple{&DepthOfField::focusDistance, &DepthOfField::aperture, &DepthOfField::focalLength};
    }
};

/// Eases bright light into the screen's range, keeping its hue, where it would otherwise clip.
struct ToneCurve {
    bool active = true;
    /// The share of the screen's range, from the top, that is given over to the easing: 0.4 suits sunlight.
    PostFloat shoulder = PostFloat::Default(0);

    static auto Parameters() { return std::tuple{&ToneCurve::shoulder}; }
};

struct ColorAdjustment {
    bool active = true;
    PostFloat exposure = PostFloat::Default(0);            ///< In stops: 1 doubles the light.
    PostFloat contrast = PostFloat::Default(1);            ///< A factor, about middle grey.
    PostFloat saturation = PostFloat::Default(1);          ///< A factor: 0 is grey.
    PostColor filter = PostColor::Default(Colors::White);  ///< Multiplies the light.

    static auto Parameters() {
        return std::tuple{&ColorAdjustment::exposure, &ColorAdjustment::contrast,
                          &ColorAdjustment::saturation, &ColorAdjustment::filter};
    }
};

/// Shades the picture towards its corners.
struct Vignette {
    bool active = true;
    PostFloat intensity = PostFloat::Default(0);  ///< At 1 the corners are multiplied by `color` in full.
    PostFloat reach = PostFloat::Default(0.6f);   ///< The share of the way from a corner to the centre.
    PostColor color = PostColor::Default(Colors::Black);

    static auto Parameters() { return std::tuple{&Vignette::intensity, &Vignette::reach, &Vignette::color}; }
};

/// One `Holder` for each kind of effect.
template <template <class> class Holder = std::type_identity_t>
using PerEffect = std::tuple<Holder<Bloom>, Holder<DepthOfField>, Holder<ToneCurve>, Holder<ColorAdjustment>,
                             Holder<Vignette>>;

template <class Effect>
concept PostEffect = requires {
    Effect::Parameters();
};

/// Calls `visit`, written `[&]<PostEffect Effect>() {...}`, once for each kind.
template <class Visit>
void ForEachEffectKind(Visit visit) {
    std::apply([&]<class... Effects>(const Effects&...) { (visit.template operator()<Effects>(), ...); },
               PerEffect<>());
}

/// Moves and overrides the parameters that `source` overrides; at a `t` of 1 they are the source's.
template <PostEffect Effect>
void BlendEffect(Effect& effect, const Effect& source, float t) {
    std::apply([&](auto... parameter) { ((effect.*parameter).BlendTowards(source.*parameter, t), ...); },
               Effect::Parameters());
}

template <PostEffect Effect>
void OverrideAll(Effect& effect) {
    std::apply([&](auto... parameter) { (((effect.*parameter).overridden = true), ...); },
               Effect::Parameters());
}

}  // namespace pelmora
