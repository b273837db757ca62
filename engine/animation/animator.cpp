/*
 * Each frame, `Step` ends what has finished, moves the playheads on and writes one pose per bone.
 * The body playhead holds the current state, and the overlay playhead can take over just the bones
 * that its clips name. Each pose then passes through the bone's own fade, which smooths the switch
 * from one source to another. Playheads point into the graph's states, and `_fades` matches
 * `_bones` by index, so the two must keep the same order.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_graph.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

namespace {

const BoneTrack* FindTrack(const AnimationClip& clip, const std::string& bone) {
    const auto track = std::ranges::find(clip.tracks, bone, &BoneTrack::bone);
    return track == clip.tracks.end() ? nullptr : &*track;
}

float NextPhase(float phase, float seconds, const AnimationClip& clip, Playback playback) {
    phase += seconds / clip.seconds;
    // A loop wraps round, while the other kinds stop at 1, the mark that `EndFinishedStates` looks
    // for. A step of 0.1 s in a clip of 0.4 s adds 0.25.
    return playback == Playback::Loop ? Repeat(phase, 1) : Clamp01(phase);
}

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
    const auto known = std::ranges::find(_floats, name, &NamedFloat::name);
    if (known != _floats.end()) {
        known->value = value;
    } else {
        _floats.push_back({std::string(name), value});
    }
}

float Animator::GetFloat(std::string_view name, float ifUnset) const {
    const auto known = std::ranges::find(_floats, name, &NamedFloat::name);
    return known != _floats.end() ? known->value : ifUnset;
}

// An overlay is dropped unless the body is in a `Loop`, while any other state replaces both
// playheads.
void Animator::SetTrigger(std::string_view name) {
    if (!_body.state) return;
    const auto state = std::ranges::find(_graph->states, name, &AnimationState::trigger);
    if (state == _graph->states.end()) return;

    if (state->playback != Playback::Overlay) {
        Enter(*state, state->fadeIn);
    } else if (_body.state->playback == Playback::Loop) {
        FadeOverlayBones(state->fadeIn);  // Those of the overlay that it cuts short.
        // The old overlay's bones must start fading before this line, as `Moves` reads whichever
        // overlay is set.
        _overlay = {.state = &*state};
        FadeOverlayBones(state->fadeIn);
    }
}

bool Animator::IsPlaying(std::string_view state) const {
    return (_body.state && _body.state->name == state) || (_overlay.state && _overlay.state->name == state);
}

void Animator::OnCreate() {
    if (_graph && !_graph->states.empty()) _body.state = &_graph->states.front();
    // Only a clone knows its bones this early, and it may have been caught in mid-motion.
    for (const Bone& bone : _bones) bone.Place(bone.rest);
}

void Animator::OnEnable() {
    StepList<Animator>::Get().Add(*this);
}

void Animator::OnDisable() {
    StepList<Animator>::Get().Remove(*this);
}

void Animator::Start() {
    if (!_graph) return;
    for (const AnimationState& state : _graph->states) {
        FindBones(state.clip);
        FindBones(state.blend.clip);
    }
    for (const Bone& bone : _bones) _fades.push_back({.shown = bone.rest});
}

void Animator::FindBones(const AnimationClip& clip) {
    for (const BoneTrack& track : clip.tracks) {
        // A bone named by several clips is listed once, with the rest pose that was read first.
        if (std::ranges::find(_bones, track.bone, &Bone::name) != _bones.end()) continue;
        if (const Handle<SceneObject> bone = Object().FindInChildren(track.bone)) {
            const Pose rest{bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()};
            _bones.push_back({track.bone, bone, rest});
        }
    }
}

void Animator::Step() {
    const float delta = _realTime ? Time::UnscaledDelta() : Time::Delta();
    // Runs before the playheads advance, so that the final pose at phase 1 is shown for a frame
    // before it fades out.
    EndFinishedStates();
    Advance(_body, delta);
    Advance(_overlay, delta);
    for (std::size_t i = 0; i < _fades.size(); ++i) {
        const Bone& bone = _bones[i];
        const Playhead& playhead = _overlay.Moves(bone) ? _overlay : _body;
        bone.Place(_fades[i].Advance(playhead.PoseOf(bone), delta));
    }
}

void Animator::Enter(const AnimationState& state, float fadeSeconds) {
    _body = {.state = &state};
    _overlay = {};
    for (Fade& fade : _fades) fade.Begin(fadeSeconds);
}

void Animator::FadeOverlayBones(float seconds) {
    for (std::size_t i = 0; i < _fades.size(); ++i) {
        if (_overlay.Moves(_bones[i])) _fades[i].Begin(seconds);
    }
}

void Animator::EndFinishedStates() {
    if (_overlay.phase >= 1) {
        FadeOverlayBones(_overlay.state->fadeOut);
        _overlay = {};
    }
    // A `Hold` also rests at phase 1 but is left there, so its last pose stays.
    if (_body.phase >= 1 && _body.state->playback == Playback::Once) {
        Enter(_graph->states.front(), _body.state->fadeOut);
    }
}

void Animator::Advance(Playhead& playhead, float delta) const {
    if (!playhead.state) return;
    const AnimationState& state = *playhead.state;
    const float seconds = delta * GetFloat(state.speedBy, 1);
    playhead.phase = NextPhase(playhead.phase, seconds, state.clip, state.playback);
    playhead.blendPhase = NextPhase(playhead.blendPhase, seconds, state.blend.clip, state.playback);

    // The weight follows plain `delta`, not the state's speed: at 0.12 s, a frame of 0.03 s moves
    // it by 0.25 at most. Zero seconds lets it cross the full range at once.
    const float mostChange = state.blend.seconds > 0 ? delta / state.blend.seconds : 1;
    playhead.blendWeight = MoveTowards(playhead.blendWeight, Clamp01(GetFloat(state.blend.by)), mostChange);
}

bool Animator::Playhead::Moves(const Bone& bone) const {
    // The blend's clip counts even at weight 0, so an overlay holds its bones throughout.
    return state && (FindTrack(state->clip, bone.name) || FindTrack(state->blend.clip, bone.name));
}

Animator::Pose Animator::Playhead::PoseOf(const Bone& bone) const {
    const auto sample = [&bone](const AnimationClip& clip, float at) -> Pose {
        const BoneTrack* track = FindTrack(clip, bone.name);
        // A bone that only one of two blended clips moves is mixed with its rest pose.
        if (!track) return bone.rest;
        const BoneOffset offset = track->Sample(at);
        return {bone.rest.position + offset.move, bone.rest.rotation * Euler(offset.turn),
                bone.rest.scale * offset.scale};
    };
    const Pose pose = sample(state->clip, phase);
    return blendWeight > 0 ? pose.Towards(sample(state->blend.clip, blendPhase), blendWeight) : pose;
}

Animator::Pose Animator::Pose::Towards(const Pose& other, float t) const {
    return {Lerp(position, other.position, t), Slerp(rotation, other.rotation, t),
            Lerp(scale, other.scale, t)};
}

void Animator::Bone::Place(const Pose& pose) const {
    if (!object) return;
    object->SetLocalPosition(pose.position);
    object->SetLocalRotation(pose.rotation);
    object->SetLocalScale(pose.scale);
}

void Animator::Fade::Begin(float duration) {
    // Starts from the pose on show, so a fade that interrupts another doesn't jump.
    from = shown;
    seconds = duration;
    elapsed = 0;
}

const Animator::Pose& Animator::Fade::Advance(const Pose& target, float delta) {
    elapsed += delta;
    // The target may keep moving during the fade, while `from` stays. With zero seconds the test
    // fails at once, so nothing is divided by zero.
    shown = elapsed < seconds ? from.Towards(target, SmoothStep(elapsed / seconds)) : target;
    return shown;
}

}  // namespace pelmora
