#include "content/islands/plain/atmospheres.h"

#include "content/effects/air_materials.h"
#include "content/islands/plain/props.h"
#include "engine/render/renderer.h"
#include "game/atmosphere/zones/map_sable_zone.h"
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

void AddBlownSand(const IslandScene&) {
    auto& desert = AddAtmosphere<MapSableZone>();
    desert.dustMaterial = AirMaterial(Air::Dust);
    desert.grainMaterial = AirMaterial(Air::Speck);
}

}  // namespace pelmora::Plain
