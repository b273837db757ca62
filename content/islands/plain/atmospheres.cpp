/*
 * Sets the Bonbons air sparkling: a new scene object gets the atmosphere component, and its spark
 * material and rate are then set through the reference handed back.
 */
#include "content/islands/plain/atmospheres.h"

#include "content/effects/air_materials.h"
#include "content/islands/plain/props.h"
#include "engine/render/renderer.h"
#include "game/atmosphere/zones/weather.h"

namespace pelmora::Plain {
namespace {

template <class Atmosphere>
Atmosphere& AddAtmosphere() {
    return SceneObject::Create("Atmosphère").Add<Atmosphere>();
}

}  // namespace

void AddSugar(const IslandScene&) {
    auto& sugar = AddAtmosphere<BonbonsSugar>();
    sugar.sparkMaterial = AirMaterial(Air::Glint);
    sugar.rate = 72;
}

}  // namespace pelmora::Plain
