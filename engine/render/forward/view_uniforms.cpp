/*
 * Packs a view, its lights and its shadow cascades into the values of one uniform block. The
 * constructor sets the camera's part itself, then the surroundings and the lights, and the shadows
 * only when there are cascades. Divisions are done here once, which leaves ready scales and
 * offsets in the block.
 */
#include "engine/render/forward/view_uniforms.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/render_scene.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

/// The last share of the shadow distance, over which shadows fade away.
constexpr float ShadowFade = 0.1f;

void SetBands(Vec4 (&bands)[3], const SkyBands& colors, float intensity) {
    bands[0] = ShaderColor(colors.sky, intensity);
    bands[1] = ShaderColor(colors.equator, intensity);
    bands[2] = ShaderColor(colors.ground, intensity);
}

}  // namespace

Vec4 ShaderColor(Color color, float intensity) {
    const Color linear = color.Linear().Scaled(intensity);
    return {linear.r, linear.g, linear.b, linear.a};
}

// The eye's w tells a direction (0, orthographic) from a position (1). The w of depthPlane is the
// depth of the world's origin, so its dot product with a point of w 1 gives that point's DepthOf.
ViewUniforms::ViewUniforms(const View& view, const ViewLights& lights, const ShadowCascades& shadows)
    : worldToClip(view.worldToClip),
      eye(view.camera.orthographic ? Vec4(-view.axes.forward, 0) : Vec4(view.position, 1)),
      depthPlane(view.axes.forward, view.DepthOf({})),
      seconds(Time::Now()) {
    SetSurroundings();
    SetLights(lights);
    // A view with cascades must have a directional light, since front() needs one.
    if (!shadows.All().empty()) SetShadows(shadows, lights.Directional().front()->shadowStrength);
}

void ViewUniforms::SetSurroundings() {
    const RenderEnvironment& environment = Environment();
    const std::vector<ReflectionProbe*>& probes = RenderScene::Get().probes;
    SetBands(ambient, environment.ambient, environment.ambientIntensity);
    SetBands(reflection,
             probes.empty() ? environment.ambient : probes.front()->Seen().value_or(environment.ambient),
             environment.reflectionIntensity);

    const Fog& fog = environment.fog;
    if (!fog.enabled) return;
    const float perMetre = 1 / std::max(fog.end - fog.start, 0.01f);
    fogColor = ShaderColor(fog.color.WithAlpha(1));
    // As distance * x + y this runs from 0 at the start to 1 at the end: 20 to 120 gives 0.01 and
    // -0.2.
    fogRamp = {perMetre, -fog.start * perMetre, 0, 0};
}

void ViewUniforms::SetLights(const ViewLights& lights) {
    for (int index = 0; const Light* light : lights.Directional()) {
        toLight[index] = Vec4(-light->Object().Forward(), 0);
        lightColor[index++] = ShaderColor(light->color, light->intensity);
    }
    for (int index = 0; const ViewLights::Point& point : lights.Points()) {
        // Squared distance times w reaches 1 at the range, which Gather has made sure is above 0.
        pointPlace[index] = Vec4(point.position, 1 / Square(point.range));
        pointColor[index++] = ShaderColor(point.light->color, point.light->intensity);
    }
}

void ViewUniforms::SetShadows(const ShadowCascades& shadows, float strength) {
    const Vec2 mapSize(shadows.MapSize());
    worldToSun = shadows.WorldToSun();
    // With a last cascade ending at 50, w is 1 / 5: the fade takes up the final 5.
    shadow = Vec4(1.0f / mapSize, strength, 1 / (shadows.All().back().to * ShadowFade));
    cascadeEnds = Vec4(shadows.All().back().to);
    for (int index = 0; index < ShadowCascades::MaxCount; ++index) {
        // Those past the last repeat it, so the shader needs no count.
        const auto& cascade = shadows.All()[std::min<std::size_t>(index, shadows.All().size() - 1)];
        const float texel = 2 * cascade.radius / ShadowCascades::Resolution;
        // Chosen so that center - radius lands on the cascade's corner in the map, and center +
        // radius lands Resolution texels further.
        const Vec2 origin = Vec2(cascade.corner) - (cascade.center - cascade.radius) / texel;
        cascades[index] = Vec4(1.0f / (texel * mapSize), origin / mapSize);
        cascadeTexels[index] = texel;
        cascadeEnds[index] = cascade.to;
    }
}

}  // namespace pelmora
