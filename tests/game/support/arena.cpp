/*
 * Builds a one-scene game in code: session, effects, chef, camera and flat floor, with monsters
 * and spawners added on request. The constructor writes any save first, then starts the engine on
 * a scene routine that places the cast, runs the caller's furnishing and bakes navigation last.
 * One frame is stepped before it returns. Spawn and AddSpawner both pass their definition through
 * PlainMonster, which gives it a template object to clone.
 */
#include "tests/game/support/arena.h"

#include "core/items/piece_catalog.h"
#include "core/save/save_service.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/auto_attack.h"
#include "game/play/chef/chef_juice.h"
#include "game/play/chef/player_movement.h"
#include "game/play/effects.h"
#include "game/play/monsters/fruit_rig.h"

namespace pelmora {

namespace {

SaveService SaveFile() {
    return SaveService(GameSession::SavePath(), {}, Application::Files());
}

// The setup comes by value because a coroutine keeps its own copy of such parameters; a reference
// could dangle once the routine is suspended. Furnishing runs after the cast, so it can find the
// chef, and before the bake, so its colliders are there in time.
Routine BuildArena(Scene& scene, ArenaSetup setup) {
    AddPlainCast(scene, scene.Create("PointDeDépart"), setup.chefAttacks);
    if (setup.furnish) setup.furnish(scene);
    co_await AddPlainGround(scene);
}

}  // namespace

std::vector<ItemAsset> PlainItems() {
    std::vector<ItemAsset> items;
    for (const std::string_view id : PieceCatalog::BaseIds()) {
        const double damage = PieceCatalog::BaseDamagePerLevel(id);
        const bool isHat = PieceCatalog::AbilityOf(id) == Ability::Appetite;
        // Damage is tested first, so an item with both damage and Appetite counts as a weapon.
        // Hats and body pieces each give 10 health per level instead.
        items.push_back({.id = std::string(id),
                         .displayName = std::string(id),
                         .slot = damage > 0 ? EquipmentSlot::Weapon
                                 : isHat    ? EquipmentSlot::Head
                                            : EquipmentSlot::Body,
                         .perLevel = {damage > 0 ? StatEntry{StatType::Damage, damage}
                                                 : StatEntry{StatType::Health, 10}}});
    }
    return items;
}

// Each call creates a new template, so two calls with equal definitions still give two separate
// kinds.
Ref<const EnemyDefinition> PlainMonster(EnemyDefinition definition) {
    if (definition.name.empty()) definition.name = "Tomato";
    SceneObject& monster = SceneObject::CreateTemplate(definition.name);
    monster.Add<Health>();
    monster.Add<EnemyBrain>();
    monster.Add<NavigationAgent>().height = 1.2f;
    monster.CreateChild("Model").Add<FruitRig>();
    definition.templateObject = monster;
    return std::make_shared<EnemyDefinition>(std::move(definition));
}

void AddPlainCast(Scene& scene, SceneObject& start, bool chefAttacks) {
    auto& session = scene.Create("GameSession").Add<GameSession>();
    session.items = PlainItems();
    session.starterItem = "couteau_cuisine";
    scene.Create("Effects").Add<Effects>();

    SceneObject& chef = scene.Create("Chef");
    chef.SetPosition(start.Position());
    chef.Add<CharacterController>(0.45f, 2.0f);
    chef.Add<Health>();
    chef.Add<PlayerVitals>().spawnPoint = start;
    chef.Add<PlayerMovement>();
    chef.Add<AutoAttack>().SetEnabled(chefAttacks);
    chef.Add<ChefJuice>().pose = chef.CreateChild("Pose");

    SceneObject& camera = scene.Create("Camera");
    camera.Add<Camera>().isMain = true;
    auto& follow = camera.Add<CameraFollow>();
    follow.target = chef;
    // Only the direction of the offset counts here: its length is replaced by DefaultDistance.
    camera.SetPosition(start.Position() + Normalized(follow.offset) * CameraFollow::DefaultDistance);
}

Routine AddPlainGround(Scene& scene) {
    // The box is 1 thick and centred at y = -0.5, so its top face lies exactly at y = 0.
    scene.Create("Sol").Add<BoxCollider>(Vec3{64, 1, 64}, Vec3{0, -0.5f, 0});
    co_await scene.Create("Navigation").Add<NavigationSurface>().Bake();
}

Arena::Arena(ArenaSetup setup) : TestEngine(setup.engine) {
    // This must come before Start, so that the file is in place when the session begins.
    if (setup.save) SaveFile().Save(*setup.save);
    Start({.scenes = {{"Zone1", [setup](Scene& scene) { return BuildArena(scene, setup); }}}});
    Step();
}

Handle<EnemyBrain> Arena::Spawn(EnemyDefinition definition, Vec3 position) {
    const Ref<const EnemyDefinition> kind = PlainMonster(std::move(definition));
    const Handle<EnemyBrain> monster = kind->templateObject->Clone(position, {}).Get<EnemyBrain>();
    // Set before the next frame, while the clone has not yet run.
    monster->definition = kind;
    return monster;
}

Spawner& Arena::AddSpawner(EnemyDefinition definition, Vec3 position, int maxAlive) {
    SceneObject& object = SceneObject::Create("Spawner");
    object.SetPosition(position);
    auto& spawner = object.Add<Spawner>();
    spawner.definition = PlainMonster(std::move(definition));
    spawner.maxAlive = maxAlive;
    spawner.radius = 1;
    return spawner;
}

// Shows what has been written to the file, not what the session still holds in memory.
SaveData Arena::Saved() const {
    return SaveFile().Load(Time::UtcNow());
}

}  // namespace pelmora
