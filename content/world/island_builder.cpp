#include "content/world/island_builder.h"

#include "content/chef/chef.h"
#include "content/kit/models.h"
#include "content/monsters/bestiary.h"
#include "content/world/ground.h"
#include "content/world/island.h"
#include "content/world/long_lived.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "engine/runtime/job.h"
#include "engine/runtime/time.h"
#include "game/capture/dev_capture.h"
#include "game/play/monsters/spawner.h"
#include "game/world/fitting/zone_contract.h"
#include "game/world/launch/map_info.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {
namespace {

using namespace IslandGrid;

constexpr double SliceSeconds = 0.003;

/// Too high to step on, and too low for the inside of a box to count as walkable.
constexpr float ObstacleHeight = 1.8f;

constexpr float FenceHeight = 3;
constexpr float TransitionDensity = 2.5f;

void AddCollider(const Prop& prop, SceneObject& object) {
    const float height = ObstacleHeight / object.LocalScale().y;
    if (prop.size.x > 0) {
        object.Add<BoxCollider>(AtHeight(prop.size, height), Vec3(0, height / 2, 0));
    } else {
        // Its lower cap is underground, so that it is as wide at the feet as higher up.
        object.Add<CapsuleCollider>(CapsuleShape{
            .radius = prop.radius, .height = height + 2 * prop.radius, .center = {0, height / 4, 0}});
    }
}

SceneObject& AddModel(const Prop& prop, SceneObject& parent) {
    SceneObject& object = Models::Instantiate(prop.model, parent);
    if (!prop.name.empty()) object.SetName(std::string(prop.name));
    return object;
}

SceneObject& AddProp(const PlacedProp& placed, SceneObject& parent) {
    SceneObject& object = AddModel(*placed.prop, parent);
    object.SetPose(placed.position, Yaw(placed.yaw));
    object.SetLocalScale(placed.scale);
    if (Renderer* renderer = object.Find<Renderer>(); renderer && renderer->materials.size() == 1)
        renderer->SetOverride({.color = renderer->GetMaterial()->color * placed.tint});
    if (placed.prop->solid && !placed.IsBackdrop()) AddCollider(*placed.prop, object);
    if (placed.prop->equip) placed.prop->equip(object);
    return object;
}

/// Each prop's object lands in `built`, in the layout's order.
Routine AddProps(std::span<const PlacedProp> props, SceneObject& parent,
                 std::vector<Handle<SceneObject>>& built) {
    FrameBudget budget(SliceSeconds);
    for (const PlacedProp& placed : props) {
        built.emplace_back(&AddProp(placed, parent));
        if (!budget.IsSpent()) continue;
        co_await NextFrame();
        budget.Renew();
    }
}

SceneObject& AddWall(SceneObject& parent, std::string name, const Wall& wall, float height) {
    SceneObject& object = parent.CreateChild(std::move(name), AtHeight((wall.from + wall.to) / 2.0f, 0));
    object.SetLocalRotation(LookRotation(AtHeight(wall.to - wall.from, 0)));
    object.Add<BoxCollider>(Vec3(wall.thickness, height, Distance(wall.from, wall.to)),
                            Vec3(0, height / 2, 0));
    return object;
}

/// Three boxes a side. In the world, fitting cuts a gap in the middle one where a gate stands.
void AddFences() {
    constexpr float Third = 2 * Half / 3;
    SceneObject& fences = SceneObject::Create("Limites");
    for (const Side side : AllSides) {
        for (const float from : {-Half, -Third / 2, Third / 2}) {
            const Wall wall{OnSide(side, FenceOutward, from), OnSide(side, FenceOutward, from + Third),
                            FenceThickness};
            AddWall(fences, "Limite" + std::string(NameOf(side)), wall, FenceHeight);
        }
    }
}

/// Fills a watercourse with short boxes, which stop at the crossings.
void WallOff(const Track& track, std::span<const Rect> crossings, SceneObject& parent) {
    constexpr float LongestPiece = 1;
    const Outline& line = track.Line();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float pieces = std::ceil(Distance(line[i], line[i + 1]) / LongestPiece);
        for (float piece = 0; piece < pieces; ++piece) {
            const Wall wall{Lerp(line[i], line[i + 1], piece / pieces),
                            Lerp(line[i], line[i + 1], (piece + 1) / pieces), track.WidthAt(i)};
            const auto meets = [&](const Rect& area) {
                return area.Contains(wall.from) || area.Contains(wall.to);
            };
            if (std::none_of(crossings.begin(), crossings.end(), meets))
                AddWall(parent, "Berge", wall, ObstacleHeight);
        }
    }
}

/// Hundreds where the seals are many, so spread over frames like the props. A wall that belongs to a prop
/// goes under it, so that whatever switches the prop off switches the wall off too.
Routine AddWalls(const Layout& layout, std::span<const Handle<SceneObject>> props) {
    SceneObject& walls = SceneObject::Create("Murs");
    FrameBudget budget(SliceSeconds);
    for (const Wall& wall : layout.Walls()) {
        SceneObject& object = AddWall(walls, "Mur", wall, ObstacleHeight);
        if (wall.owner && props[*wall.owner]) object.SetParent(props[*wall.owner].Get(), KeepPose::World);
        if (!budget.IsSpent()) continue;
        co_await NextFrame();
        budget.Renew();
    }
    for (const Watercourse& water : layout.Land().waters) {
        if (!water.wadeable) WallOff(water.track, layout.Land().crossings, walls);
    }
}

/// A spawner does nothing until its scene wakes, and a dozen of them are made in well under a millisecond: a
/// frame each would only hold the island back.
void AddSpawners(const Island& island) {
    SceneObject& spawners = SceneObject::Create("Apparitions");
    for (const SpawnerPlan& plan : island.spawners) {
        const Vec3 place = AtHeight(plan.at, island.terrain.WalkingHeight(plan.at));
        Spawner& spawner = spawners.CreateChild(std::string(plan.record), place).Add<Spawner>();
        spawner.definition = MonsterNamed(plan.record);
        spawner.maxAlive = plan.count;
        spawner.radius = plan.radius;
        spawner.persistKey = plan.key;
    }
}

void AddContract(const Island& island) {
    SceneObject& object = SceneObject::Create("Contrat");
    ZoneContract& contract = island.addContract ? island.addContract(object) : object.Add<ZoneContract>();
    const auto isLinked = [&](Side side) { return WorldLayout::Neighbor(island.zone, side).has_value(); };
    contract.openNorth = isLinked(Side::North);
    contract.openEast = isLinked(Side::East);
    contract.openSouth = isLinked(Side::South);
    contract.openWest = isLinked(Side::West);

    std::vector<Handle<SceneObject>> templates;
    for (const Prop* prop : island.transitionProps) {
        templates.emplace_back(&AddModel(*prop, object))->SetActive(false);
    }
    for (const Side side : AllSides) {
        if (isLinked(side)) contract.transitions.push_back({side, templates, TransitionDensity});
    }
}

void AddTitle(const Island& island) {
    SceneObject& object = SceneObject::Create("Titre");
    if (island.addTitle) {
        island.addTitle(object);
    } else {
        object.Add<MapIdentity>();
    }
}

}  // namespace

namespace {

/// An island's two skies, painted in the background.
struct SkyWork {
    std::optional<Job<Panorama>> day, dusk;

    /// A zone that streams in beside others loses its long-lived objects at once, so its skies are sketched.
    explicit SkyWork(const Island& island) {
        if (WorldMode::Active() && island.zone != ZoneId::Potager) return;
        day.emplace([look = island.skies.day] { return PaintPanorama(look); });
        dusk.emplace([look = island.skies.dusk] { return PaintPanorama(look); });
    }

    static Ref<Material> Sky(std::string name, std::optional<Job<Panorama>>& painting, const SkyLook& look) {
        if (painting) return SkyMaterial(std::move(name), painting->Take(), look);
        return Material::GradientSky(std::move(name), look.zenith, look.horizon, look.below);
    }
};

}  // namespace

Routine BuildIsland(Island (*describe)()) {
    const auto island = std::make_shared<const Island>(describe());
    SkyWork skyWork(*island);
    Job<Layout> laying([island] { return LayOut(*island); });
    Models::Request(ChefModels());
    const std::vector<ModelRecipe> monsters = RecipesOf(RosterOf(island->zone));
    Models::Request(monsters);
    co_await laying.Finished();
    const auto layout = std::make_shared<const Layout>(laying.Take());

    GroundWork groundWork(island, layout);
    const std::vector<ModelRecipe> models = PropModelsOf(*island, *layout);
    co_await Models::Prepare(models);
    SceneObject& decor = SceneObject::Create("Décor");
    std::vector<Handle<SceneObject>> props;
    co_await AddProps(layout->Props(), decor, props);
    co_await NextFrame();
    SceneObject& ground = SceneObject::Create("Terrain");
    co_await NextFrame();
    co_await groundWork.Build(ground);

    AddFences();
    co_await AddWalls(*layout, props);
    AddContract(*island);
    AddTitle(*island);
    co_await Models::Prepare(monsters);
    AddSpawners(*island);

    co_await Models::Prepare(ChefModels());
    SceneObject& start = SceneObject::Create("PointDeDépart");
    start.SetPosition(AtHeight(Camp, 0));
    // Before the session, which reads the save that a capture run may point it at.
    SceneObject& capture = SceneObject::Create("Capture");
    if (island->addCapture) {
        island->addCapture(capture);
    } else {
        capture.Add<DevCapture>();
    }
    if (skyWork.day) co_await skyWork.day->Finished();
    if (skyWork.dusk) co_await skyWork.dusk->Finished();
    const Skies skies =
        AddLongLivedObjects(island->zone, SkyWork::Sky("CielJour", skyWork.day, island->skies.day),
                            SkyWork::Sky("CielCrépuscule", skyWork.dusk, island->skies.dusk), start);
    // Without its switch the run is gone by the time the skies are painted.
    if (const Handle<CaptureRun> run = capture.Get<CaptureRun>())
        run->TakeSkies(skies.day, skies.dusk, &skies.probe);
    if (island->finish) island->finish({ground, decor, skies.day, skies.dusk, skies.probe});
    co_await NextFrame();
    co_await SceneObject::Create("Navigation").Add<NavigationSurface>().Bake();
}

}  // namespace pelmora
