#pragma once

#include "core/zones/zone_id.h"
#include "engine/maths/vectors.h"

/// The ground that the follow camera can see.
namespace pelmora::ViewWindow {

/// A rectangle of the ground, in world coordinates.
struct Window {
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;

    Window Expanded(float margin) const {
        return {minX - margin, maxX + margin, minZ - margin, maxZ + margin};
    }

    /// Touching the island's rectangle counts.
    bool Overlaps(ZoneId zone) const;
};

/// Holds the chef, and the four corners of the view at his height, for a camera that looks at him from
/// `cameraOffset`. A corner is no further than `maxRange` from the camera. `verticalFov` is in degrees.
Window Footprint(Vec3 chef, Vec3 cameraOffset, float verticalFov, float aspect, float maxRange);

}  // namespace pelmora::ViewWindow
