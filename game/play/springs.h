#pragma once

#include "base/numeric.h"
#include "engine/maths/vectors.h"

// The small physics that makes the chef and the monsters wobble.
namespace pelmora {

/// A damped spring that comes to rest at zero.
template <class Value>
struct Spring {
    /// Beyond about twice this, a single step would throw it ever further out.
    static constexpr float LongestStep = 0.05f;

    void Advance(float delta) {
        const int steps = std::max(1, CeilToInt(delta / LongestStep));
        const float step = delta / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) {
            velocity += (-stiffness * value - damping * velocity) * step;
            value += velocity * step;
        }
    }

    float stiffness;
    float damping;
    Value value{};
    Value velocity{};
};

/// A jump off the ground.
struct Hop {
    /// The speed at which it met the ground in this step, or 0.
    float Advance(float delta) {
        velocity -= gravity * delta;
        height += velocity * delta;
        if (height > 0 || velocity >= 0) return 0;
        height = 0;
        return -std::exchange(velocity, 0.0f);
    }

    float gravity;
    float height = 0;
    float velocity = 0;
};

/// From 0 to 1, by way of about 1.1.
constexpr float EaseOutBack(float t) {
    return 1 + 2.70158f * (t - 1) * Square(t - 1) + 1.70158f * Square(t - 1);
}

/// The scale that makes a body `height` times as tall and keeps its volume.
inline Vec3 SquashScale(float height) {
    const float width = 1 / std::sqrt(height);
    return {width, height, width};
}

}  // namespace pelmora
