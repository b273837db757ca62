#include "content/islands/plain/atmospheres.h"

#include "content/effects/air_materials.h"
#include "content/islands/plain/props.h"
#include "engine/render/renderer.h"
#include "game/atmosphere/zones/cimetiere_atmosphere.h"
#include "game/atmosphere/zones/lave_ambience.h"
#include "game/atmosphere/zones/map_sable_zone.h"
#include "game/atmosphere/zones/map_ville_zone.h"
#include "game/atmosphere/zones/weather.h"

namespace pelmora::Plain {
namespace {

constexpr Vec2 FountainPlace{4.4f, -4.2f};
// On the roads, against which steam shows.
constexpr Vec2 ManholePlaces[] = {{-1, -13}, {0.4f, 3.4f}, {-12, 0}, {14, 0.3f}};
constexpr Vec2 ShopPlaces[] = {{-5.2f, 3.9f}, {7.5f, 3.4f}, {5.6f, -14.6f}, {-17.5f, 3.6f}, {18, 4.2f},
                               {-19, -6},     {-19, -15},   {22, -7},       {23, -20},      {-15, -24},
                               {11, 15},      {-22, 25},    {14, 25},       {24, 22}};
constexpr float MetroLine = -29.3f;  ///< Its z: along the south shore, which no corridor crosses.
constexpr float MetroHeight = 2.5f;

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

MapVilleZone::Neon NeonOf(Renderer& shop, std::size_t index) {
    constexpr Color Gases[] = {{2.2f, 0.55f, 1.4f}, {0.5f, 1.8f, 2}, {2.1f, 1.6f, 0.5f}};
    return {.renderer = &shop,
            .materialIndex = NeonSlot,
            .color = Gases[index % std::size(Gases)],
            .speed = 2.4f,
            .phase = 1.7f * index,
            .depth = 0.35f,
            .flicker = index % 4 == 1};
}

Ref<Material> WispMaterial(Color glow) {
    const Ref<Material> material = Material::Lit("Feu follet", Colors::Black);
    material->emission = glow * 1.25f;
    return material;
}

}  // namespace

void PlaceTownLandmarks(Layout& layout) {
    layout.Place(Fountain, FountainPlace);
    layout.Reserve({FountainPlace - Vec2(2.5f, 5), FountainPlace + 2.5f});
    for (const Vec2 place : ManholePlaces) layout.Place(Manhole, place);
    for (std::size_t i = 0; i < std::size(ShopPlaces); ++i)
        layout.Place(i % 2 ? BlueShop : PinkShop, ShopPlaces[i], {.yaw = 180});
    for (float x = -30; x <= 30; x += 4) layout.Place(Viaduct, {x, MetroLine});
    for (const float x : {-22.0f, 18.0f}) layout.Place(Train, {x, MetroLine}, {.height = MetroHeight});
    layout.Reserve({{-IslandGrid::Half, MetroLine - 2}, {IslandGrid::Half, MetroLine + 2}});
}

void PlaceVents(Layout& layout) {
    layout.Place(Volcano, VolcanoPlace);
    for (const Vec2 place : GeyserPlaces) layout.Place(Vent, place);
    for (const Vec2 place : ChimneyPlaces) layout.Place(Vent, place);
}

void AddTownLife(const IslandScene& scene) {
    auto& town = AddAtmosphere<MapVilleZone>();
    town.steamMaterial = AirMaterial(Air::Steam);
    town.steamPoints = Raised(ManholePlaces, 0.1f);
    town.waterParticleMaterial = AirMaterial(Air::Speck);
    town.fountainJets = {AtHeight(FountainPlace, 1)};
    for (const Handle<SceneObject> prop : scene.decor.Children()) {
        if (prop->Name() == Train.model.name) town.trains.push_back(prop);
        if (prop->Name() == PinkShop.model.name || prop->Name() == BlueShop.model.name)
            town.neons.push_back(NeonOf(*prop->Find<Renderer>(), town.neons.size()));
    }
}

void AddPetals(const IslandScene&) {
    auto& petals = AddAtmosphere<AsiePetals>();
    petals.petalMaterial = AirMaterial(Air::Petal);
    petals.rate = 60;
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
