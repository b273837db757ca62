#pragma once

#include "core/zones/world_layout.h"
#include "engine/maths/rotation.h"

namespace pelmora {

/// Where a link lies in the world: the pose of its gate, its veil and its bridge.
struct LinkSpan {
    /// Islands whose anchors are further apart than this do not meet.
    static constexpr float MeetingGap = 0.5f;

    explicit LinkSpan(const WorldLink& link) : length(WorldLayout::LinkGap(link)) {
        const GroundPoint onA = WorldLayout::Origin(link.A) + link.AnchorOn(link.A);
        const GroundPoint onB = WorldLayout::Origin(link.B) + link.AnchorOn(link.B);
        const GroundPoint direction = WorldLayout::LinkDirection(link);
        center = {(onA.x + onB.x) / 2, 0, (onA.z + onB.z) / 2};
        rotation = Yaw(YawOf({direction.x, 0, direction.z}));
    }

    Vec3 center;    ///< Midway between the anchors, at height 0.
    Quat rotation;  ///< Its forward points from island A to island B.
    float length;   ///< Between the anchors.
};

}  // namespace pelmora
