#include "content/islands/plain/atmospheres.h"

#include "content/effects/air_materials.h"
#include "content/islands/plain/props.h"
#include "engine/render/renderer.h"
#include "game/atmosphere/zones/cimetiere_atmosphere.h"
#include "game/atmosphere/zones/lave_ambience.h"
#include "game/atmosphere/zones/map_sable_zone.h"
#include "game/atmosphere/zones/weather.h"

namespace pelmora::Plain {
namespace {

constexpr Vec2 GeyserPlaces[] = {{-4, -15.5f}, {4.6f, 3.8f}, {-17, 3}, {17, -14}};
constexpr Vec2 ChimneyPlaces[] = {{-10, 4}, {12, 16}, {-19, -20}};
constexpr Vec2 VolcanoPlace{22, -23};
constexpr float VentHeight = 0.6f;

template <class Atmosphere>
Atmosphere& AddAtmosphere() {
    return SceneObject::Create("Atmosphère").Add<Atmosphere>();
}

std::vector<Vec3> Raised(std::span<const Vec2> places, float height) {
    std::vector<Vec3> raised;
    for (const Vec2 place : places) raised.push_back(AtHeight(place, height));
    return raised;
}

Ref<Material> WispMaterial(Color glow) {
    const Ref<Material> material = Material::Lit("Feu follet", Colors::Black);
    material->emission = glow * 1.25f;
    return material;
}

}  // namespace

void PlaceVents(Layout& layout) {
    layout.Place(Volcano, VolcanoPlace);
    for (const Vec2 place : GeyserPlaces) layout.Place(Vent, place);
    for (const Vec2 place : ChimneyPlaces) layout.Place(Vent, place);
}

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

void AddEruptions(const IslandScene& scene) {
    auto& air = AddAtmosphere<LaveAmbience>();
    air.emberMaterial = AirMaterial(Air::Glow);
    air.ashMaterial = AirMaterial(Air::Speck);
    air.smokeMaterial = AirMaterial(Air::Smoke);
    air.pools = {{{-25, 0, 11}, 1.5f}, {{-5, 0, 8.8f}, 1.2f}, {{6, 0, 8.4f}, 1.2f}, {{25, 0, 9.6f}, 1.5f}};
    air.geysers = Raised(GeyserPlaces, VentHeight);
    air.volcanoes = {{AtHeight(VolcanoPlace, VolcanoHeight), 0.3f}};
    air.chimneys = Raised(ChimneyPlaces, VentHeight);
    air.Object().Add<LavaPulse>().renderers = {scene.ground.FindChild("Lave")->Find<Renderer>()};
}

}  // namespace pelmora::Plain
