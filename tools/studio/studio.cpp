/*
 * Sets up lights, a camera and perhaps a floor, then takes pictures of one model at a time. Both
 * kinds of picture pose the model first, gather its visible points, choose a viewpoint from them
 * and hand all that to a common step, which fits shadows, fog, clipping planes and floor to the
 * subject before it draws. Ambient light, fog and quality are shared settings outside the studio:
 * some are set once on construction, others again for each shot.
 */
#include "tools/studio/studio.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post/post_volume.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"

namespace pelmora {

namespace {

struct StudioLight {
    const char* name;
    Vec3 euler;
    Color color;
    float intensity;
};

/// Those of a fine day in the kitchen garden. The first is the sun.
constexpr StudioLight Lights[] = {
    {"Soleil", {47, -46, 0}, {1, 0.93f, 0.78f}, 1.7f},
    {"Remplissage", {38, 140, 0}, {0.7f, 0.8f, 1}, 0.4f},
    {"ContreJour", {22, 190, 0}, {1, 0.9f, 0.85f}, 0.8f},
};
constexpr SkyBands Ambient{{0.6f, 0.68f, 0.84f}, {0.6f, 0.6f, 0.6f}, {0.42f, 0.42f, 0.32f}};
constexpr Color Haze{0.9f, 0.84f, 0.88f};

constexpr float PortraitFov = 28;
constexpr float PlayScreenHeight = 1920;
constexpr float PlayTurn = 20;
constexpr float FloorSide = 2000;

/// Pictures are drawn this many times too wide and too high, then shrunk.
constexpr int Oversampling = 2;

void AddLights() {
    for (const StudioLight& light : Lights) {
        SceneObject& object = SceneObject::Create(light.name);
        object.SetRotation(Euler(light.euler));
        object.Add<Light>(LightType::Directional, light.color, light.intensity);
    }
    Environment().ambient = Ambient;
    SceneObject::Create("PostFx").Add<PostVolume>().profile =
        PostProfile::Create("Studio", Bloom{.intensity = 0.7f}, ToneCurve{.shoulder = 0.4f});
}

SceneObject& AddFloor(Color color) {
    const Ref<Material> matt = Material::Lit("Floor", color, 0);
    matt->rim = 0;
    SceneObject& floor = SceneObject::Create("Floor");
    floor.SetRotation(Euler(90, 0, 0));
    floor.SetLocalScale(FloorSide);
    floor.Add<MeshRenderer>(Primitives::Quad(), matt).shadowCasting = ShadowCasting::Off;
    return floor;
}

/// The mean of a square of pixels, weighed by their alpha so that no colour bleeds in from a clear one.
Color32 MeanOfBlock(const Bitmap& bitmap, Int2 corner) {
    Color sum = Colors::Clear;
    for (int y = 0; y < Oversampling; ++y) {
        for (int x = 0; x < Oversampling; ++x) {
            const Color pixel = bitmap.At(corner.x + x, corner.y + y).ToColor();
            sum = sum + pixel.Scaled(pixel.a);
        }
    }
    // One opaque red pixel among three clear ones gives full red at a quarter of the alpha. A
    // block that is wholly clear skips the division, which would be by zero.
    return Color32::From(sum.a > 0 ? sum.Scaled(1 / sum.a).WithAlpha(sum.a / Square(Oversampling)) : sum);
}

Bitmap Shrunk(const Bitmap& large) {
    Bitmap small(large.Size() / Oversampling);
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x)
            small.At(x, y) = MeanOfBlock(large, Int2(x, y) * Oversampling);
    }
    return small;
}

}  // namespace

// Captures at twice the size asked for, so a 512 pixel picture is drawn at 1024 and then averaged
// down. `from` and `at` must differ, as the line between them gives the direction of view.
Bitmap Photograph(Camera& camera, const Viewpoint& viewpoint, Int2 size) {
    camera.Object().SetPose(viewpoint.from, LookRotation(viewpoint.at - viewpoint.from));
    camera.fieldOfView = viewpoint.fov;
    return Shrunk(Capture::View(camera, size * Oversampling));
}

Studio::Studio(std::optional<Color> floorColor) : _camera(SceneObject::Create("Camera").Add<Camera>()) {
    AddLights();
    if (floorColor) _floor = AddFloor(*floorColor);
    _camera->clearMode = ClearMode::Color;
    _camera->background = floorColor ? Haze : Colors::Clear;
    Quality().shadowCascades = 1;
}

Bitmap Studio::Portrait(SceneObject& model, const StudioShot& shot) {
    const std::vector<Vec3> points = Pose(model, shot.turn);
    const float aspect = static_cast<float>(shot.size.x) / static_cast<float>(shot.size.y);
    return Shoot(FramePoints(points, Euler(shot.pitch, 0, 0), PortraitFov, aspect, shot.fill), points,
                 shot.size);
}

Bitmap Studio::AsInPlay(SceneObject& model, Int2 size) {
    const std::vector<Vec3> points = Pose(model, PlayTurn);
    Viewpoint viewpoint = PlayViewpoint(Bounds::Of(points).Center());
    const float shareOfScreen = static_cast<float>(size.y) / PlayScreenHeight;
    // Narrowing the view to the picture's share of the screen height keeps the model's scale. For
    // 480 of 1920 pixels, the tangent of 25 degrees is quartered, which turns a field of view of
    // 50 degrees into about 13.3.
    viewpoint.fov = 2 * Degrees(std::atan(std::tan(Radians(viewpoint.fov / 2)) * shareOfScreen));
    return Shoot(viewpoint, points, size);
}

std::vector<Vec3> Studio::Pose(SceneObject& model, float turn) {
    // This replaces the position and rotation that the model's root had, so a caller that needs a
    // further tilt must put it on a child. It has to precede VisiblePoints, which reads world
    // positions.
    model.SetPose({}, Yaw(180 + turn));
    std::vector<Vec3> points = VisiblePoints(model);
    if (points.empty()) throw std::runtime_error("Nothing is drawn of \"" + model.Name() + "\".");
    return points;
}

Bitmap Studio::Shoot(const Viewpoint& viewpoint, std::span<const Vec3> subject, Int2 size) {
    // The set scales with the subject, so that a pebble and a tower both get sharp shadows.
    const Bounds box = Bounds::Of(subject);
    const float distance = Distance(viewpoint.from, viewpoint.at);
    // Two diagonals of the box beyond the point looked at leave room for the subject's far side.
    // Fog starts only there and is complete at three times the reach, before the far plane at
    // four.
    const float reach = distance + 2 * Length(box.Size());
    Quality().shadowDistance = reach;
    Environment().fog = {.enabled = bool(_floor), .color = Haze, .start = reach, .end = 3 * reach};
    _camera->nearPlane = distance / 20;
    _camera->farPlane = 4 * reach;
    // The floor sinks a little below the lowest point, by 0.003 for a reach of 30, so that it
    // never shares a plane with a flat base. A model that hovers above zero keeps its gap, since
    // the floor does not rise to meet it.
    if (_floor) _floor->SetPosition({0, std::min(box.min.y, 0.0f) - reach * 1e-4f, 0});
    return Photograph(*_camera, viewpoint, size);
}

}  // namespace pelmora
