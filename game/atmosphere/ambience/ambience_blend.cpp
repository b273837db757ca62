/*
 * Folds zone records one by one into a running weighted mean, and writes the result to the render
 * environment and a rig's lights. Add shifts the values held so far towards the new record by its
 * share of the total weight, so the weights need no scaling beforehand. ApplyTo only reads the
 * mean, which holds plain defaults until the first Add.
 */
#include "game/atmosphere/ambience/ambience_blend.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace pelmora {

namespace {

using Tones = AmbienceTones;

// Add mixes just the tones in this table and the next. A field left out of both would stay at the
// first record's value.
constexpr Color Tones::*Colours[] = {&Tones::ambientSky, &Tones::ambientEquator,   &Tones::ambientGround,
                                     &Tones::fogColor,   &Tones::cameraBackground, &Tones::skyTint,
                                     &Tones::sunColor,   &Tones::rimColor,         &Tones::fillColor};
constexpr float Tones::*Amounts[] = {
    &Tones::ambientIntensity, &Tones::reflectionIntensity, &Tones::fogStart,     &Tones::fogEnd,
    &Tones::skyExposure,      &Tones::sunIntensity,        &Tones::rimIntensity, &Tones::fillIntensity};

void Aim(Handle<Light> light, Color color, float intensity, Quat rotation) {
    if (!light) return;
    light->color = color;
    light->intensity = intensity;
    light->Object().SetRotation(rotation);
}

}  // namespace

void AmbienceBlend::Add(const ZoneAmbience& record, double weight) {
    if (weight > _heaviest) {
        _heaviest = weight;
        dominant = record.zone;
    }
    if (!valid) static_cast<Tones&>(*this) = record;
    valid = true;
    _total += weight;

    // The total already includes this weight, so the first share is 1 and replaces the default
    // rotations. Weights 1, 1 and 2 give shares 1, 0.5 and 0.5: amounts 10, 20 and 40 go 10, 15,
    // 27.5, which is their weighted mean.
    const auto share = static_cast<float>(weight / _total);
    for (const auto colour : Colours) this->*colour = Lerp(this->*colour, record.*colour, share);
    for (const auto amount : Amounts) this->*amount = Lerp(this->*amount, record.*amount, share);
    // Unlike the lerps, slerps in succession can depend on the order of the records once there are
    // three or more.
    sunRotation = Slerp(sunRotation, Euler(record.sunEuler), share);
    rimRotation = Slerp(rimRotation, Euler(record.rimEuler), share);
    fillRotation = Slerp(fillRotation, Euler(record.fillEuler), share);
}

void AmbienceBlend::ApplyTo(const LightRig& rig) const {
    RenderEnvironment& environment = Environment();
    environment.ambient = {ambientSky, ambientEquator, ambientGround};
    environment.ambientIntensity = ambientIntensity;
    environment.reflectionIntensity = reflectionIntensity;
    environment.fog = {.enabled = true, .color = fogColor, .start = fogStart, .end = fogEnd};

    if (rig.camera && rig.camera->clearMode == ClearMode::Color) rig.camera->background = cameraBackground;
    Aim(rig.sun, sunColor, sunIntensity, sunRotation);
    Aim(rig.rim, rimColor, rimIntensity, rimRotation);
    Aim(rig.fill, fillColor, fillIntensity, fillRotation);
}

}  // namespace pelmora
