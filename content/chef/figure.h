#pragma once

#include "content/kit/model.h"

/// The chef's body, and the measures that his gear is cut to. He stands on the origin and faces +z.
namespace pelmora::ChefFigure {

/// The bones "root", "torso", "head", "eyes", "arm-right", "arm-left", "leg-right" and "leg-left", and the
/// socket "hat", which a hat stands on.
Model Body();

// What he wears when he wears nothing better.
Model Cap();
Model Apron();

/// Where the bone "torso" stands. Clothes are drawn in the model's space, and moved back by this when worn.
inline constexpr Vec3 Hips{0, 0.36f, 0};

/// The middle of the right fist, in the space of "arm-right".
inline constexpr Vec3 Fist{0.13f, -0.2f, 0.27f};

/// The radius of a hat's brim that hugs his head.
inline constexpr float HatSize = 0.33f;

/// A place `lift` above his jacket, at a height from the hem (0.3) to the collar (1.02). Yaw 0 is the front.
SurfacePoint OnTrunk(float yaw, float height, float lift = 0);

/// A piece of cloth that wraps his trunk.
struct Cloth {
    float low;
    float high;
    Varying halfAngle = 180;  ///< Degrees to each side of the front, from `low` to `high`.
    Varying lift = 0.02f;
    int columns = 20;
    int rows = 4;

    /// `uv` runs 0..1 across and up.
    Vec3 At(Vec2 uv) const;
    Shape Cut() const;
};

/// A belt at that height, tied behind in a bow.
Shape Sash(float height, float lift);

}  // namespace pelmora::ChefFigure
