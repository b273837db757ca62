/*
 * Sets up a small scene for tests that check drawn colours. The engine is built before the camera,
 * whose object needs it, and the ambient and reflected light are turned off, so that only the
 * lights a test adds brighten its materials. Things, ground and sun are then added as needed, and
 * the picture is read back whole or at one point.
 */
#include "tests/engine/support/test_picture.h"

#include "engine/render/capture.h"
#include "engine/render/environment.h"

namespace pelmora {

TestPicture::TestPicture(Int2 size)
    : engine({.output = Output::Offscreen, .screenSize = size, .fixedStep = true}),
      camera(SceneObject::Create("Camera").Add<Camera>()) {
    camera.isMain = true;
    camera.postEffects = false;  // their dithering would blur exact colours
    camera.background = Colors::Black;
    camera.Object().SetPose({0, 10, 0}, Euler(90, 0, 0));
    Environment().ambientIntensity = 0;
    Environment().reflectionIntensity = 0;
}

MeshRenderer& TestPicture::Add(Ref<Mesh> mesh, Ref<Material> material, Vec3 position, Vec3 scale) {
    SceneObject& object = SceneObject::Create("Thing");
    object.SetPosition(position);
    object.SetLocalScale(scale);
    return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

MeshRenderer& TestPicture::AddGround(Ref<Material> material) {
    // The cube is 1 high, so a centre at -0.5 puts its top at 0.
    return Add(Primitives::Cube(), std::move(material), {0, -0.5f, 0}, {200, 1, 200});
}

Light& TestPicture::AddSun(Vec3 eulerDegrees) {
    SceneObject& object = SceneObject::Create("Sun");
    object.SetRotation(Euler(eulerDegrees));
    constexpr float FullDaylight = 1.5f;  // shows a white surface that faces it as white
    return object.Add<Light>(LightType::Directional, Colors::White, FullDaylight);
}

Bitmap TestPicture::Take() const {
    return Capture::WholeScreen();
}

Color32 TestPicture::At(Vec3 point) const {
    // The pixel shows whatever is drawn there, so a thing above the point hides it. Each call
    // draws the screen anew; to compare many points, take one bitmap and read that.
    const Int2 pixel(camera.WorldToScreen(point));
    return Take().At(pixel.x, pixel.y);
}

}  // namespace pelmora
