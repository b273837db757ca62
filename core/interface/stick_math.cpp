/*
 * Limits the finger's offset to a circle, keeping its direction.
 */
#include "core/interface/stick_math.h"

#include <cmath>

namespace pelmora::StickMath {

Offset Knob(double x, double y, double radius) {
    if (radius <= 0) return {};
    const double length = std::hypot(x, y);
    if (length <= radius) return {x, y};
    // For a finger at (30, 40) and a radius of 25, the length 50 is halved to (15, 20); `Value`
    // then gives (0.6, 0.8).
    return {x * radius / length, y * radius / length};
}

Offset Value(double x, double y, double radius) {
    if (radius <= 0) return {};
    const Offset knob = Knob(x, y, radius);
    return {knob.x / radius, knob.y / radius};
}

}  // namespace pelmora::StickMath
