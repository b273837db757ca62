/*
 * Scales a light's intensity by noise over time. TakeLight runs once, from OnCreate or Start as
 * the style asks, and without a light Update does nothing.
 */
#include "game/atmosphere/decor/flicker_light.h"

#include "engine/maths/random.h"
#include "engine/render/light.h"
#include "engine/runtime/time.h"

namespace pelmora {

void Flicker::OnCreate() {
    if (!_style.waitsForStart) TakeLight();
}

void Flicker::Start() {
    if (_style.waitsForStart) TakeLight();
}

void Flicker::TakeLight() {
    _light = Object().Get<Light>();
    if (_light) _base = _light->intensity;
    _seed = _style.origin + _style.spread * Random().Value();
}

void Flicker::Update() {
    if (!_light) return;
    const float swing = 2 * Noise(_seed.x + Time::Now() * speed, _seed.y) - 1;
    // Reckoned from the kept base, so that swings do not compound.
    _light->intensity = _base * (1 + amount * swing);
}

}  // namespace pelmora
