/*
 * Runs the HUD inside a UiArena, changes the session, the chef or the clock, and reads back the
 * texts, fills and alphas that a player would see. Banners, item cards and the veil share the
 * screen and wait for each other, so many tests depend on how much time has been played. A new
 * arena starts with the banner of its first zone, which a test must either expect or play to its
 * end before it looks at another. Spawner tests first empty a spawner, because its timer appears
 * once its monster is eaten.
 */
#include "game/ui/hud/hud.h"

#include <gmock/gmock.h>

#include "core/items/evolution_rules.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_text.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "game/play/health.h"
#include "game/ui/hud/hud_veil.h"
#include "game/ui/hud/item_reveal.h"
#include "game/ui/hud/weapon_bar.h"
#include "game/ui/item_tile.h"
#include "game/ui/toolkit/game_pause.h"
#include "tests/game/support/plain_world.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TestUi::IsShown;
using TestUi::Named;
using TestUi::ShowsText;

// Long enough to end one banner and short enough to leave the next one showing, so each Play of
// this length moves the queue on by one.
constexpr double BannerSeconds = 3.35;
// The 0.1 is a margin: after this long the card has surely left.
constexpr double BigRevealSeconds = ItemReveal::FlyIn + ItemReveal::Hold + ItemReveal::FlyOut + 0.1;

// Neither hurts nor walks, so health and distances stay as a test sets them.
const EnemyDefinition Harmless{.contactDamage = 0, .moveSpeed = 0};

std::vector<std::string> TextsOf(std::string_view path) {
    return TestUi::Texts(Named(path));
}

// A bar is filled by moving its right anchor, so this is the filled share from 0 to 1.
float FillOf(std::string_view path) {
    return Named(path).Get<UiRect>()->anchorMax.x;
}

// Reads the widget's own group, which it must have. A fade set on a parent does not show in this
// number.
float AlphaOf(std::string_view path) {
    return Named(path).Get<UiGroup>()->alpha;
}

TEST(Hud, TheLifeBarRoundsUpAndItsTrailCatchesUpOnGameTime) {
    UiArena arena;
    arena.Chef().ReceiveHit(58.8f);
    arena.Step();
    // 100 - 58.8 leaves 41.2, which is shown as 42, while the fill keeps the exact share.
    EXPECT_THAT(TextsOf("Vitals"), ElementsAre("42"));
    EXPECT_NEAR(FillOf("HpFill"), 0.412f, 0.002f);
    arena.Play(0.4);
    EXPECT_NEAR(FillOf("HpTrail"), 0.79f, 0.02f);

    // With the game paused the trail must stay where it was, although a second of frames goes by.
    GamePause::Hold(arena.Chef());
    arena.Play(1);
    EXPECT_NEAR(FillOf("HpTrail"), 0.79f, 0.02f);
    GamePause::Release(arena.Chef());

    arena.Chef().Health().ResetFull();
    arena.Step();
    // Healing gives the trail nothing to catch up on: it is full within a frame.
    EXPECT_EQ(FillOf("HpTrail"), 1);

    arena.Chef().ReceiveHit(1e5f);
    arena.Step();
    EXPECT_FALSE(IsShown("Vitals"));
    EXPECT_TRUE(IsShown("BagButton"));
}

TEST(Hud, TheStickTakesTouchesOnTheBarsButNotOnTheButtons) {
    UiArena arena({.chefAttacks = false});
    arena.Spawn({.contactDamage = 0, .moveSpeed = 0, .rank = EnemyRank::Boss}, {10, 0, 0});
    arena.Step(3);
    for (const auto& [name, steers] :
         {std::pair{"HpFill", true}, {"BossBar/Fill", true}, {"ShopButton", false}}) {
        const Vec2 from = TestUi::CenterOf(Named(name));
        TestUi::Press(arena, from);
        // A long pull downwards gives a full deflection if the stick got the press. The shop
        // button keeps the press for itself, so the axis stays at rest.
        TestUi::MoveTo(arena, from - Vec2(0, 300));
        EXPECT_EQ(Input::MoveAxis().y < -0.5f, steers) << name;
        TestUi::Release(arena, from - Vec2(0, 300));
    }
}

TEST(Hud, TheBossBarShowsOnlyABossWithinRange) {
    UiArena arena({.chefAttacks = false});
    // Nearer than the boss, yet the bar must not take it for one.
    arena.Spawn(Harmless, {3, 0, 0});
    const Handle<EnemyBrain> boss =
        arena.Spawn({.displayName = "Roi Potiron", .maxHealth = 200, .moveSpeed = 0, .rank = EnemyRank::Boss},
                    {17, 0, 0});
    arena.Step(3);
    EXPECT_FALSE(IsShown("BossBar"));

    // Brings the distance from 17 down to 15, which is within range.
    arena.Chef().Teleport({2, 0, 0}, {});
    boss->Health().TakeDamage(50);
    arena.Step();
    EXPECT_THAT(TextsOf("BossBar"), ElementsAre("Roi Potiron"));
    // 200 - 50 leaves 150 of 200.
    EXPECT_NEAR(FillOf("BossBar/Fill"), 0.75f, 0.01f);
}

TEST(Hud, CountersFollowTheBalancesAndLateGameNumbersFit) {
    UiArena arena;
    EXPECT_FALSE(IsShown("UpgradeBadge"));
    arena.Session().Upgrades().Add(1'999'000'000);
    arena.Session().Wallet().Add(12'345);
    // Digits are cut off, not rounded: 1.999 billion must not read as 2. No frame is run first, so
    // the counters follow the balance at once.
    EXPECT_THAT(TextsOf("SpicesChip"), ElementsAre("1,99Md"));
    EXPECT_THAT(TextsOf("DiamondsChip"), ElementsAre("12,3K"));
    EXPECT_TRUE(IsShown("UpgradeBadge"));

    const UiText& spices = *Named("Spices/Label").Get<UiText>();
    EXPECT_LE(spices.PreferredWidth(), spices.Rect().Size().x);
}

TEST(Hud, TheBoosterLineCountsMinutesRoundedUp) {
    UiArena arena;
    // Taken before the booster starts, so that each case can set the clock to a number of seconds
    // before the end.
    const UnixSeconds end = Time::UtcNow() + 90 * SecondsPerMinute;
    arena.Session().Entitlements().ActivateBooster(Entitlements::SpiceBooster, Time::UtcNow(), 90);
    // A begun minute counts as whole: 61 seconds read as 2 minutes and 1 second as 1. At 0 the
    // line is empty.
    const std::pair<int, std::string> cases[] = {{5400, "Épices ×2 · 1 h 30"},
                                                 {3600, "Épices ×2 · 1 h 00"},
                                                 {61, "Épices ×2 · 2 min"},
                                                 {1, "Épices ×2 · 1 min"},
                                                 {0, ""}};
    for (const auto& [secondsLeft, line] : cases) {
        arena.Time().SetUtc(end - secondsLeft);
        arena.Step();
        EXPECT_EQ(Named("Booster/Label").Get<UiText>()->text, line);
    }
}

TEST(Hud, BannersPlayOneAtATimeAndThroughAPause) {
    UiArena arena;
    GamePause::Hold(arena.Chef());
    arena.Session().Zones().RecordBoss(ZoneId::Potager);
    arena.Step(2);
    // The last title is the one asked for last, though it still waits in the queue while the first
    // zone's banner shows.
    EXPECT_EQ(arena.Part<Hud>().LastBannerTitle(), "2e arme débloquée !");
    EXPECT_THAT(TextsOf("Banners"), ElementsAre("Le Potager", "Potager  ·  Zone 1"));

    // Starts at 1 because the first zone was open from the beginning and gets no such banner.
    for (std::size_t opened = 1; opened < arena.Session().Zones().UnlockedZones().size(); ++opened) {
        arena.Play(BannerSeconds);
        EXPECT_THAT(TextsOf("Banners"), ElementsAre("Zone ouverte !", testing::Ne("Le Potager")));
    }
    arena.Play(BannerSeconds);
    EXPECT_THAT(TextsOf("Banners"), ElementsAre("2e arme débloquée !", "Équipe-la depuis le sac"));
    arena.Play(BannerSeconds);
    EXPECT_THAT(TextsOf("Banners"), IsEmpty());

    // 9 monsters are too few for a banner, 10 are enough.
    arena.Session().AssistantReturned.Raise(ZoneId::Potager, 9, 1234);
    EXPECT_THAT(TextsOf("Banners"), IsEmpty());
    arena.Session().AssistantReturned.Raise(ZoneId::Potager, 10, 1234);
    EXPECT_THAT(TextsOf("Banners"),
                ElementsAre("L'assistant rapporte 1,23K épices", "10 monstres nettoyés · Potager"));
}

/// Announces the assistant's return from an update that runs before the HUD's, as the session does.
class EarlyAnnouncer final : public Component {
public:
    static constexpr int ExecutionOrder = -200;
    GameSession* session = nullptr;

private:
    void Update() override {
        // The pointer is emptied before the event is raised, so later frames announce nothing.
        if (session) std::exchange(session, nullptr)->AssistantReturned.Raise(ZoneId::Potager, 12, 50);
    }
};

// A banner pops in from nothing in its first frame, whichever update of the frame asked for it.
TEST(Hud, ABannerAskedForEarlyInAFrameStillStartsFromNothing) {
    UiArena arena;
    arena.Play(BannerSeconds);
    ASSERT_THAT(TextsOf("Banners"), IsEmpty());
    // The queue is empty by now, so the banner opens during the announcer's update and the HUD's
    // own update follows in the same frame. If that update already moved the banner on, its first
    // picture would not be at scale 0.
    SceneObject::Create("Announcer").Add<EarlyAnnouncer>().session = &arena.Session();
    arena.Step();
    ASSERT_THAT(TextsOf("Banners"), ElementsAre("L'assistant rapporte 50 épices", testing::_));
    EXPECT_EQ(Named("Banners/Banner").LocalScale().x, 0);
    arena.Step();
    EXPECT_GT(Named("Banners/Banner").LocalScale().x, 0);
}

// The banner's words are the same objects from one banner to the next, so each must be set out afresh.
TEST(Hud, EachBannerIsSetOutAfreshInTheSameWords) {
    UiArena arena;
    arena.Play(BannerSeconds);
    ASSERT_THAT(TextsOf("Banners"), IsEmpty());
    const std::string longTitle = "Une annonce bien trop longue ici";
    arena.Part<Hud>().ShowBanner(longTitle, "Dessous", UiTheme::Mustard);
    // Waits behind the long one, then takes over its label: size, glyphs and colour must all be
    // those of the new banner.
    arena.Part<Hud>().ShowBanner("Court", "", UiTheme::Cream);
    // Held across both banners, which works because the label is reused and not built again.
    const UiText& title = *Named("Banner/Title/Label").Get<UiText>();
    arena.Step();
    EXPECT_EQ(title.text, longTitle);
    // The long title is shrunk from 110 until it fits its box.
    EXPECT_LT(title.style.size, 110);
    EXPECT_LE(title.Layout().Size().x, title.Rect().Size().x + 0.01f);

    arena.Play(BannerSeconds);
    // An empty second line leaves no text behind, not even the one from the banner before.
    EXPECT_THAT(TextsOf("Banners"), ElementsAre("Court"));
    EXPECT_EQ(title.style.size, 110);
    EXPECT_EQ(title.Layout().Glyphs().size(), 5);
    EXPECT_EQ(title.color, UiTheme::Cream);
    arena.Play(BannerSeconds);
    EXPECT_THAT(TextsOf("Banners"), IsEmpty());
}

TEST(HudVeil, FadesOnlyWhatABannerCrossesAndBringsItBack) {
    UiArena arena;
    arena.Play(1);
    // One second in, the first zone's banner covers the chips but does not reach the bag.
    EXPECT_EQ(AlphaOf("SpicesChip"), 0);
    EXPECT_EQ(AlphaOf("BagButton"), 1);

    arena.Session().AssistantReturned.Raise(ZoneId::Potager, 10, 1234);
    // 4.35 seconds in all, so the assistant's banner has been showing for about one. This one does
    // reach the bag button, which is dimmed and not hidden.
    arena.Play(BannerSeconds);
    EXPECT_EQ(AlphaOf("BagButton"), HudVeil::CrossedButtonAlpha);
    EXPECT_EQ(AlphaOf("PassButton"), 1);

    arena.Play(BannerSeconds);
    for (const char* part : {"SpicesChip", "DiamondsChip", "BagButton"}) EXPECT_EQ(AlphaOf(part), 1) << part;
}

TEST(HudVeil, ABannerWaitsOutAnItemsCardAndTheDeathScreen) {
    UiArena arena;
    arena.Session().Equipment().Grant("rouleau", 1);
    // Given the margin in the constant, this is 0.1 s before the card leaves.
    arena.Play(BigRevealSeconds - 0.2);
    EXPECT_EQ(AlphaOf("Banners"), 0);
    EXPECT_EQ(AlphaOf("SpicesChip"), 1);

    arena.Chef().ReceiveHit(1e6f);
    arena.Play(2.5);
    for (const char* part : {"Banners", "FloatingTexts", "SpawnerTimers"})
        EXPECT_EQ(AlphaOf(part), 0) << part;
    for (const char* part : {"HitFlash", "SpicesChip"}) EXPECT_EQ(AlphaOf(part), 1) << part;

    // More than 4 seconds have been played by now, longer than a banner lasts. The zone's banner
    // can still be seen because its time did not run while it was hidden.
    arena.Play(1.5);
    EXPECT_EQ(AlphaOf("FloatingTexts"), 1);
    EXPECT_EQ(AlphaOf("Banners"), 1);
    EXPECT_EQ(AlphaOf("Banner"), 1);
    EXPECT_TRUE(ShowsText("Le Potager"));
}

TEST(Hud, AnnouncesTheStartingZoneAndEachOneEntered) {
    PlainWorld world({.arguments = {"-world-unlock", "-world-start", "Sable"}});
    AddInterface();
    world.Step();
    EXPECT_TRUE(ShowsText("Le Désert de Sable"));

    world.GoTo(ZoneId::Ville);
    // The first zone's banner may still be playing, so the new one is awaited rather than expected
    // at once.
    EXPECT_TRUE(world.PlayUntil([] { return ShowsText("La Ville"); }));
}

TEST(ItemReveal, NewItemsTakeTurnsAndRaiseTheBagAlertAsTheyLand) {
    UiArena arena;
    Equipment& equipment = arena.Session().Equipment();
    equipment.Grant("rouleau", 1);
    equipment.Grant("fouet", 2);
    arena.Play(1);
    EXPECT_THAT(TextsOf("ItemReveal"), ElementsAre("Nouvel objet !", "rouleau", "1 copie"));
    // The alert waits until the first item has landed in the bag.
    EXPECT_FALSE(IsShown("BagButton/Badge"));

    arena.Play(BigRevealSeconds);
    EXPECT_THAT(TextsOf("ItemReveal"), ElementsAre("Nouvel objet !", "fouet", "+2 copies"));
    EXPECT_TRUE(IsShown("BagButton/Badge"));

    arena.Play(BigRevealSeconds);
    EXPECT_EQ(Named("ItemReveal").ChildCount(), 0u);
    // The button is caught in the middle of its wobble, which goes on while something new is
    // unseen.
    EXPECT_NE(Named("BagButton").LocalRotation(), Quat());
    for (const auto& [id, copies] : equipment.OwnedLevels()) equipment.MarkSeen(id);
    arena.Step();
    EXPECT_FALSE(IsShown("BagButton/Badge"));
    // Stopping must also put the button straight, or it would stay at whatever angle it had
    // reached.
    EXPECT_EQ(Named("BagButton").LocalRotation(), Quat());
    EXPECT_EQ(Named("BagButton").LocalScale(), Vec3(1));
}

TEST(ItemReveal, CopiesFlyApartAndAnEvolutionGetsTheCardEvenWithoutACamera) {
    UiArena arena;
    // With no camera there is no place above the chef to fly from, so the label starts at the
    // middle of the canvas, (540, 960).
    Camera::Main()->SetEnabled(false);
    Equipment& equipment = arena.Session().Equipment();
    // The chef owns this knife from the start, so a grant counts as a copy and gets a small label
    // instead of the card.
    equipment.Grant("couteau_cuisine", 1);
    equipment.Grant("couteau_cuisine", 2);
    EXPECT_THAT(TextsOf("ItemReveal"), ElementsAre("couteau_cuisine +1"));
    EXPECT_EQ(Named("Duplicate").Get<UiRect>()->anchoredPosition, Vec2(540, 960));
    // The second label follows a little after the first, so that the two do not cover each other.
    arena.Play(0.2);
    EXPECT_THAT(TextsOf("ItemReveal"), ElementsAre("couteau_cuisine +1", "couteau_cuisine +2"));
    arena.Play(ItemReveal::Flight);

    // Four copies are owned by now: 1 from the start, then 1 and 2. This grant reaches the first
    // evolution exactly.
    equipment.Grant("couteau_cuisine", EvolutionRules::CopiesFor(Rarity::Common, 1) - 4);
    EXPECT_THAT(TextsOf("ItemReveal"), ElementsAre("ÉVOLUTION !", "couteau_cuisine", "Évolution 1"));
}

TEST(WeaponBar, CentresWhatIsWornAndShowsARepeatedWeaponOnce) {
    UiArena arena({.save = SaveData{.Upgrades = {{{"bras3", 1}}}}});
    const WeaponBar& bar = arena.Part<WeaponBar>();
    ASSERT_EQ(arena.Session().Equipment().ExtraArms(), 1);
    // Both arms hold the same knife, which gets a single tile.
    EXPECT_EQ(bar.TileCount(), 1);

    arena.Session().Equipment().Grant("toque", 1);
    arena.Session().Equipment().Grant("veste_chef", 2);
    arena.Session().Equipment().Grant("couteau_cuisine", 2);
    // The weapon stays first though it was granted last, and reads 3 for its 1 + 2 copies. Three
    // tiles 140 apart sit at -140, 0 and 140.
    EXPECT_THAT(TextsOf("WeaponBar"), ElementsAre("3", "1", "2"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bar.Tiles()[i]->Rect().anchoredPosition, Vec2(140 * (i - 1), 0));
}

TEST(WeaponBar, OpensTheBagAsTheBagButtonDoes) {
    for (const char* control : {"WeaponBar/Slot0", "BagButton"}) {
        // A new arena for each control, or the bag opened by the first would hide a failure of the
        // second.
        UiArena arena;
        arena.Tap(control);
        EXPECT_TRUE(IsShown("InventoryScreen")) << control;
    }
}

TEST(ItemTile, ShowsMarksOnlyForAnItemThatHasBeenFound) {
    UiArena arena;
    ItemTile& tile = ItemTile::Create(arena.Root(), "Tile", {0.5f, 0.5f}, {0, 0}, 150, [] {});
    const int evolved = static_cast<int>(EvolutionRules::CumulativeCopies(Rarity::Common, 2));
    const struct {
        std::string_view id;
        int level;
        bool damageIcon;
        std::vector<std::string> texts;
    } cases[] = {{"rouleau", 3, true, {"3", "PORTÉ", "!"}},
                 {"rouleau", 0, false, {}},
                 {"toque", evolved, false, {"E2", "PORTÉ", "!"}},
                 {"", 0, false, {}}};
    for (const auto& [id, level, damageIcon, texts] : cases) {
        // Worn and new are both passed as true each time, so at level 0 the tile itself must leave
        // the marks out.
        tile.Show(arena.Session().FindItem(id), level, true, true);
        EXPECT_EQ(TextsOf("Tile"), texts) << id;
        EXPECT_EQ(tile.DamageIcon().IsEnabled(), damageIcon) << id;
    }
}

/// A spawner whose only monster has been eaten.
Spawner& EmptiedSpawner(UiArena& arena, Vec3 position) {
    Spawner& spawner = arena.AddSpawner(Harmless, position);
    arena.Step(3);
    spawner.Object().GetInChildren<EnemyBrain>()->Health().TakeDamage(1e6f);
    arena.Play(1);
    return spawner;
}

TEST(SpawnerTimers, TagsAnEmptySpawnerOnlyWhileItIsWhollyInView) {
    UiArena arena({.chefAttacks = false});
    Spawner& spawner = EmptiedSpawner(arena, {2, 0, 2});
    // Accepts 3:50 to 3:59, as emptying the spawner has already used up some of the wait.
    EXPECT_THAT(TextsOf("SpawnerTimers"), ElementsAre("Revient dans", testing::StartsWith("3:5")));

    const Camera& camera = *Camera::Main();
    // A point behind the camera can project to a place inside the screen, so being on screen is
    // not enough.
    const Vec3 behindCamera = camera.Position() - camera.Object().Forward() * 20.0f;
    for (const Vec3 position : {Vec3{30, 0, 0}, Vec3{0, 0, 40}, behindCamera}) {
        spawner.Object().SetPosition(position);
        arena.Step();
        EXPECT_THAT(TextsOf("SpawnerTimers"), IsEmpty()) << position.z;
    }
}

TEST(SpawnerTimers, FollowsASpawnerThatTakesAnothersPlaceWithinAFrame) {
    UiArena arena({.chefAttacks = false});
    Spawner& joining = EmptiedSpawner(arena, {2, 0, 2});
    joining.Object().SetName("Joining");
    joining.SetEnabled(false);
    Spawner& leaving = EmptiedSpawner(arena, {-2, 0, 2});

    // Both change between two frames, so the number of spawners stays at one. Comparing counts
    // would miss the swap and leave the old name on the tag.
    leaving.SetEnabled(false);
    joining.SetEnabled(true);
    arena.Step(2);
    EXPECT_TRUE(IsShown("Timer_Joining"));
    EXPECT_EQ(Named("SpawnerTimers").ChildCount(), 1u);
}

TEST(SpawnerTimers, AnExhaustedSpawnerTellsTheTimeOfTheReset) {
    UiArena arena({.chefAttacks = false});
    const Spawner& spawner = EmptiedSpawner(arena, {2, 0, 2});
    // Uses up the day's charges; the call itself does the work and returns false once none is
    // left.
    while (arena.Session().Charges().TryConsume(spawner.ChargeKey(), spawner.DailyChargeCount(),
                                                Time::UtcNow())) {
    }
    arena.Step();
    EXPECT_TRUE(ShowsText("Épuisé · revient à 00:00"));
}

}  // namespace
}  // namespace pelmora
