#pragma once

#include <functional>

#include "core/zones/world_layout.h"
#include "engine/maths/color.h"
#include "engine/scene/component.h"

namespace pelmora {

class Material;

/// On a strip: what it blends.
class GroundBlendInfo final : public Component {
public:
    ZoneId a = ZoneId::Potager;
    ZoneId b = ZoneId::Potager;
    Color groundA;
    Color groundB;
    Color mid;
};

/// A tinted sheet draped over an open frontier, which dissolves the seam between two grounds.
namespace GroundBlend {

inline constexpr float Width = 24;    ///< How far it reaches into each zone.
inline constexpr float Lift = 0.06f;  ///< Above the ground.
inline constexpr float AlongStep = 2;
inline constexpr float AcrossStep = 2;

/// Makes the strip over some frames, under `parent`, which stands at the world's origin, and hands it to
/// `done`. The strip owns its mesh. Nothing is made if `parent` is destroyed meanwhile.
Routine Build(Handle<SceneObject> parent, ZoneId a, ZoneId b, Side sideOfA, Color groundA, Color groundB,
              Ref<Material> material, std::function<void(SceneObject&)> done);

Color Mid(Color a, Color b);

/// 1 on the frontier, easing to 0 at `Width` on either side.
float AlphaAt(float fromBorder);

/// Of the highest ground or deck at a world point; 0 where there is none.
float GroundHeight(float x, float z);

}  // namespace GroundBlend

}  // namespace pelmora
