/*
 * Runs a small streamed world in which a garden and a desert have opposite ambiences, and checks
 * what the chef's position, the quality preset and the frame time do to light, sound, weather and
 * shadows. The fixture starts the program with one scene per zone and waits until the ambience and
 * the quality tier are up. The tests then teleport the chef, apply presets or stretch the frames,
 * and let time run before they look, since many of the changes are gradual. Quality tests measure
 * from the moment the fixture was ready.
 */
#include <gmock/gmock.h>

#include "core/settings/sound_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/named_assets.h"
#include "engine/render/post/post_volume.h"
#include "engine/render/quality.h"
#include "engine/runtime/time.h"
#include "game/atmosphere/ambience/world_ambience.h"
#include "game/atmosphere/occlusion_fade.h"
#include "game/atmosphere/quality/blob_shadows.h"
#include "game/atmosphere/quality/quality_presets.h"
#include "game/atmosphere/quality/quality_tier.h"
#include "game/atmosphere/quality/quality_tier_driver.h"
#include "game/play/audio/game_audio.h"
#include "game/play/audio/music_player.h"
#include "game/world/world_manager.h"
#include "game/world/zone_space.h"
#include "tests/game/support/arena.h"
#include "tests/game/support/silent_clip.h"

namespace pelmora {
namespace {

constexpr QualityPreset Full = QualityPreset::Full;
constexpr QualityPreset Aggressive = QualityPreset::Aggressive;
constexpr QualityPreset Extreme = QualityPreset::Extreme;

constexpr float SandRate = 40;
// Halfway between the garden's centre at x = 0 and the desert's at 64, so both ambiences weigh one
// half here.
constexpr Vec3 Frontier{32, 0, 0};
constexpr Vec3 SableCentre{64, 0, 0};

// Stands in for a zone's weather. The desert's ambience lists this class by name among its
// behaviours, so the two must be renamed together.
class Sandstorm final : public Component {
    void Start() override {
        Object().CreateChild("Grains").Add<ParticleSystem>(
            ParticleDefinition{.prewarm = true, .rate = SandRate, .shape = EmitterShape::Box({200, 1, 200})});
    }
};

// The values are far apart so that a blend is easy to tell from either end. What just one zone
// has, such as the desert's vignette and music, shows how a missing counterpart is handled, and
// the name "Unknown" matches no behaviour built here.
std::vector<Ref<const ZoneAmbience>> TwoAmbiences() {
    auto potager = std::make_shared<ZoneAmbience>();
    potager->fogColor = Colors::Black;
    potager->sunEuler = {50, 350, 0};
    potager->postFx = PostProfile::Create("Potager", Bloom{.intensity = 1.0f});

    auto sable = std::make_shared<ZoneAmbience>();
    sable->zone = ZoneId::Sable;
    sable->fogColor = Colors::White;
    sable->sunEuler = {50, 30, 0};
    sable->postFx = PostProfile::Create("Sable", Bloom{.intensity = 3.0f}, Vignette{.intensity = 0.4f});
    sable->music = SilentClip("Dunes");
    sable->ambientBehaviours = {"Unknown", "Sandstorm"};
    return {potager, sable};
}

void AddBlock(SceneObject& object, Vec3 base, Vec3 size) {
    // A cube is placed by its centre, so it is raised by half its height to stand on its base: the
    // tree, 8 high, gets its centre at y = 4.
    object.SetPosition(base + Axis::Up * (size.y / 2));
    object.SetLocalScale(size);
    object.Add<MeshRenderer>(Primitives::Cube());
}

void FurnishPotager(Scene& scene, SceneObject& start) {
    AddPlainCast(scene, start);
    scene.Create("Soleil").Add<Light>(LightType::Directional);
    scene.Create("PostFx").Add<PostVolume>().profile =
        PostProfile::Create("Seul", ToneCurve{.shoulder = 1.0f});
    scene.Create("Audio").Add<GameAudio>(std::make_shared<AudioLibrary>());
    AddBlock(scene.Create("Arbre"), {14, 0, -14}, {2, 8, 2});
    AddBlock(scene.Create("Muret"), {14, 0, -12}, {10, 2.5f, 1});

    SceneObject& fire = scene.Create("Feu");
    fire.SetPosition({-12, 0, 12});
    fire.Add<Light>();
    fire.Add<ParticleSystem>(ParticleDefinition{.rate = 1, .shape = EmitterShape::Sphere(1)});
}

Routine BuildZone(Scene& scene, ZoneId zone) {
    SceneObject& start = scene.Create("PointDeDépart");
    if (zone == ZoneId::Potager) FurnishPotager(scene, start);
    if (zone == ZoneId::Sable) scene.Create("Vent").Add<Sandstorm>();
    co_await AddPlainGround(scene);
}

// Awaits nothing, but the co_return is what makes it a coroutine and so a valid scene builder.
Routine BuildWorld(Scene& scene) {
    scene.Create("Monde").Add<WorldManager>().ambiences = TwoAmbiences();
    co_return;
}

/// The single world, open throughout and with no gates, on a phone that scores the full preset.
class Atmosphere : public testing::Test {
protected:
    // The material is registered and the program complete before the engine starts. The one
    // expected problem, the absent gate prefab, is taken out of the log here, and the clock is
    // read last so that loading is not counted in the step-down times.
    Atmosphere() {
        NamedAssets<Material>::Register("BlobShadow", [] { return Material::Unlit("BlobShadow"); });
        Program program{.scenes = {{"World", BuildWorld}}};
        // The builder runs after this loop has ended, so each lambda keeps its own copy of the
        // zone.
        for (const ZoneId zone : AllZones) {
            program.scenes.push_back({std::string(ZoneSpace::Entry(zone).Scene),
                                      [zone](Scene& scene) { return BuildZone(scene, zone); }});
        }
        engine.Start(program);
        EXPECT_TRUE(engine.PlayUntil([] { return WorldAmbience::Instance() && QualityTier::Version() > 0; }));
        EXPECT_THAT(engine.TakeProblems(), testing::ElementsAre("[Monde] pas de prefab de porte."));
        started = Time::Real();
    }

    template <class T>
    static T& Named(std::string_view name) {
        // Nothing is checked on the way: the object must exist and carry the component, so a zone
        // has to be loaded before its objects are asked for.
        return *Scenes::FindObject(name)->Get<T>();
    }

    void StandAt(Vec3 position, double seconds = 1) {
        WorldManager::Teleport(position);
        engine.Play(seconds);
    }

    // Goes first to x = 26, still on the garden's side of the frontier at 32 but near enough for
    // the desert to load, and waits for it. Teleporting straight in would put the chef where the
    // ground may not exist yet.
    void StandInSable(Vec3 position) {
        StandAt({26, 0, 0}, 0);
        ASSERT_TRUE(engine.PlayUntil([] { return WorldManager::Instance()->IsReady(ZoneId::Sable); }));
        StandAt(position);
    }

    /// Seconds from the start to the preset's next change, or 0 if none comes within a minute.
    double NextStepDown() {
        const QualityPreset before = QualityPresets::Current();
        return engine.PlayUntil([&] { return QualityPresets::Current() != before; }, 60)
                   ? Time::Real() - started
                   : 0;
    }

    TestEngine engine{
        {.fixedStep = true,
         .arguments = {"-world-unlock"},
         .device = DeviceInfo{
             .isMobile = true, .memoryMb = 12000, .processorMhz = 3200, .graphicsName = "Adreno 740"}}};
    double started = 0;
};

TEST_F(Atmosphere, AtAFrontierLightPostEffectsMusicAndWeatherMeetHalfway) {
    StandInSable(Frontier);
    EXPECT_NEAR(Environment().fog.color.r, 0.5f, 0.01f);
    // The yaws are 350 and 30, which are 40 degrees apart by the short way, so the middle is 10. A
    // plain average would give 190.
    EXPECT_LT(AngleBetween(Named<Light>("Soleil").Rotation(), Euler(50, 10, 0)), 0.5f);
    const PerEffect<> effects = PostVolume::Resolve();
    EXPECT_NEAR(std::get<Bloom>(effects).intensity.value, 2, 0.02f);
    // Just the desert's profile has a vignette, so it keeps its full 0.4, whereas the bloom,
    // present in both, meets at (1 + 3) / 2 = 2.
    EXPECT_FLOAT_EQ(std::get<Vignette>(effects).intensity.value, 0.4f);
    EXPECT_EQ(std::get<ToneCurve>(effects).shoulder.value, 0) << "the host's own volume is off";
    EXPECT_NEAR(MusicPlayer::ZoneGain(), 0.5f, 0.01f);
    // At full presence a zone's music plays at half of the music setting, as the next test shows
    // with 0.2 giving 0.1. Halfway in, that becomes a quarter.
    EXPECT_NEAR(Named<AudioSource>("Musique Dunes").Volume(), 0.25f * SoundSettings::DefaultMusic, 0.01f);
    EXPECT_NEAR(WorldAmbience::Instance()->Weather().EmissionOf(ZoneId::Sable), SandRate / 2, 0.5f);
}

TEST_F(Atmosphere, AZonesMusicObeysTheSettingsAtOnceAndEndsWithItsWeatherOnTheNextIsland) {
    StandInSable(SableCentre);
    const AudioSource& dunes = Named<AudioSource>("Musique Dunes");
    EXPECT_EQ(MusicPlayer::ZoneGain(), 0);
    GameAudio::Settings()->SetMusic(0.2);
    engine.Step();
    EXPECT_FLOAT_EQ(dunes.Volume(), 0.1f);

    // Looks twice at the same fade: after 0.05 s the music must still be heard, and half a second
    // later both it and the sand must have stopped.
    StandAt({}, 0.05);
    EXPECT_TRUE(dunes.IsPlaying()) << "it fades";
    engine.Play(0.5);
    EXPECT_FALSE(dunes.IsPlaying());
    EXPECT_FALSE(Named<ParticleSystem>("Grains").IsEmitting());
    EXPECT_EQ(Environment().fog.color, Colors::Black);
}

TEST_F(Atmosphere, AZonesMusicDropsBackForAPauseAsTheGardensDoes) {
    StandInSable(SableCentre);
    const AudioSource& dunes = Named<AudioSource>("Musique Dunes");
    const float playing = dunes.Volume();
    // Makes sure that there is a real volume to lower, as a silent source would pass the checks
    // below.
    ASSERT_GT(playing, 0.1f);
    // Game time stands still while the engine plays on, so the volume can reach its lowered level
    // just if its fade runs on real time.
    Time::SetScale(0);
    engine.Play(0.5);
    EXPECT_NEAR(dunes.Volume(), playing * SoundSettings::FromDecibels(SoundSettings::PauseDuckDb), 0.002f);
    Time::SetScale(1);
    engine.Play(0.5);
    EXPECT_FLOAT_EQ(dunes.Volume(), playing);
}

TEST_F(Atmosphere, PresetsThinTheWeatherWithoutCompoundingAndTrimTheBloom) {
    StandInSable(SableCentre);
    // The rates are 0.5, 0.6 and 1 times the sand's 40. Going from the heaviest cut to a lighter
    // one shows that each starts from the original rate: compounded, the second would be 40 × 0.5
    // × 0.6 = 12.
    for (const auto& [preset, rate, bloom] :
         {std::tuple{Extreme, 20.0f, 0}, {Aggressive, 24.0f, 3}, {Full, 40.0f, 3}}) {
        QualityPresets::Apply(preset);
        engine.Play(0.6);
        EXPECT_FLOAT_EQ(WorldAmbience::Instance()->Weather().EmissionOf(ZoneId::Sable), rate);
        EXPECT_EQ(std::get<Bloom>(PostVolume::Resolve()).intensity.value, bloom);
    }
}

TEST_F(Atmosphere, WeatherThatPrewarmsOnALighterPresetIsAsThinFromTheStartAsItStays) {
    // Applied before the desert loads, so that the sand already prewarms under this preset.
    QualityPresets::Apply(Extreme);
    StandInSable(SableCentre);
    const ParticleSystem& grains = Named<ParticleSystem>("Grains");
    const float lifetime = grains.Definition().lifetime.high;
    // A steady emitter holds its rate times its lifetime, here 20 per second of lifetime. The
    // tolerance is 6, so a prewarm at the full 40 falls well outside.
    EXPECT_NEAR(static_cast<float>(grains.Particles().size()), SandRate / 2 * lifetime,
                0.15f * SandRate * lifetime)
        << "half of the rate, as the preset emits it";
}

TEST_F(Atmosphere, TheLightestPresetSwapsShadowsForBlobsAndPutsOutWhatIsFar) {
    const Renderer& toque = PlayerVitals::Instance()->Object().CreateChild("Toque").Add<MeshRenderer>();
    const Light& flame = Named<Light>("Feu");
    const ParticleSystem& smoke = Named<ParticleSystem>("Feu");

    QualityPresets::Apply(Extreme);
    StandAt({});
    EXPECT_EQ(toque.shadowCasting, ShadowCasting::Off);
    EXPECT_EQ(BlobShadows::Count(), 2u) << "the chef and the tree; the wall is too wide";
    EXPECT_FALSE(flame.IsEnabled() || smoke.IsEmissionEnabled());
    EXPECT_EQ(Quality().targetFrameRate, 30);

    // The fire is now 10.5 away along z, but its emitter has a radius of 1, so its edge is about
    // 9.5 away. From the start point it was about 17.
    StandAt({-12, 0, 1.5f});
    EXPECT_FALSE(flame.IsEnabled());
    EXPECT_TRUE(smoke.IsEmissionEnabled()) << "its edge is within reach";

    QualityPresets::Apply(Full);
    engine.Play(0.5);
    EXPECT_EQ(toque.shadowCasting, ShadowCasting::On);
    EXPECT_EQ(BlobShadows::Count(), 1u);
    EXPECT_TRUE(flame.IsEnabled());
    EXPECT_EQ(Quality().targetFrameRate, 60);
}

TEST_F(Atmosphere, TallDecorInFrontOfTheChefLeavesOnlyItsShadow) {
    Renderer& tree = Named<Renderer>("Arbre");
    const OcclusionFade& fade = *Camera::Main()->Object().Get<OcclusionFade>();
    // The tree stands 3 nearer to the camera than the chef and is 8 high. The wall is closer still
    // to the chef but just 2.5 high.
    StandAt({14, 0, -11});
    EXPECT_EQ(tree.shadowCasting, ShadowCasting::ShadowsOnly);
    EXPECT_EQ(fade.HiddenCount(), 1u) << "the wall is too low";

    // In turn 5 to the side of the tree, at its very foot, and past it on the camera's side: in
    // each the tree must be drawn again.
    for (const Vec3 clear : {Vec3(19, 0, -11), Vec3(14, 0, -14), Vec3(14, 0, -17)}) {
        StandAt(clear);
        EXPECT_EQ(tree.shadowCasting, ShadowCasting::On);
    }

    StandAt({14, 0, -11});
    // Destroyed while hidden, the tree must leave the count without ever being shown again.
    tree.Object().Destroy();
    engine.Play(0.2);
    EXPECT_EQ(fade.HiddenCount(), 0u);
}

TEST_F(Atmosphere, ASlowPhoneStepsDownEveryEighteenSecondsAndRemembersIt) {
    engine.Time().frameSeconds = 0.045;
    ASSERT_EQ(QualityPresets::Current(), Full);
    // The times add up because they are counted from the fixture's start, not from the previous
    // step: 18 s for each of the three presets.
    for (const auto& [preset, seconds] :
         {std::pair{QualityPreset::Light, 18}, {Aggressive, 36}, {Extreme, 54}}) {
        EXPECT_NEAR(NextStepDown(), seconds, 0.5);
        EXPECT_EQ(QualityPresets::Current(), preset);
        EXPECT_EQ(QualityPresets::Automatic(), preset);
        // The new preset's frame rate is read one frame after the change.
        engine.Step();
        EXPECT_EQ(Quality().targetFrameRate, 30);
    }
    EXPECT_TRUE(engine.HasLogged("[Qualité] trop lent (médiane 45 ms) : Full -> Light"));
    // The lightest preset has nothing below it, so a further minute of slow frames changes
    // nothing.
    EXPECT_EQ(NextStepDown(), 0);
}

TEST_F(Atmosphere, AChosenQualityNeverStepsDownButStillFallsBackToThirty) {
    QualityPresets::SetChoice(QualityChoice::High);
    engine.Time().frameSeconds = 0.045;
    // Stops just short of the 18 s after which a slow phone is judged; the next second passes it.
    // The chosen preset stays, and the target frame rate is what drops.
    engine.Play(17.5);
    EXPECT_EQ(Quality().targetFrameRate, 60);
    engine.Play(1);
    EXPECT_EQ(Quality().targetFrameRate, 30);
    EXPECT_EQ(NextStepDown(), 0);
}

TEST_F(Atmosphere, PausesHitchesAndZoneLoadsAreNotHeldAgainstThePhone) {
    engine.Time().frameSeconds = 0.045;
    // Fifteen loads 2.5 s apart make 37.5 s of slow frames, twice what a step down takes, yet no
    // stretch between two loads is long enough to be judged.
    for (int load = 0; load < 15; ++load) {
        WorldManager::Instance()->ZoneLoaded.Raise(ZoneId::Potager);
        engine.Play(2.5);
    }
    Time::SetScale(0);
    engine.Play(30);
    Time::SetScale(1);
    // Frames of 0.3 s count as hitches and not as a slow cadence, so even 30 s of them must leave
    // the preset alone.
    engine.Time().frameSeconds = 0.3;
    engine.Play(30);
    EXPECT_EQ(QualityPresets::Current(), Full);
    EXPECT_FALSE(QualityTierDriver::CadenceFallback());
}

}  // namespace
}  // namespace pelmora
