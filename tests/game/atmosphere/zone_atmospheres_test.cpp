/*
 * Builds single zone effects under a bare zone object in an arena and checks where their parts
 * are, how many there are and how long they live. Each test adds an effect component, fills in its
 * spots, lets the arena run so that the parts get created, then finds those parts by name beneath
 * the zone. Several zones are moved off the origin on purpose, to show which positions follow the
 * zone and which follow the camera, the chef or the ground.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/atmosphere/zones/ambience.h"
#include "game/atmosphere/zones/cimetiere_atmosphere.h"
#include "game/atmosphere/zones/lave_ambience.h"
#include "game/atmosphere/zones/map_sable_zone.h"
#include "game/atmosphere/zones/map_ville_zone.h"
#include "game/atmosphere/zones/weather.h"
#include "game/world/launch/world_mode.h"
#include "tests/engine/support/near.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

class ZoneAtmospheres : public testing::Test {
protected:
    std::vector<Handle<SceneObject>> Named(std::string_view name) const {
        // Filters the whole subtree by exact name and keeps its order, which the tests rely on
        // when they index. Handles are returned because some tests destroy the objects afterwards.
        std::vector<Handle<SceneObject>> found = zone.Subtree();
        std::erase_if(found, [&](Handle<SceneObject> object) { return object->Name() != name; });
        return found;
    }

    // Declared before the zone, since members are built in order and the zone needs a running
    // engine to be created in.
    Arena arena;
    SceneObject& zone = SceneObject::Create("Zone");
};

TEST_F(ZoneAtmospheres, WeatherFollowsTheCameraAndSandTheChefWhileGladesStay) {
    zone.SetPosition({-64, 0, 0});
    zone.Add<ForetSpores>().glades = {{{10, 2, -4}, 3}};
    zone.Add<MapSableZone>();
    const auto& snow = zone.CreateChild("Snow").Add<GlaceSnow>();
    arena.Chef().Teleport({12, 0, 7}, {});
    arena.Play(3);

    const SceneObject& camera = Camera::Main()->Object();
    // Snow and pollen centre on a point ahead of the camera by 0.9 of its height, at heights of
    // their own, whatever the zone's offset of -64.
    const Vec3 ahead = camera.Position() + camera.Forward() * 0.9f * camera.Position().y;
    EXPECT_TRUE(IsNear(snow.Position(), WithY(ahead, 13), 0.01f));
    EXPECT_TRUE(IsNear(Named("Pollen").at(0)->Position(), WithY(ahead, 2.5f), 0.01f));
    EXPECT_TRUE(IsNear(Named("Lucioles").at(1)->Position(), {-54, 3.6f, -4}));
    EXPECT_TRUE(IsNear(Named("GrainsDeSable").at(0)->Position(), {12, 2.6f, 7}, 0.05f));
    // 55 flakes a second for 3 s make 165: the snow starts empty and none has died yet.
    EXPECT_NEAR(Named("Flocons").at(0)->Get<ParticleSystem>()->Particles().size(), 3 * 55, 3);
}

TEST_F(ZoneAtmospheres, SandIsInFullSwingAtOnceOnlyWhenTheDesertRunsAlone) {
    zone.Add<MapSableZone>();
    arena.Step(2);
    // Lies between the two additions, so the first desert runs alone and is full within two
    // frames, while the second, part of a world, has barely begun.
    WorldMode::Activate({});
    zone.Add<MapSableZone>();
    arena.Step(2);

    const auto grains = Named("GrainsDeSable");
    EXPECT_GT(grains.at(0)->Get<ParticleSystem>()->Particles().size(), 100u);
    EXPECT_LT(grains.at(1)->Get<ParticleSystem>()->Particles().size(), 5u);
}

TEST_F(ZoneAtmospheres, OnlyLargeFiresSmokeAndButterfliesKeepLowOverTheGround) {
    zone.SetPosition({15, 5, 0});
    auto& ambience = zone.Add<Ambience>();
    // The sizes lie on either side of the limit: 0.9 gives no smoke and 1 does. Its smoke rises
    // from 15 + 2 = 17 in x and 5 + 0.6 in y.
    ambience.fires = {{{}, 0.9f}, {{2, 0, 0}, 1}};
    ambience.area = 4;
    arena.Play(8);
    ASSERT_EQ(Named("Fumée").size(), 1u);
    EXPECT_TRUE(IsNear(Named("Fumée")[0]->Position(), {17, 5.6f, 0}));
    ASSERT_EQ(Named("Papillon").size(), 14u);
    for (const auto butterfly : Named("Papillon")) {
        // The box is centred at y = 1 although the zone stands at 5, so the butterflies' height
        // does not follow the zone's.
        EXPECT_TRUE(Bounds::Around({15, 1, 0}, {10, 1.4f, 10}).Contains(butterfly->Position()));
    }
}

TEST_F(ZoneAtmospheres, BatsAndWispsRoundHalvesToEvenAndOutliveTheirParts) {
    auto& haunt = zone.Add<CimetiereAtmosphere>();
    haunt.batSpots = {{{}, 1}, {{}, 7.5f}, {{}, 10}};
    haunt.wispSpots = {{{}, 0.5f}, {{}, 7}};
    arena.Step(2);
    EXPECT_EQ(Named("ChauveSouris").size(), 2u + 4 + 5);
    EXPECT_EQ(Named("FeuFollet").at(0)->Get<Light>()->color.g, 1);
    EXPECT_EQ(Named("FeuFollet").at(1)->Get<Light>()->color.g, 0.8f);

    const Handle<SceneObject> bat = Named("ChauveSouris")[1];
    const Vec3 before = bat->Position();
    arena.Step();
    // The height is left out of the movement, and a product above 0.99 means that the bat faces
    // within about 8 degrees of where it flies.
    EXPECT_GT(Dot(Normalized(WithY(bat->Position() - before, 0)), bat->Forward()), 0.99f);

    // Takes away a wing, a wisp and a whole bat. The step after it has no expectation: it must
    // simply get through with these parts gone.
    for (const auto part : {Named("AileG")[0], Named("FeuFollet")[0], bat}) part->DestroyNow();
    arena.Step();
}

TEST_F(ZoneAtmospheres, GeysersBurstOneAfterAnother) {
    zone.Add<LaveAmbience>().geysers = {{}, {4, 0, 0}};
    arena.Play(1);
    const auto count = [&](int index) {
        return Named("Geyser").at(index)->Get<ParticleSystem>()->Particles().size();
    };
    EXPECT_GE(count(0), 34u);
    EXPECT_EQ(count(1), 0u);
    arena.Play(1);
    EXPECT_GE(count(1), 34u);
}

TEST_F(ZoneAtmospheres, LavaPulsesOnOneSharedCopyThatGoesWithTheZone) {
    const Ref<Material> lava = Material::Default()->Copy("Lave");
    lava->emission = {2, 1, 0};
    auto& river = zone.CreateChild("River").Add<MeshRenderer>();
    auto& pool = zone.CreateChild("Pool").Add<MeshRenderer>();
    river.materials = {nullptr, lava};
    pool.materials = {lava};
    // The list has an empty entry between the two renderers, and the river has an empty first
    // slot; both must be passed over.
    zone.Add<LavaPulse>().renderers = {river, {}, pool};
    arena.Play(0.5);

    // This handle does not keep the copy alive, so it can show at the end that the material went
    // with the zone. The original must keep its emission of 2.
    const Handle<Material> copy = pool.materials[0].get();
    EXPECT_EQ(river.materials[1], pool.materials[0]);
    EXPECT_NEAR(copy->emission.r, 2.2f, 0.1f);
    EXPECT_EQ(lava->emission.r, 2);
    zone.Destroy();
    arena.Step();
    EXPECT_FALSE(copy);
}

TEST_F(ZoneAtmospheres, TrainsComeRoundAgainAndANeonOnAMissingSlotIsSkipped) {
    auto& sign = zone.CreateChild("Sign").Add<MeshRenderer>();
    sign.materials = {Material::Default()};
    auto& town = zone.Add<MapVilleZone>();
    // A valid neon, one on slot -1 and one without a renderer: the first must light its slot and
    // the others change nothing.
    town.neons = {{.renderer = sign, .color = {3, 0, 1}}, {.renderer = sign, .materialIndex = -1}, {}};
    town.trains = {zone.CreateChild("Train", {90, 6, 0}), {}};
    arena.Play(1);
    // From 90, one second at 7 m/s leads to 97, past the end, so the train comes back 190 earlier,
    // at -93.
    EXPECT_TRUE(IsNear(town.trains[0]->Position(), {97 - 190, 6, 0}, 0.01f));
    EXPECT_EQ(sign.Override(0).emission, (Color{3, 0, 1}));
}

TEST_F(ZoneAtmospheres, ATrainPastItsTrackRunsUnderground) {
    zone.SetPosition({0, 0, -64});
    auto& town = zone.Add<MapVilleZone>();
    town.trainTrack = 28;
    // Where each starts, a second before the end of the track at 7 m/s, and whether it is still on it.
    constexpr std::pair<float, bool> Starts[] = {
        {20.5f, true}, {21.5f, false}, {-35.5f, false}, {-34.5f, true}};
    for (const auto [x, shown] : Starts) town.trains.push_back(zone.CreateChild("Train", {x, 2.5f, -30}));
    arena.Play(1);
    // With a limit of 28, 20.5 + 7 = 27.5 is still on the track and 28.5 is past it; at the other
    // end -28.5 has not come on yet and -27.5 has. A hidden train keeps advancing in x and just
    // lies 40 lower.
    for (std::size_t i = 0; i < std::size(Starts); ++i) {
        EXPECT_NEAR(town.trains[i]->Position().x, Starts[i].first + 7, 0.05f) << i;
        EXPECT_NEAR(town.trains[i]->Position().y, Starts[i].second ? 2.5f : 2.5f - 40, 0.01f) << i;
    }
}

}  // namespace
}  // namespace pelmora
