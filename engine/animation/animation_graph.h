#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace pelmora {

enum class Playback {
    Loop,     ///< Repeats.
    Once,     ///< Then goes back to the graph's first state.
    Hold,     ///< Keeps its last pose until another state is triggered.
    Overlay,  ///< Plays once on its own bones, while the others go on. It starts only over a `Loop`.
};

/// A second clip, mixed in by a float: none of it at 0, and nothing else at 1. Each keeps its own tempo.
struct AnimationBlend {
    std::string by;
    AnimationClip clip;
    float seconds = 0.12f;  ///< The least time from one clip to the other, should the float jump.
};

struct AnimationState {
    std::string name;
    std::string trigger;  ///< Starts it from the beginning, whatever is playing.
    Playback playback = Playback::Loop;
    AnimationClip clip;
    AnimationBlend blend;
    std::string speedBy;    ///< A float that multiplies its speed, once it is set.
    float fadeIn = 0.1f;    ///< Seconds from the pose of the moment, whatever the speed.
    float fadeOut = 0.15f;  ///< Likewise, when a `Once` or an `Overlay` ends.
};

/// All that a model can play, shared by its animators. They begin in the first state, which loops.
///
///     AnimationGraph{{
///         {.name = "Move", .trigger = "Respawn", .clip = Idle, .blend = {"Speed", Run}, .fadeIn = 0},
///         {.name = "Attack", .trigger = "Attack", .playback = Playback::Overlay, .clip = Swing,
///          .speedBy = "AttackRate", .fadeIn = 0.04f},
///         {.name = "Dead", .trigger = "Die", .playback = Playback::Hold, .clip = Fall},
///     }}
struct AnimationGraph {
    std::vector<AnimationState> states;
};

}  // namespace pelmora
