#include "content/islands/plain/atmospheres.h"

#include "content/effects/air_materials.h"
#include "content/islands/plain/props.h"
#include "engine/render/renderer.h"
#include "game/atmosphere/zones/cimetiere_atmosphere.h"
#include "game/atmosphere/zones/map_sable_zone.h"
#include "game/atmosphere/zones/weather.h"

namespace pelmora::Plain {
namespace {

template <class Atmosphere>
Atmosphere& AddAtmosphere() {
    return SceneObject::Create("Atmosphère").Add<Atmosphere>();
}

Ref<Material> WispMaterial(Color glow) {
    const Ref<Material> material = Material::Lit("Feu follet", Colors::Black);
    material->emission = glow * 1.25f;
    return material;
}

}  // namespace

void AddSugar(const IslandScene&) {
    auto& sugar = AddAtmosphere<BonbonsSugar>();
    sugar.sparkMaterial = AirMaterial(Air::Glint);
    sugar.rate = 72;
}

void AddHauntings(const IslandScene&) {
    auto& air = AddAtmosphere<CimetiereAtmosphere>();
    air.fogMaterial = AirMaterial(Air::Veil);
    air.glowMaterial = AirMaterial(Air::Glow);
    air.batMaterial = Material::Lit("Chauve-souris", Color::Hex(0x201830));
    air.batEyeMaterial = WispMaterial(Color::Hex(0xFFC030));
    air.wispMaterials = {WispMaterial(Color::Hex(0x70FFA0)), WispMaterial(Color::Hex(0xC080FF)),
                         WispMaterial(Color::Hex(0x70C0FF))};
    air.fogSpots = {{{-4, 0.4f, -12}, 5},
                    {{5, 0.4f, 9}, 5},
                    {{-16, 0.4f, 7}, 6},
                    {{18, 0.4f, -14}, 6},
                    {{0, 0.4f, 24}, 6}};
    air.wispSpots = {{{4, 1.3f, -15}, 0},  {{-3.4f, 1.3f, 3}, 1}, {{4.5f, 1.3f, 13}, 2},
                     {{-19, 1.3f, -8}, 2}, {{19, 1.3f, 4}, 0},    {{-14, 1.3f, 23}, 1}};
    air.batSpots = {{{-4, 3, -14}, 3}, {{5, 3, 15}, 4}, {{-17, 3, 2}, 4}};
    air.moteSpots = {{{0, 1, -17}, 5}, {{0, 1, 21}, 6}, {{17, 1, 0}, 5}};
}

void AddBlownSand(const IslandScene&) {
    auto& desert = AddAtmosphere<MapSableZone>();
    desert.dustMaterial = AirMaterial(Air::Dust);
    desert.grainMaterial = AirMaterial(Air::Speck);
}

}  // namespace pelmora::Plain
