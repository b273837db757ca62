/*
 * Assembles a whole world from plain scenes: one holds the world manager, and each map's scene
 * name gets the same small island unless the setup replaces it. The constructor writes defeated
 * bosses to the save, starts the program and plays until the chef's zone is ready. After that,
 * Load, GoTo and WalkTo step the engine until the state they wait for is reached or time runs out.
 */
#include "tests/game/support/plain_world.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/save/save_service.h"
#include "engine/navigation/navigation_link.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/named_assets.h"
#include "engine/scene/scene.h"
#include "game/atmosphere/ambience/zone_ambience.h"
#include "game/atmosphere/quality/blob_shadows.h"
#include "game/world/frontiers/boss_gate.h"
#include "game/world/launch/world_mode.h"
#include "game/world/zone_space.h"

namespace pelmora {

namespace {

// The height in `foot` is ignored: the centre goes to half the block's height, so a tree 6 high is
// centred at y = 3 and stands on y = 0.
void AddBlock(Scene& scene, std::string name, Vec3 foot, Vec3 size) {
    SceneObject& block = scene.Create(std::move(name));
    block.SetPosition(WithY(foot, size.y / 2));
    block.SetLocalScale(size);
    block.Add<MeshRenderer>(Primitives::Cube());
    block.Add<BoxCollider>();
}

/// High enough to count both as border decor and as tall decor.
void AddHedges(Scene& scene) {
    // Each side is three blocks of 21.34 set 21.33 apart, so neighbours overlap by 0.01 and leave
    // no gap. The outer ones end at 21.33 + 10.67 = 32, which is also the outer face at 31.5 +
    // 0.5, so the corners close.
    for (const float outward : {-31.5f, 31.5f}) {
        for (const float along : {-21.33f, 0.0f, 21.33f}) {
            AddBlock(scene, "Limite", {along, 0, outward}, {21.34f, 3.2f, 1});
            AddBlock(scene, "Limite", {outward, 0, along}, {1, 3.2f, 21.34f});
        }
    }
}

void AddGround(Scene& scene) {
    SceneObject& ground = scene.Create("Sol");
    // The quad is turned to lie flat, so its local y scale becomes its depth. A side of 80 reaches
    // 40 from the centre, 8 past the hedge.
    ground.SetLocalRotation(Euler(90, 0, 0));
    ground.SetLocalScale({80, 80, 1});
    ground.Add<MeshRenderer>(Primitives::Quad());
    ground.Add<MeshCollider>(Primitives::Quad());
}

void AddSpawner(Scene& scene, EnemyDefinition definition, Vec3 position, int maxAlive) {
    SceneObject& object = scene.Create("Spawner");
    object.SetPosition(position);
    Spawner& spawner = object.Add<Spawner>();
    // Keeps the names apart between zones that build the same spawners: "Tomato" in a scene named
    // "Zone1" becomes "TomatoZone1".
    definition.name += scene.Name();
    spawner.definition = PlainMonster(std::move(definition));
    spawner.maxAlive = maxAlive;
    spawner.radius = 2;
}

SceneObject& PlainGate() {
    SceneObject& root = SceneObject::CreateTemplate("Porte");
    BossGate& gate = root.Add<BossGate>();
    gate.leftPivot = root.CreateChild("Battant", {-7, 0, 0});
    // The box is centred 7 from a pivot at x = -7, so it covers x from -7.5 to 7.5 and closes the
    // opening evenly. Being on the pivot, it swings with the leaf.
    gate.leafColliders = {gate.leftPivot->Add<BoxCollider>(Vec3{15, 4, 1}, Vec3{7, 2, 0})};
    gate.padlock = root.CreateChild("Cadenas", {0, 2, 0});
    gate.link = root.Add<NavigationLink>();
    return root;
}

Routine BuildWorld(Scene& scene) {
    WorldManager& world = scene.Create("Monde").Add<WorldManager>();
    world.gateTemplate = PlainGate();
    world.groundBlendMaterial = Material::Unlit("Fondu");
    for (const ZoneId zone : AllZones) {
        const auto ambience = std::make_shared<ZoneAmbience>();
        ambience->zone = zone;
        world.ambiences.push_back(ambience);
    }
    // Nothing is awaited here, so this statement is what makes the function a coroutine.
    co_return;
}

void RegisterPlainBlob() {
    NamedAssets<Material>::Register(std::string(BlobShadows::MaterialName),
                                    [] { return Material::Unlit("Blob"); });
}

Program ProgramWith(const std::vector<SceneDefinition>& replacements) {
    Program program{.scenes = {{std::string(WorldMode::SceneName), BuildWorld}},
                    .beforeFirstScene = {RegisterPlainBlob}};
    for (const MapEntry& map : MapLauncher::All()) program.scenes.push_back({map.Scene, PlainZone::Build});
    // A replacement must bear the name of a scene already in the list; the world scene can be
    // replaced too.
    for (const SceneDefinition& scene : replacements)
        *std::ranges::find(program.scenes, scene.name, &SceneDefinition::name) = scene;
    return program;
}

EngineConfig ConfigOf(const WorldSetup& setup) {
    EngineConfig config = setup.engine;
    // These take the place of any arguments in the engine's own configuration.
    config.arguments = setup.arguments;
    if (!config.device) config.device.emplace();  // so that the quality tier is the same on every machine
    return config;
}

}  // namespace

Routine PlainZone::Build(Scene& scene) {
    SceneObject& start = scene.Create("PointDeDépart");
    start.SetPosition(Start);
    AddPlainCast(scene, start, false);
    AddGround(scene);
    AddHedges(scene);
    AddBlock(scene, "Arbre", Tree, {1, 6, 1});
    AddSpawner(scene, {.name = "Tomato"}, Normals, 2);
    AddSpawner(scene, {.name = "Pumpkin", .rank = EnemyRank::Boss}, Boss, 1);
    // Ground, hedges and tree must exist by now for the bake to take them in.
    co_await scene.Create("Navigation").Add<NavigationSurface>().Bake();
}

PlainWorld::PlainWorld(const WorldSetup& setup) : TestEngine(ConfigOf(setup)) {
    // With no defeated bosses nothing is written, so a save already among the engine's files stays
    // as it was.
    if (!setup.defeated.empty()) {
        SaveData save;
        save.BossesDefeated.emplace();
        for (const ZoneId zone : setup.defeated) save.BossesDefeated->emplace_back(NameOf(zone));
        SaveService(GameSession::SavePath(), {}, Application::Files()).Save(save);
    }
    Start(ProgramWith(setup.scenes));
    EXPECT_TRUE(
        PlayUntil([this] { return Manager().Ready() && Manager().IsReady(Manager().CurrentZone()); }, 30));
}

BossGate& PlainWorld::Gate(ZoneId a, ZoneId b) const {
    for (const Handle<BossGate>& gate : Scenes::FindAll<BossGate>(Inactive::Include)) {
        // Both pairs are sorted before they are compared, so the order of the two zones does not
        // matter.
        if (std::minmax(gate->a, gate->b) == std::minmax(a, b)) return *gate;
    }
    throw std::logic_error("no gate between " + std::string(NameOf(a)) + " and " + std::string(NameOf(b)));
}

void PlainWorld::Load(ZoneId zone) {
    Manager().Run(Manager().EnsureLoaded(zone));
    EXPECT_TRUE(PlayUntil([&] { return Manager().IsReady(zone); })) << NameOf(zone);
}

// The zone is loaded first so that the chef has ground to land on. `local` is measured from the
// zone's grid origin.
void PlainWorld::GoTo(ZoneId zone, Vec3 local) {
    Load(zone);
    WorldManager::Teleport(ZoneSpace::GridOrigin(zone) + local);
    EXPECT_TRUE(PlayUntil([&] { return Manager().CurrentZone() == zone; })) << NameOf(zone);
}

// The condition also does the steering: each check aims the stick again from where the chef is
// now. He goes in a straight line with no path finding, so an obstacle can hold him until time is
// up. Height is ignored, and within 0.3 counts as there.
bool PlainWorld::WalkTo(Vec3 point, double mostSeconds) {
    const auto steer = [&] {
        const Vec2 way = XZ(point - Chef().Position());
        Input::SetOnScreenStick(Normalized(way));
        return Length(way) < 0.3f;
    };
    const bool arrived = PlayUntil(steer, mostSeconds);
    // Released on success and on timeout alike, or he would walk on in later frames.
    Input::SetOnScreenStick({});
    return arrived;
}

}  // namespace pelmora
