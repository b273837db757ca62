#pragma once

#include "engine/maths/vectors.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

class Light;

/// Makes the light on its own object waver about the intensity that it first had. Add one of the kinds below,
/// after the light.
class Flicker : public Component {
public:
    static auto Authored() { return std::tuple{&Flicker::amount, &Flicker::speed}; }

    float amount;  ///< The intensity stays within this share of its base, either way.
    float speed;   ///< Noise units a second.

protected:
    /// Where a kind reads the noise, and from when.
    struct Style {
        float amount;
        float speed;
        Vec2 origin{};
        Vec2 spread{};               ///< Added to `origin`, times a random 0..1 that each light draws.
        bool waitsForStart = false;  ///< Takes its base in its first frame rather than at creation.
    };

    explicit Flicker(const Style& style) : amount(style.amount), speed(style.speed), _style(style) {}

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void TakeLight();

    Style _style;
    Handle<Light> _light;
    float _base = 0;
    Vec2 _seed{};
};

/// The general kind, and the only one that stops while its zone is locked.
class FlickerLight final : public Flicker {
public:
    FlickerLight() : Flicker({.amount = 0.18f, .speed = 1.6f, .spread = {100, 37}}) {}
};

class ForetFlicker final : public Flicker {
public:
    ForetFlicker() : Flicker({.amount = 0.16f, .speed = 6, .origin = {0, 0.3f}, .spread = {100, 0}}) {}
};

class GlaceFlicker final : public Flicker {
public:
    GlaceFlicker() : Flicker({.amount = 0.18f, .speed = 7, .origin = {0, 0.3f}, .spread = {100, 0}}) {}
};

class CimetiereFlicker final : public Flicker {
public:
    CimetiereFlicker() : Flicker({.amount = 0.16f, .speed = 4, .spread = {0, 50}, .waitsForStart = true}) {}
};

}  // namespace pelmora
