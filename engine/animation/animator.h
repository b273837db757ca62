#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/step_list.h"
#include "engine/scene/component.h"

namespace pelmora {

struct AnimationClip;
struct AnimationGraph;
struct AnimationState;

/// Plays an `AnimationGraph` on the objects below its own. It rewrites their local poses every frame, after
/// the routines and before the late steps. Their poses when it starts are the rest pose, in which a clone
/// begins too. A bone that the model lacks is passed over.
class Animator final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
    static auto Authored() { return std::tuple{&Animator::_graph, &Animator::_bones, &Animator::_realTime}; }

    /// With no graph it keeps its floats and moves nothing.
    explicit Animator(Ref<const AnimationGraph> graph = {}) : _graph(std::move(graph)) {}

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float ifUnset = 0) const;

    /// Starts the state that has this trigger. One that cannot act now is dropped, not kept for later.
    void SetTrigger(std::string_view name);

    /// Whether the state of this name is the current one, or is playing over it.
    bool IsPlaying(std::string_view state) const;

    /// On real time it goes on through a pause.
    void UseRealTime(bool realTime) { _realTime = realTime; }

private:
    friend class StepList<Animator>;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};

        Pose Towards(const Pose& other, float t) const;
    };

    struct Bone {
        static auto Authored() { return std::tuple{&Bone::object}; }

        std::string name;
        Handle<SceneObject> object;
        Pose rest;

        void Place(const Pose& pose) const;
    };

    /// Each bone fades by itself, so that an overlay which comes or goes leaves the others in full motion.
    struct Fade {
        Pose shown;
        Pose from;
        float seconds = 0;
        float elapsed = 0;

        void Begin(float duration);
        const Pose& Advance(const Pose& target, float delta);
    };

    struct Playhead {
        const AnimationState* state = nullptr;
        float phase = 0;
        float blendPhase = 0;
        float blendWeight = 0;

        bool Moves(const Bone& bone) const;
        Pose PoseOf(const Bone& bone) const;
    };

    struct NamedFloat {
        std::string name;
        float value;
    };

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Step();

    void FindBones(const AnimationClip& clip);
    void Enter(const AnimationState& state, float fadeSeconds);
    void FadeOverlayBones(float seconds);
    void EndFinishedStates();
    void Advance(Playhead& playhead, float delta) const;

    Ref<const AnimationGraph> _graph;
    std::vector<Bone> _bones;
    bool _realTime = false;

    std::vector<Fade> _fades;  ///< One for each bone, once it has started.
    std::vector<NamedFloat> _floats;
    Playhead _body;
    Playhead _overlay;
};

}  // namespace pelmora
