#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/maths/vectors.h"

namespace pelmora {

/// How far a bone is from its rest pose.
struct BoneOffset {
    Vec3 move;      ///< Along its parent's axes.
    Vec3 turn;      ///< Euler degrees about its own axes. Keys may be more than half a turn apart.
    Vec3 scale{1};  ///< A factor.
};

/// The pace of the way to a key.
enum class KeyPace {
    Smooth,      ///< Slow at both ends.
    Linear,      ///< Even.
    Accelerate,  ///< Arrives at full speed: a blow, a fall.
    Decelerate,  ///< Leaves at full speed: a recoil.
};

/// A `BoneOffset` at one moment.
struct BoneKey {
    float at = 0;  ///< 0 to 1 of the clip.
    Vec3 move;
    Vec3 turn;
    Vec3 scale{1};
    KeyPace pace = KeyPace::Smooth;
};

/// The motion of one bone, which is any object below the animator's, found by name.
struct BoneTrack {
    std::string bone;
    std::vector<BoneKey> keys;                      ///< In order. The first and last hold to the clip's ends.
    std::function<BoneOffset(float phase)> motion;  ///< In place of keys. `phase` runs from 0 to 1.

    BoneOffset Sample(float phase) const;
};

///     const AnimationClip Nod{.seconds = 0.4f, .tracks = {
///         {"head", {{.at = 0}, {.at = 0.3f, .turn = {20, 0, 0}}, {.at = 1}}},
///         {.bone = "root", .motion = [](float phase) { return BoneOffset{.move = {0, Bob(phase), 0}}; }},
///     }};
struct AnimationClip {
    float seconds = 1;  ///< Above 0.
    std::vector<BoneTrack> tracks;
};

}  // namespace pelmora
