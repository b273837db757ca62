#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pelmora {

class Material;
class ReflectionProbe;

/// Twelve fixed views of Glace, Asie, Bonbons or Foret, written as portrait photos: a staged fight, an
/// overview, structures, vegetation, relief and water, the boss's arena, the camp, a grazing-light close-up,
/// a dusk view, the roster, the mini-boss and the boss. "-only" keeps some of them, and the zone's own switch
/// ("-glace-cams" and so on) names a file of camera overrides.
namespace ZonePhotoTours {

/// The switch that asks for a zone's tour: "-glace-photos", "-asie-photos", "-bonbons-photos",
/// "-foret-photos". Null when it names none.
struct Tour;
const Tour* Asked();

/// The tour's routine; it never quits. The skies and the probe may be absent.
Routine Run(const Tour& tour, std::string folder, Ref<Material> skyDay, Ref<Material> skyDusk,
            Handle<ReflectionProbe> probe);

}  // namespace ZonePhotoTours

}  // namespace pelmora
