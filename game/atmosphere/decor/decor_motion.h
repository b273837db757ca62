#pragma once

#include "engine/scene/scene_object.h"

namespace pelmora {

/// Gives a prop an idle motion about the local pose that it has at the start.
class DecorMotion final : public Component {
public:
    enum class Kind {
        Bob,     ///< Rises, falls and rocks, as if afloat.
        Peck,    ///< Quick dips of the head, then a rest. Replaces the head's own rotation.
        Sway,    ///< Leans about its base.
        Graze,   ///< Like `Peck`, slowly.
        Circle,  ///< Goes round its home, a lap in about 25 s at speed 1.
    };

    static auto Authored() {
        return std::tuple{&DecorMotion::kind, &DecorMotion::amplitude, &DecorMotion::speed,
                          &DecorMotion::radius, &DecorMotion::head};
    }

    DecorMotion() = default;
    explicit DecorMotion(Kind motion) : kind(motion) {}

    Kind kind = Kind::Bob;
    float amplitude = 0.03f;  ///< Metres of bobbing; for `Sway`, 0.01 is a degree.
    float speed = 1;
    float radius = 0.8f;       ///< Metres, for `Circle`.
    Handle<SceneObject> head;  ///< What pecks or grazes; without one, the whole prop.

private:
    struct Feeding;

    void Start() override;
    void Update() override;

    Vec3 Bobbing() const;
    void Bob();
    void Sway();
    void Feed(const Feeding& feeding);
    void Circle();

    Vec3 _home{};
    Quat _rotation;
    float _phase = 0;
};

}  // namespace pelmora
