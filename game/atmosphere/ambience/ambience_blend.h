#pragma once

#include "engine/maths/rotation.h"
#include "game/atmosphere/ambience/zone_ambience.h"

namespace pelmora {

class Camera;
class Light;

/// What an ambience lights the scene with. Any of them may be absent.
struct LightRig {
    Handle<Camera> camera;
    Handle<Light> sun;
    Handle<Light> rim;
    Handle<Light> fill;
};

/// The weighted mean of the ambiences added to it.
class AmbienceBlend : public AmbienceTones {
public:
    AmbienceBlend() = default;
    /// One zone by itself.
    explicit AmbienceBlend(const ZoneAmbience& record) { Add(record, 1); }

    /// `weight` is above 0. The weights need not add up to 1.
    void Add(const ZoneAmbience& record, double weight);

    /// Sets the ambient light, the fog, the camera's background and the three lights.
    void ApplyTo(const LightRig& rig) const;

    Quat sunRotation;
    Quat rimRotation;
    Quat fillRotation;
    bool valid = false;                 ///< Some zone has been added.
    ZoneId dominant = ZoneId::Potager;  ///< The heaviest, and among equals the first added.

private:
    double _total = 0;
    double _heaviest = 0;
};

}  // namespace pelmora
