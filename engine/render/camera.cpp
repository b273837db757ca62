/*
 * Turns a camera's pose and lens settings into matrices, and keeps the running cameras listed in
 * the RenderScene. Enabling appends to that list, so its order is the order of enabling, on which
 * Main relies. The drawing itself is left to Graphics.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"

namespace pelmora {

Handle<Camera> Camera::Main() {
    for (Camera* camera : RenderScene::Get().cameras) {
        if (camera->isMain) return camera;
    }
    return {};
}

const Signal<Camera&>& Camera::BeforeRender() {
    return RenderScene::Get().beforeCamera;
}

const Signal<Camera&>& Camera::AfterRender() {
    return RenderScene::Get().afterCamera;
}

Int2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    // Converted to floats first, as whole numbers would make 1920 / 1080 equal 1.
    const Vec2 size(PixelSize());
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // The view undoes the pose: a point p goes to undo * (p - position).
    const Quat undo = Inverse(Rotation());
    return PoseMatrix(undo * -Position(), undo);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
    const float halfWidth = halfHeight * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inView = TransformPoint(ViewMatrix(), point);
    const Vec4 clip = ProjectionMatrix(Aspect()) * Vec4(inView, 1);
    // In perspective w is the depth in view, which is 0 level with the camera and cannot be
    // divided by.
    if (clip.w == 0) return {};
    // Clip space runs from -1 to 1: an x of 0.5 becomes 0.75, or pixel 1440 of 1920. Behind a
    // perspective camera w is negative and mirrors x and y, so look at z before using them.
    return {(Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(PixelSize()), inView.z};
}

bool Camera::RenderTo(const Texture& destination) {
    if (!Graphics::Exists()) return false;
    Graphics::Get().DrawCamera(*this, destination);
    return true;
}

void Camera::OnEnable() {
    RenderScene::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Get().cameras, this);
}

}  // namespace pelmora
