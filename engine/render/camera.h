#pragma once

#include <array>

#include "engine/maths/color.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

class Texture;

enum class ClearMode { Sky, Color };

/// Looks along its object's forward. While it runs it draws every frame: into its `target` if it has one,
/// or else, if it is the main camera, to the screen.
class Camera final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
    static constexpr int LayerCount = 32;
    static auto Authored() {
        return std::tuple{&Camera::isMain,      &Camera::fieldOfView,   &Camera::orthographic,
                          &Camera::halfHeight,  &Camera::nearPlane,     &Camera::farPlane,
                          &Camera::clearMode,   &Camera::background,    &Camera::drawsShadows,
                          &Camera::postEffects, &Camera::cullDistances, &Camera::cullsSpherically};
    }

    /// The longest-running camera with `isMain`, if any.
    static Handle<Camera> Main();

    /// Raised around every drawing of any camera. What the first changes is seen by that drawing.
    static const Signal<Camera&>& BeforeRender();
    static const Signal<Camera&>& AfterRender();

    /// Of its target, or else of the screen.
    Int2 PixelSize() const;

    /// Width over height.
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    /// Pixels from the bottom left, and in z the metres in front of the camera (negative behind it).
    Vec3 WorldToScreen(Vec3 point) const;

    /// Draws its view at once, running or not, into a texture made by `Texture::CreateTarget`, whose aspect
    /// it takes. False when there is no graphics device.
    bool RenderTo(const Texture& destination);

    bool isMain = false;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float halfHeight = 5;  ///< Metres, when orthographic.
    float nearPlane = 0.3f;
    float farPlane = 1000;

    ClearMode clearMode = ClearMode::Sky;  ///< With no sky, it clears to the colour.
    Color background = Color::Hex(0x8EC9F0);
    bool drawsShadows = true;
    bool postEffects = true;

    /// For each layer, the metres beyond which its objects are not drawn; 0 is no limit.
    std::array<float, LayerCount> cullDistances{};
    bool cullsSpherically = false;  ///< Measures those in a straight line rather than along the view.

    /// Made by `Texture::CreateTarget`. The interface is never drawn into it.
    Ref<Texture> target;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelmora
