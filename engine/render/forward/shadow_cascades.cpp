#include "engine/render/forward/shadow_cascades.h"

#include "engine/render/camera.h"

namespace pelmora {

namespace {

/// The ratio of where a cascade ends to where the one before it does.
constexpr float Growth = 3;

/// Metres beyond the shadow distance from which a low sun still throws shadows into the view.
constexpr float CasterReach = 150;

/// Keeps the filter's taps inside the cascade's square.
constexpr float Margin = 1.01f;

struct Sphere {
    float depth;
    float radius;
};

/// The smallest sphere round a slice of the view.
Sphere Enclose(const View& view, float from, float to) {
    const Camera& camera = view.camera;
    const float diagonal = Length(Vec2(view.aspect, 1));
    if (camera.orthographic)
        return {(from + to) / 2, Length(Vec2(camera.halfHeight * diagonal, (to - from) / 2))};
    const float spread = std::tan(Radians(camera.fieldOfView) / 2) * diagonal;
    const float depth = std::min((from + to) / 2 * (1 + Square(spread)), to);
    return {depth, Length(Vec2(to * spread, to - depth))};
}

}  // namespace

void ShadowCascades::Fit(const View& view, Quat sunRotation, float distance, int count) {
    _cascades.clear();
    if (distance <= 0) return;
    distance = std::min(distance, view.camera.farPlane);
    count = view.camera.orthographic ? 1 : std::clamp(count, 1, MaxCount);

    _direction = sunRotation * Axis::Forward;
    const float depthRange = 2 * (distance + CasterReach);
    const Vec3 depthOffset(0, 0, 0.5f - Dot(view.position, _direction) / depthRange);
    _worldToSun = PoseMatrix(depthOffset, {}, {1, 1, 1 / depthRange}) * PoseMatrix({}, Inverse(sunRotation));

    for (int index = 0; index < count; ++index) {
        const float from = index == 0 ? 0 : _cascades.back().to;
        const float to = distance / std::pow(Growth, static_cast<float>(count - 1 - index));
        const Sphere sphere = Enclose(view, from, to);
        const float radius = sphere.radius * Margin;
        const float texel = 2 * radius / Resolution;
        const Vec2 center(TransformPoint(_worldToSun, view.position + view.axes.forward * sphere.depth));
        _cascades.push_back(
            {from, to, glm::round(center / texel) * texel, radius, Int2(index % 2, index / 2) * Resolution});
    }
}

Mat4 ShadowCascades::WorldToClip(const Cascade& cascade) const {
    const float scale = 1 / cascade.radius;
    return PoseMatrix(Vec3(-cascade.center * scale, -1), {}, {scale, scale, 2}) * _worldToSun;
}

}  // namespace pelmora
