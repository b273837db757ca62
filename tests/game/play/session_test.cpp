/*
 * Starts sessions from prepared saves or launch switches and checks what they write, pay, sell and
 * load. In the session and store tests a SaveData goes into an Arena, time is played or a purchase
 * made, and arena.Saved() shows what was written. The later tests use a bare TestEngine for the
 * first scene, the quality presets and the frame probe. Several figures rest on the simulated
 * clock, which the tests move by playing seconds.
 */
#include <gmock/gmock.h>

#include "core/balance/balance_curve.h"
#include "core/season/season_rules.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/quality.h"
#include "engine/runtime/time.h"
#include "game/atmosphere/quality/quality_presets.h"
#include "game/atmosphere/quality/quality_tier.h"
#include "game/play/frame_probe.h"
#include "game/play/session/store_service.h"
#include "game/world/launch/map_info.h"
#include "game/world/launch/map_launcher.h"
#include "game/world/launch/world_mode.h"
#include "tests/base/support/memory_file_system.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// The assistant, posted on a cleared island an hour before the test begins.
SaveData WithAssistantOn(std::string zone) {
    return {.Gains = {0, 1e6, 0, 0, 0, 0},
            .BossesDefeated = std::vector<std::string>{"Potager", "Ville"},
            .Upgrades = std::map<std::string, int>{{std::string(UpgradeTree::Pet), 1}},
            .AssistantZone = std::move(zone),
            .AssistantSinceUnix = TestStartUtc - 3600};
}

TEST(Session, SavesTwoSecondsAfterTheFirstRequestEveryThirtyAndOnPause) {
    Arena arena;
    // With game time stopped, the saves can only come from timers on real time.
    Time::SetScale(0);
    Upgrades& upgrades = arena.Session().Upgrades();
    upgrades.Add(1);
    arena.Session().SaveSoon();
    arena.Play(1.5);
    // The second request must not push back the first: the save is due at 2 s, between the checks
    // at 1.5 s and 2.1 s.
    arena.Session().SaveSoon();
    EXPECT_EQ(arena.Saved().Spices, 0);
    arena.Play(0.6);
    EXPECT_EQ(arena.Saved().Spices, 1);
    upgrades.Add(1);
    // No save is asked for this time; 30.1 s in all bring the periodic one.
    arena.Play(28);
    EXPECT_EQ(arena.Saved().Spices, 2);
    upgrades.Add(1);
    Application::SetPaused(true);
    EXPECT_EQ(arena.Saved().Spices, 3);
}

TEST(Session, ASaveThatCannotBeWrittenIsLoggedAndTriedAgain) {
    MemoryFileSystem disk;
    Arena arena({.engine = {.files = &disk}});
    disk.faults = [](FileOperation, const std::string&) { return FileFault::DiskFull; };
    arena.Session().Wallet().Add(5);
    EXPECT_THAT(arena.TakeProblems(), ElementsAre(StartsWith("Sauvegarde impossible : ")));
    // The diamonds are still in memory after the failed write, and the next periodic save stores
    // them.
    disk.faults = nullptr;
    arena.Play(30);
    EXPECT_EQ(arena.Saved().Diamonds, 5);
}

TEST(Session, TheAssistantHuntsWhileTheGameIsClosedButNotUnderTheChefsEyes) {
    // An hour in Ville gives 150 kills. The name must match exactly, so ville earns nothing, and
    // neither does Lave, which is not among the cleared islands.
    for (const auto& [zone, kills] : {std::pair{"Ville", 150}, {"ville", 0}, {"Lave", 0}}) {
        Arena arena({.save = WithAssistantOn(zone)});
        EXPECT_EQ(arena.Session().Post().KillsToday, kills) << zone;
        EXPECT_EQ(arena.Session().Upgrades().Spices() > 0, kills > 0);
    }
    SaveData underfoot = WithAssistantOn("Potager");
    // The post begins now, so no absence is paid at the start. The chef stands on Potager until he
    // is moved to x 64.
    underfoot.AssistantSinceUnix = TestStartUtc;
    Arena arena({.save = underfoot});
    arena.Play(61);
    EXPECT_EQ(arena.Session().Post().KillsToday, 0);
    arena.Chef().Teleport({64, 0, 0}, {});
    arena.Play(61);
    EXPECT_GT(arena.Session().Post().KillsToday, 0);
}

TEST(Session, AMonthThatTurnedPaysItsLeftoversAndKeepsThePost) {
    SaveData save = WithAssistantOn("Ville");
    // Starting the post now earns no kills, so the spices below can come from the season alone.
    save.AssistantSinceUnix = TestStartUtc;
    save.SeasonId = "202602";
    save.SeasonPoints = 100;
    save.SeasonPointsRule = 1;  // one tier, under the old rule
    Arena arena({.save = save});
    // Read without a frame played: the change of month is settled and saved while the session
    // starts.
    const SaveData saved = arena.Saved();
    EXPECT_EQ(saved.Spices, SeasonRules::FreeReward(1).Spices);
    EXPECT_EQ(saved.SeasonId, "202603");
    EXPECT_EQ(saved.AssistantZone, "Ville");
    EXPECT_EQ(saved.TitleSeen, true);
    EXPECT_TRUE(arena.Session().Equipment().SecondWeaponUnlocked());
}

TEST(Session, ACopyBroughtByALaterZoneTouchesNothing) {
    Arena arena;
    const Handle<GameSession> host = GameSession::Instance();
    WorldMode::Activate([](const Scene&) { return true; });
    // The copy switches itself off, so its Save writes nothing, and destroying it must not clear
    // the instance. The host has not saved yet either, or the file would exist.
    auto& copy = SceneObject::Create("Copy").Add<GameSession>();
    copy.Save();
    EXPECT_FALSE(copy.IsEnabled() || Application::Files().Exists(GameSession::SavePath()));
    copy.Object().DestroyNow();
    EXPECT_EQ(GameSession::Instance(), host);
}

TEST(Session, VariantsAreScaledCopiesOfTheirBaseItems) {
    Arena arena;
    EXPECT_EQ(arena.Session().AllItems().size(), 36u);
    const ItemAsset& variant = arena.Session().AllItems()[12];
    // A variant's id is its base's id with a three-character ending such as _z4.
    const ItemAsset& base = *arena.Session().FindItem(variant.id.substr(0, variant.id.size() - 3));
    EXPECT_THAT(variant.displayName, StartsWith(base.displayName + " "));
    EXPECT_EQ(variant.source, "Butin de la Forêt");
    EXPECT_GT(variant.perLevel[0].value, base.perLevel[0].value);
}

TEST(Store, ADoubleTapBuysOnceAndEveryPurchaseIsLogged) {
    Arena arena({.save = SaveData{.Diamonds = 120}});
    StoreService& store = arena.Session().Store();
    EXPECT_TRUE(store.BuyWithDiamonds("stats_degats_30"));
    // A repeat in the same instant is taken for a double tap. Half a second later the purchase
    // goes through, and the last is refused for want of diamonds: at 50 each, two leave 20 of the
    // 120.
    EXPECT_FALSE(store.BuyWithDiamonds("stats_degats_30"));
    arena.Play(0.5);
    EXPECT_TRUE(store.BuyWithDiamonds("stats_degats_30"));
    arena.Play(0.5);
    EXPECT_FALSE(store.BuyWithDiamonds("stats_degats_30"));
    std::optional<std::string> refusal;
    store.BuyDiamonds("stats_degats_30", [&](const PurchaseResult& result) { refusal = result.Message; });
    EXPECT_EQ(refusal, "Produit inconnu");

    const SaveData saved = arena.Saved();
    EXPECT_EQ(saved.Diamonds, 20);
    EXPECT_EQ(saved.Gains[1], 60);
    // The stamp is in whole seconds, so two purchases half a second apart bear the same one.
    EXPECT_EQ(saved.Purchases, std::vector<std::string>(2, "stats_degats_30@1773144000"));
}

TEST(Store, StatLotsGrowWithTheFurthestIslandOpen) {
    using Bosses = std::vector<std::string>;
    // The Forêt, fourth in the chain, opens once the three before it have lost their bosses.
    const std::pair<Bosses, int> cases[] = {{{}, 1}, {{"Potager", "Ville", "Asie"}, 4}};
    for (const auto& [bosses, tier] : cases) {
        Arena arena({.save = SaveData{.BossesDefeated = bosses, .Diamonds = 100}});
        StoreService& store = arena.Session().Store();
        EXPECT_TRUE(store.BuyWithDiamonds("stats_degats_30"));
        // Two different products may follow each other with no pause, unlike a repeat of the same
        // one.
        EXPECT_TRUE(store.BuyWithDiamonds("stats_vie_300"));

        const SaveData saved = arena.Saved();
        EXPECT_DOUBLE_EQ(saved.Gains[0], 300 * BalanceCurve::GainMultiplier(tier, StatType::Health)) << tier;
        EXPECT_DOUBLE_EQ(saved.Gains[1], 30 * BalanceCurve::GainMultiplier(tier, StatType::Damage)) << tier;
    }
    // Otherwise the tier-4 case would prove nothing.
    EXPECT_GT(BalanceCurve::GainMultiplier(4, StatType::Health),
              BalanceCurve::GainMultiplier(4, StatType::Damage));
    EXPECT_GT(BalanceCurve::GainMultiplier(4, StatType::Damage), 1);
}

TEST(Launch, TheSwitchesChooseTheFirstScene) {
    const auto empty = [](Scene& scene) -> Routine {
        // The scenes all carry this title, but it shows in World alone; Ville and Zone1 are named
        // by the game.
        scene.Create("Title").Add<MapIdentity>().title = "Ailleurs";
        co_return;
    };
    // Each case gives the arguments, the scene opened, the title and the number of warnings. The
    // map's name may be in capitals, and one with no scene to open falls back on Zone1 with a
    // warning. A -map without a name counts as no switch at all.
    const std::tuple<std::vector<std::string>, const char*, const char*, std::size_t> cases[] = {
        {{}, "World", "Ailleurs", 0},
        {{"-map"}, "World", "Ailleurs", 0},
        {{"-map", "VILLE"}, "Ville", "La Ville", 0},
        {{"-MAP", "ville"}, "Zone1", "Le Potager", 0},
        {{"-map", "lune"}, "Zone1", "Le Potager", 1},
        {{"-map", "lave"}, "Zone1", "Le Potager", 1}};
    for (const auto& [arguments, scene, title, warnings] : cases) {
        TestEngine engine({.arguments = arguments});
        engine.Start({.scenes = {{"Zone1", empty}, {"World", empty}, {"Ville", empty}},
                      .beforeFirstScene = {WorldMode::Boot, MapLauncher::Boot}});
        EXPECT_EQ(Scenes::Main().Name(), scene);
        EXPECT_EQ(MapInfo::Title(), title);
        EXPECT_EQ(engine.TakeProblems().size(), warnings);
    }
}

TEST(QualityPresets, LighterOnesAreUndoneAndStoredNumbersAreNotTrusted) {
    TestEngine engine({.arguments = {"-quality-preset", "3"}});
    const RenderQuality authored = Quality();
    QualityPresets::ApplyWanted();
    EXPECT_EQ(Quality().shadowDistance, 0);
    // Extreme cuts normal monsters from 5 to 3 but leaves bosses alone.
    EXPECT_EQ(QualityTier::AliveLimit(5, EnemyRank::Normal), 3);
    EXPECT_EQ(QualityTier::AliveLimit(5, EnemyRank::Boss), 5);
    QualityPresets::Apply(QualityPreset::Full);
    EXPECT_EQ(Quality().shadowDistance, authored.shadowDistance);
    EXPECT_EQ(Quality().renderScale, authored.renderScale);

    StoredSettings::SetInt(QualityPresets::ChoiceKey, 7);
    StoredSettings::SetInt(QualityPresets::AdaptedKey, 9);
    QualityPresets::RememberAdapted(QualityPreset::Light);
    EXPECT_EQ(QualityPresets::Choice(), QualityChoice::Auto);
    // Still Extreme, although Light was the last preset remembered.
    EXPECT_EQ(QualityPresets::Wanted(), QualityPreset::Extreme);

    // Spaces and capitals in a setting are accepted, and safe is refused. The 2.5 given for fps is
    // reported as the whole number 2.
    EXPECT_TRUE(QualityTier::Set(" LightR = 12.5 ") && QualityTier::Set("fps=2.5") &&
                !QualityTier::Set("safe=1"));
    EXPECT_THAT(QualityTier::Describe(), testing::ContainsRegex("^blob=False .* lightr=12.5 .* fps=2 "));
}

TEST(FrameProbe, FindsTheSlowFrameAndWhatHappenedInIt) {
    TestEngine engine;
    auto& probe = SceneObject::Create("Probe").Add<FrameProbe>();
    probe.Begin();
    engine.Time().frameSeconds = 0.016;
    engine.Step(100);
    // Tags set between two frames belong to the next one, here the slow one, and are joined with a
    // plus.
    FrameProbe::Tag("sauvegarde");
    FrameProbe::Tag("photo");
    engine.Time().frameSeconds = 0.12;
    engine.Step();
    // 99 frames of 16 ms and one of 120 ms make 1704 ms, hence the mean of 17.0. The range from -5
    // to 1000 is cut down to the 100 frames recorded.
    EXPECT_EQ(FrameProbe::Format(probe.Summarize(-5, 1000)),
              "100 images, moyenne 17.0 ms, médiane 16.0, p99 120.0, max 120.0 ms, > 33 ms : 1, > 50 ms : 1, "
              "> 100 ms : 1");
    EXPECT_EQ(probe.Worst(0, 100, 2), "      120.0 ms  sauvegarde+photo\n      16.0 ms  -\n");
    // A range that ends before it starts holds no frames.
    EXPECT_EQ(probe.Summarize(50, 10).Frames, 0);
}

}  // namespace
}  // namespace pelmora
