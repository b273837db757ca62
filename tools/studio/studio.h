#pragma once

#include <optional>

#include "engine/image/bitmap.h"
#include "engine/scene/scene_object.h"
#include "tools/studio/framing.h"

namespace pelmora {

class Camera;

/// Moves a camera to a viewpoint and draws what it sees, at once.
Bitmap Photograph(Camera& camera, const Viewpoint& viewpoint, Int2 size);

/// How a model is shown. The camera always looks north, as in play, and the model turns.
struct StudioShot {
    float turn = 25;     ///< Degrees; at 0 the model's +z faces the camera.
    float pitch = 25;    ///< Degrees that the camera looks down.
    float fill = 0.84f;  ///< The share of the picture that the model spans.
    Int2 size{512, 512};
};

/// A sunny set in the main scene, for pictures of one model at a time.
class Studio {
public:
    /// With no floor colour there is no floor: pictures are transparent round the model.
    explicit Studio(std::optional<Color> floorColor);

    /// Turns the model and frames it tightly. Throws std::runtime_error when nothing of it is drawn.
    Bitmap Portrait(SceneObject& model, const StudioShot& shot);

    /// The model as large as it is in play, from the play camera: a cut from a 1080 x 1920 screen.
    Bitmap AsInPlay(SceneObject& model, Int2 size);

private:
    std::vector<Vec3> Pose(SceneObject& model, float turn);
    Bitmap Shoot(const Viewpoint& viewpoint, std::span<const Vec3> subject, Int2 size);

    Handle<Camera> _camera;
    Handle<SceneObject> _floor;
};

}  // namespace pelmora
