/*
 * Tests particle emission, motion and the quads made for drawing. Most tests make an emitter from
 * a definition, run the engine for a known time and compare the particles with counts or positions
 * worked out by hand. The last three clone the emitter first, so they also show that its
 * definition survives cloning, and ask the renderer for quads seen from a given view. A step lasts
 * a sixtieth of a second, which the expected numbers rely on.
 */
#include "engine/particles/particle_system.h"

#include <optional>

#include "engine/particles/particle_renderer.h"
#include "engine/runtime/time.h"
#include "tests/engine/support/near.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

struct ParticleSystemTest : testing::Test {
    static ParticleSystem& Make(ParticleDefinition definition) {
        return SceneObject::Create("Emitter").Add<ParticleSystem>(std::move(definition));
    }

    // Takes a pointer to a member of ParticleBirth, from which Particle inherits it, so that one
    // helper measures both positions and velocities.
    static Bounds SpreadOf(const ParticleSystem& system, Vec3 ParticleBirth::*field) {
        std::vector<Vec3> values;
        for (const Particle& particle : system.Particles()) values.push_back(particle.*field);
        return Bounds::Of(values);
    }

    TestEngine engine;
};

TEST_F(ParticleSystemTest, ARateCarriesItsFractionUpToTheCapAndFreezesInAPause) {
    // In 7 seconds 2.2 * 7 = 15.4 are due, so 15 are born. A frame is due far less than one
    // particle, and dropping the fraction would give none at all.
    ParticleSystem& slow = Make({.lifetime = 100, .rate = 2.2f});
    ParticleSystem& capped = Make({.maxCount = 7, .lifetime = 100, .rate = 50});
    // Without looping, emission ends with the cycle: 2.2 * 2 = 4.4 gives 4.
    ParticleSystem& once = Make({.looping = false, .cycle = 2, .lifetime = 100, .rate = 2.2f});
    engine.Play(7);
    EXPECT_EQ(slow.Particles().size(), 15);
    EXPECT_EQ(capped.Particles().size(), 7);
    EXPECT_EQ(once.Particles().size(), 4);
    EXPECT_FALSE(once.IsEmitting());

    // At scale 0 the two seconds add nothing; at full scale the count would have reached 19.
    Time::SetScale(0);
    engine.Play(2);
    EXPECT_EQ(slow.Particles().size(), 15);
}

TEST_F(ParticleSystemTest, BurstsComeOnceACycleAfterASingleDelay) {
    // The delay shifts the bursts to 1 and 2.5 seconds. The next cycle starts at 1 + 2 = 3; a
    // second delay would make it 4.
    ParticleSystem& geyser =
        Make({.cycle = 2, .startDelay = 1, .lifetime = 100, .bursts = {{0, 10}, {1.5f, {2, 3}}}});
    engine.Play(0.9);
    EXPECT_EQ(geyser.Particles().size(), 0);
    engine.Play(0.2);
    EXPECT_EQ(geyser.Particles().size(), 10);
    engine.Play(1.8);
    const std::size_t firstCycle = geyser.Particles().size();
    EXPECT_TRUE(firstCycle == 12 || firstCycle == 13) << firstCycle;
    engine.Play(0.2);
    EXPECT_EQ(geyser.Particles().size(), firstCycle + 10);
}

TEST_F(ParticleSystemTest, PrewarmFillsTheFirstFrameWhereTheEmitterStandsByThen) {
    ParticleSystem& fog = Make({.prewarm = true, .lifetime = 20, .rate = 5, .drift = {.x = 1}});
    // Moved after it was made but before the first step, so a prewarm done at creation would leave
    // the fog round the origin. The oldest of the 5 * 20 = 100 particles have drifted 20 units, to
    // x = 120.
    fog.Object().SetPosition({100, 0, 0});
    engine.Step();
    EXPECT_NEAR(fog.Particles().size(), 100, 1);
    EXPECT_NEAR(SpreadOf(fog, &Particle::position).min.x, 100, 0.3f);
    EXPECT_NEAR(SpreadOf(fog, &Particle::position).max.x, 120, 0.3f);
}

TEST_F(ParticleSystemTest, KeepingAShareThinsEveryAgeAlike) {
    ParticleSystem& fog = Make({.prewarm = true, .lifetime = 20, .rate = 10, .drift = {.x = 1}});
    engine.Step();
    ASSERT_NEAR(fog.Particles().size(), 200, 1);
    // A share of 1 must lose nothing, although smaller shares only come out roughly right.
    fog.KeepShare(1);
    EXPECT_NEAR(fog.Particles().size(), 200, 1);
    fog.KeepShare(0.5f);
    EXPECT_NEAR(fog.Particles().size(), 100, 20);
    std::size_t younger = 0;
    // Life runs from 0 at birth to 1 at death. Dropping just the oldest or the newest would tip
    // this balance.
    for (const Particle& particle : fog.Particles()) younger += particle.life < 0.5f;
    EXPECT_NEAR(younger, fog.Particles().size() / 2, 15) << "as if born at half the rate";
    fog.KeepShare(0);
    EXPECT_TRUE(fog.Particles().empty());
}

TEST_F(ParticleSystemTest, PlayingAndTheEmissionSwitchAreIndependent) {
    ParticleSystem& system = Make({.lifetime = 1, .rate = 60});
    // The child emits by the same definition, so finding it empty at the end shows that stopping
    // the parent reaches it and playing the parent does not.
    ParticleSystem& child = system.Object().CreateChild("Child").Add<ParticleSystem>(system.Definition());
    engine.Play(0.5);
    system.SetEmissionEnabled(false);
    // IsEmitting tells whether the system plays and ignores the switch, and neither Stop nor Play
    // turns the switch back on.
    EXPECT_TRUE(system.IsEmitting());
    system.Stop();
    system.Play();
    const std::size_t alive = system.Particles().size();
    // About 30 particles were born in the first half second, and none is older than 0.75 of its 1
    // second by now, so an equal count means no births and no deaths.
    engine.Play(0.25);
    EXPECT_GT(alive, 25);
    EXPECT_EQ(system.Particles().size(), alive);

    system.SetEmissionEnabled(true);
    system.Stop();
    engine.Play(1);
    EXPECT_TRUE(system.Particles().empty());

    system.StopAndClear();
    system.Play();
    engine.Step(5);
    EXPECT_FALSE(system.Particles().empty());
    EXPECT_TRUE(child.Particles().empty());
}

TEST_F(ParticleSystemTest, ShapesGivePlacesAndDirections) {
    struct Case {
        EmitterShape shape;
        // Half the size of the region that particles are born in, before the emitter's scale of 2.
        Vec3 extents;
        // The lowest and highest velocity on each axis at speed 1, which the emitter's scale must
        // not change.
        Bounds directions;
    };
    const Case cases[] = {
        {{}, {}, {Axis::Forward, Axis::Forward}},
        {EmitterShape::Box({4, 1, 2}), {2, 0.5f, 1}, {Axis::Forward, Axis::Forward}},
        {EmitterShape::Sphere(1), Vec3(1), {Vec3(-1), Vec3(1)}},
        {EmitterShape::FlatDisc(2), {2, 0, 2}, {{-1, 0, -1}, {1, 0, 1}}},
        {EmitterShape::UpwardCone(30, 1), {1, 0, 1}, {{-0.5f, 0.866f, -0.5f}, {0.5f, 1, 0.5f}}},
    };
    for (const auto& [shape, extents, directions] : cases) {
        SCOPED_TRACE(static_cast<int>(shape.kind));
        // The cap equals the burst so that all 4000 are born, enough to reach close to the
        // region's edges.
        ParticleSystem& system = Make({.maxCount = 4000, .speed = 1, .bursts = {{0, 4000}}, .shape = shape});
        system.Object().SetPosition({5, 6, 7});
        system.Object().SetLocalScale(2);
        engine.Step();
        EXPECT_TRUE(IsNear(SpreadOf(system, &Particle::position).Center(), {5, 6, 7}, 0.1f));
        EXPECT_TRUE(IsNear(SpreadOf(system, &Particle::position).Extents(), extents * 2.0f, 0.15f));
        EXPECT_TRUE(IsNear(SpreadOf(system, &Particle::velocity).min, directions.min, 0.03f));
        EXPECT_TRUE(IsNear(SpreadOf(system, &Particle::velocity).max, directions.max, 0.03f));
    }
}

TEST_F(ParticleSystemTest, AnEmittedParticleLivesInWorldSpaceUnderEveryModule) {
    ParticleSystem& system = Make({
        .looping = false,
        .lifetime = 4,
        .gravity = -2,
        .drift = {.z = 3},
        .spin = 0.5f,
        .sizeOverLife = LifeCurve::Ease(1, 3),
        .colorOverLife = {.colors = {{0, Colors::White}, {1, Colors::Black}},
                          .alphas = {{0.5f, 0.4f}, {1, 0}}},
    });
    // Emit works on a stopped system, and stopping keeps other particles out of the count.
    system.Stop();
    system.Emit(
        {.position = {1, 0, 0}, .velocity = {2, 0, 0}, .color = {255, 0, 255}, .size = 2, .rotation = 1});
    // Moving the emitter afterwards must not drag the particle along.
    system.Object().SetPosition({50, 0, 0});
    engine.Step(60);

    ASSERT_EQ(system.Particles().size(), 1);
    const Particle& particle = system.Particles()[0];
    // After 1 second x is 1 + 2 and z is 3 from the drift. Gravity multiplies the usual pull, so
    // -2 lifts by half of 2 * 9.81. Adding up speed frame by frame would give about 9.97, outside
    // the tolerance.
    EXPECT_TRUE(IsNear(particle.position, {3, 9.81f, 3}, 0.001f));
    EXPECT_NEAR(particle.rotation, 1.5f, 0.001f);
    // At a quarter of its life the ease is 3/16 - 2/64 = 0.15625, so the factor is 1.3125 and the
    // size 2 * 1.3125.
    EXPECT_NEAR(system.SizeOf(particle), 2.625f, 0.001f);
    const Color color = system.ColorOf(particle);
    // Red is a quarter of the way from white to black. Alpha holds the first key's 0.4 before that
    // key at 0.5.
    EXPECT_TRUE(IsNear({color.r, color.g, color.a}, {0.75f, 0, 0.4f}));
    // A turned quad reaches half its diagonal, 1.3125 * 1.414 = 1.86, so bounds built from half
    // the size would be too small.
    EXPECT_TRUE(system.WorldBounds().Contains(particle.position + Vec3(1.8f)));

    // 60 + 181 frames is one more than the 240 of its 4 seconds.
    engine.Step(181);
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(ParticleSystemTest, NoiseStirsParticlesApartNoFasterThanItsStrength) {
    ParticleSystem& system = Make({.noise = {.strength = 0.5f, .frequency = 0.4f}});
    for (int i = 0; i < 50; ++i) system.Emit({.position = Vec3(i, 0, 0)});
    engine.Play(1);
    const Bounds spread = SpreadOf(system, &Particle::position);
    EXPECT_GT(std::min(spread.Size().y, spread.Size().z), 0.6f);
    // At a strength of 0.5 a particle strays at most 0.5 either way in the second, a spread of 1.
    // X is left out because the particles start spread along it.
    EXPECT_LT(std::max(spread.Size().y, spread.Size().z), 1.02f);
}

TEST_F(ParticleSystemTest, QuadsFaceTheCameraOrLieFlatAndNeedAMaterial) {
    const auto quadsOf = [this](const ParticleDefinition& definition) {
        SceneObject& clone = Make(definition).Object().Clone();
        clone.Get<ParticleSystem>()->Emit({.position = {9, 0, 0}, .size = 4, .rotation = Pi / 2});
        engine.Step();
        // The emitter brings its own renderer, and cloning must not leave the copy with two.
        EXPECT_EQ(clone.GetAll<Renderer>().size(), 1);
        EXPECT_TRUE(clone.Get<Renderer>()->WorldBounds().Contains({11, 2, 2}));
        std::vector<WorldQuad> quads;
        clone.Get<ParticleRenderer>()->AppendQuads({Axis::Back, Axis::Up, Axis::Right}, quads);
        return quads;
    };
    const Ref<Material> puff = Material::Unlit("Puff");
    // The quarter turn swings the quad's up onto the view's right, which is Back here, with a
    // length of half the size 4.
    EXPECT_TRUE(IsNear(quadsOf({.material = puff}).at(0).halfUp, {0, 0, -2}));
    EXPECT_TRUE(IsNear(quadsOf({.material = puff, .facing = ParticleFacing::Up}).at(0).halfUp, {2, 0, 0}));
    EXPECT_TRUE(quadsOf({}).empty());
}

// Specks close to the lens fade out, gone at half the fade's reach, and those beyond it keep their alpha.
TEST_F(ParticleSystemTest, NearFadeThinsOnlyTheParticlesCloseToTheCamera) {
    struct Case {
        float nearFade, distance;
        std::optional<int> alpha;  ///< None when the particle is not drawn at all.
    };
    // With a fade of 4, alpha climbs from nothing at 2 to full at 4, so at 3 half of 200 is left.
    // A fade of 0 switches this off.
    const Case cases[] = {{0, 0.5f, 200}, {4, 1, std::nullopt}, {4, 2, std::nullopt},
                          {4, 3, 100},    {4, 4, 200},          {4, 9, 200}};
    const Ref<Material> grain = Material::Unlit("Grain");
    for (const Case& test : cases) {
        SceneObject& clone = Make({.material = grain, .nearFade = test.nearFade}).Object().Clone();
        clone.Get<ParticleSystem>()->Emit({.position = {0, 0, test.distance}, .color = {255, 255, 255, 200}});
        engine.Step();
        std::vector<WorldQuad> quads;
        clone.Get<ParticleRenderer>()->AppendQuads({Axis::Right, Axis::Up, Axis::Forward, Vec3()}, quads);
        // Stops the test here on a wrong count, before quads[0] is read.
        ASSERT_EQ(quads.size(), test.alpha ? 1 : 0) << test.distance;
        if (test.alpha) {
            EXPECT_NEAR(quads[0].color.a, *test.alpha, 2) << test.distance;
        }
    }
}

// Haze drawn nearer slides towards the eye and shrinks alike, so that each corner stays on its line of sight.
TEST_F(ParticleSystemTest, AQuadDrawnNearerCoversTheSamePixels) {
    struct Case {
        float drawnNearer, distance, nearerBy;
    };
    // The shift is drawnNearer times the size of 4, but at most half the distance: 2 * 4 = 8 is
    // cut to 5 at distance 10, and 4 to 3 at distance 6.
    const Case cases[] = {{0, 10, 0}, {0.5f, 10, 2}, {1, 10, 4}, {2, 10, 5}, {1, 6, 3}};
    const Ref<Material> veil = Material::Unlit("Veil");
    const Vec3 eye{1, 2, -3};
    const Vec3 sight = Normalized(Vec3(0.2f, -0.5f, 1));
    // Right, up and forward are built perpendicular to one another round a slanted sight, so a
    // mix-up of world and view axes would show.
    const ViewAxes view{Normalized(Cross(Axis::Up, sight)), Normalized(Cross(sight, Cross(Axis::Up, sight))),
                        sight, eye};
    for (const Case& test : cases) {
        SceneObject& clone = Make({.material = veil, .drawnNearer = test.drawnNearer}).Object().Clone();
        const Vec3 place = eye + sight * test.distance;
        clone.Get<ParticleSystem>()->Emit({.position = place, .size = 4, .rotation = 0.7f});
        engine.Step();
        std::vector<WorldQuad> drawn, plain;
        clone.Get<ParticleRenderer>()->AppendQuads(view, drawn);
        ASSERT_EQ(drawn.size(), 1);
        EXPECT_NEAR(Distance(drawn[0].center, eye), test.distance - test.nearerBy, 1e-3f) << test.drawnNearer;

        // The same particle without the shift serves as the reference.
        SceneObject& far = Make({.material = veil}).Object().Clone();
        far.Get<ParticleSystem>()->Emit({.position = place, .size = 4, .rotation = 0.7f});
        engine.Step();
        far.Get<ParticleRenderer>()->AppendQuads(view, plain);
        for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            const auto sightTo = [&](const WorldQuad& quad) {
                // The direction from the eye to a corner stays equal only if distance and size
                // shrink by one factor: moved from 10 to 6, a half size of 2 must become 1.2.
                return Normalized(quad.center + quad.halfRight * corner.x + quad.halfUp * corner.y - eye);
            };
            EXPECT_TRUE(IsNear(sightTo(drawn[0]), sightTo(plain[0]), 1e-4f)) << test.drawnNearer;
        }
    }
}

}  // namespace
}  // namespace pelmora
