#include "engine/render/forward/view_lights.h"

#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/render_scene.h"

namespace pelmora {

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
        return std::tuple(a == sun, a->intensity, b->Id()) > std::tuple(b == sun, b->intensity, a->Id());
    });
    std::sort(_points.begin(), _points.end(), [&](const Point& a, const Point& b) {
        return SquaredLength(a.position - view.position) < SquaredLength(b.position - view.position);
    });
    _directional.resize(std::min(_directional.size(), MaxDirectional));
    _points.resize(std::min(_points.size(), MaxPoints));
}

std::uint32_t ViewLights::PointsOn(Vec3 center, Vec3 extents) const {
    std::array<std::pair<float, std::uint32_t>, MaxPoints> reaching;
    std::size_t count = 0;
    for (std::size_t index = 0; index < _points.size(); ++index) {
        const Point& point = _points[index];
        const float squaredGap =
            SquaredLength(glm::max(glm::abs(point.position - center) - extents, Vec3(0)));
        if (squaredGap < Square(point.range))
            reaching[count++] = {point.light->intensity / (1 + squaredGap), 1u << index};
    }
    std::uint32_t bits = 0;
    for (std::size_t taken = 0; taken < std::min(count, _pointsPerObject); ++taken) {
        auto& strongest = *std::max_element(reaching.begin(), reaching.begin() + count,
                                            [](const auto& a, const auto& b) { return a.first < b.first; });
        bits |= strongest.second;
        strongest.first = 0;
    }
    return bits;
}

}  // namespace pelmora
