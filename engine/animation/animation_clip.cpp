/*
 * Finds a bone's offset at a moment of its clip, from the track's function if it has one and
 * otherwise by easing between the keys around that moment.
 */
#include "engine/animation/animation_clip.h"

namespace pelmora {

namespace {

float Paced(KeyPace pace, float t) {
    switch (pace) {
        case KeyPace::Smooth: return SmoothStep(t);
        case KeyPace::Accelerate: return Square(t);
        case KeyPace::Decelerate: return 1 - Square(1 - t);
        case KeyPace::Linear: break;
    }
    return t;
}

}  // namespace

BoneOffset BoneTrack::Sample(float phase) const {
    if (motion) return motion(phase);
    if (keys.empty()) return {};

    const auto next = std::ranges::upper_bound(keys, phase, {}, &BoneKey::at);
    // Before the first key or after the last, both ends are the same key, so its pose holds.
    const BoneKey& from = next == keys.begin() ? *next : next[-1];
    const BoneKey& to = next == keys.end() ? from : *next;
    const float t = Paced(to.pace, InverseLerp(from.at, to.at, phase));
    return {Lerp(from.move, to.move, t), Lerp(from.turn, to.turn, t), Lerp(from.scale, to.scale, t)};
}

}  // namespace pelmora
