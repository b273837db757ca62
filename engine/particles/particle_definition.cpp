#include "engine/particles/particle_definition.h"

namespace pelmora {

namespace {

template <class T>
T Sample(const std::vector<LifeKey<T>>& keys, float life, bool eased, T withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const auto next = std::ranges::find_if(keys, [life](const LifeKey<T>& key) { return key.at > life; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const float t = InverseLerp(next[-1].at, next->at, life);
    return Lerp(next[-1].value, next->value, eased ? SmoothStep(t) : t);
}

}  // namespace

float LifeCurve::At(float life) const {
    return Sample(keys, life, eased, 1.0f);
}

float LifeCurve::Highest() const {
    return keys.empty() ? 1 : std::ranges::max(keys, {}, &LifeKey<float>::value).value;
}

Color LifeGradient::At(float life) const {
    return Sample(colors, life, false, Colors::White).WithAlpha(Sample(alphas, life, false, 1.0f));
}

}  // namespace pelmora
