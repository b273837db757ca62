#pragma once

#include "content/world/prop.h"

namespace pelmora::Potager {

extern const Prop Cottage, Barn, Henhouse, Windmill, Well;
extern const Prop Bridge, Jetty;  ///< Both run along z, with the deck at ground level.
extern const Prop PicketFence, RailFence, GatePost;

inline constexpr Vec2 BridgeSize{3.6f, 5.4f};
inline constexpr Vec3 ChimneyTop{1.1f, 4.6f, -0.8f};  ///< Of the cottage, in its own space.

}  // namespace pelmora::Potager
