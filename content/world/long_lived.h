#pragma once

#include "core/zones/zone_id.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Material;
class ReflectionProbe;
class SceneObject;

struct Skies {
    Ref<Material> day;
    Ref<Material> dusk;
    ReflectionProbe& probe;
};

/// Adds to the scene being built what lets a zone run alone: session, interface, sound, effects, chef,
/// camera, lights, volumes and skies, each a top-level object. The single world keeps the Potager's and
/// destroys the others.
Skies AddLongLivedObjects(ZoneId zone, Ref<Material> skyDay, Ref<Material> skyDusk, SceneObject& startPoint);

}  // namespace pelmora
