/*
 * Picks the lights for one view, then those for a box in it. Gather must run first: it sorts the
 * scene's lights, cuts both lists to their maxima and notes how many points the quality allows an
 * object. PointsOn answers with bits that index Points, so they hold only until the next Gather.
 */
#include "engine/render/forward/view_lights.h"

#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/render_scene.h"

namespace pelmora {

namespace {

/// Grows mostly with the distance from the line of sight, since the eye rests on the middle of the picture.
float Remoteness(Vec3 point, const View& view) {
    constexpr float DepthDiscount = 0.9f;
    // Equals the sideways distance squared plus a tenth of the depth squared: 10 straight ahead
    // scores 100 - 90 = 10, but 5 to the side at no depth scores 25.
    return SquaredLength(point - view.position) - DepthDiscount * Square(view.DepthOf(point));
}

}  // namespace

void ViewLights::Gather(const View& view) {
    _directional.clear();
    _points.clear();
    _pointsPerObject = static_cast<std::size_t>(std::max(Quality().pointLightsPerObject, 0));
    const Light* sun = Environment().sun.Get();
    for (const Light* light : RenderScene::Get().lights) {
        if (light->type == LightType::Directional) {
            _directional.push_back(light);
        } else if (light->intensity > 0 && light->range > 0 &&
                   view.frustum.Touches(light->Position(), Vec3(light->range))) {
            _points.push_back({light->Position(), light->range, light});
        }
    }
    std::sort(_directional.begin(), _directional.end(), [&](const Light* a, const Light* b) {
        // The ids are swapped between the sides, so equal lights come lowest id first.
        return std::tuple(a == sun, a->intensity, b->Id()) > std::tuple(b == sun, b->intensity, a->Id());
    });
    std::sort(_points.begin(), _points.end(), [&](const Point& a, const Point& b) {
        return Remoteness(a.position, view) < Remoteness(b.position, view);
    });
    _directional.resize(std::min(_directional.size(), MaxDirectional));
    _points.resize(std::min(_points.size(), MaxPoints));
}

std::uint32_t ViewLights::PointsOn(Vec3 center, Vec3 extents) const {
    std::array<std::pair<float, std::uint32_t>, MaxPoints> reaching;
    std::size_t count = 0;
    for (std::size_t index = 0; index < _points.size(); ++index) {
        const Point& point = _points[index];
        // Zero on an axis where the light is within the box's span. With extents of 1, a light of
        // range 4 at offset (3, 2, 0) leaves (2, 1, 0): 5 < 16, so it reaches, and it ranks at 4 /
        // 16, height left out.
        const Vec3 gap = glm::max(glm::abs(point.position - center) - extents, Vec3(0));
        if (SquaredLength(gap) < Square(point.range))
            reaching[count++] = {SquaredLength(XZ(gap)) / Square(point.range), 1u << index};
    }
    const auto taken = reaching.begin() + std::min(count, _pointsPerObject);
    std::partial_sort(reaching.begin(), taken, reaching.begin() + count);
    std::uint32_t bits = 0;
    for (const auto& [remoteness, bit] : std::span(reaching.begin(), taken)) bits |= bit;
    return bits;
}

}  // namespace pelmora
