/*
 * Buys, claims and equips through the shop and the season pass, then compares the messages on
 * screen with the wallet and the save. Store opens one of the two menus from its HUD button with a
 * given save. Purchases take two taps, one to ask and one to confirm, and much here is about that
 * gap: what ends it, and that nothing is charged inside it. The pass is also checked for scrolling
 * and for the time left in the season.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/season/season_rules.h"
#include "engine/runtime/time.h"
#include "game/play/health.h"
#include "game/ui/screens/store/pass_screen.h"
#include "game/ui/screens/store/shop_screen.h"
#include "game/world/fixtures/hidden_chest.h"
#include "tests/game/support/plain_world.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using TestUi::IsShown;
using TestUi::Named;
using TestUi::ShowsText;

/// A game with a menu opened from its button on the HUD.
class Store : public UiArena {
public:
    // The menu is fully open once the constructor returns. The chef does not attack, so kills of
    // his cannot change the balances.
    Store(std::string_view button, SaveData save) : UiArena({.save = std::move(save), .chefAttacks = false}) {
        TapAndWait(button);
    }

    void TapAndWait(std::string_view path) {
        Tap(path);
        Play(MenuScreen::PopInSeconds + 0.05);
    }

    void TapPrice(const std::string& product) { Tap("Row_" + product + "/Buy"); }

    void Buy(const std::string& product) {
        // The first tap turns the price into a question and the second one pays. No time is played
        // in between that could let the question lapse.
        TapPrice(product);
        TapPrice(product);
    }

    // Reads the first text below the node; at(0) throws if there is none, so a wrong path fails
    // loudly.
    static std::string TextOf(std::string_view path) { return TestUi::Texts(Named(path)).at(0); }
};

// Puts the save 10 points past the given tier, in the season of the test's starting time. The next
// tier is therefore not reached, and the bar has a known 10 points in it.
SaveData AtTier(int tier, std::int64_t diamonds) {
    return {.Diamonds = diamonds,
            .SeasonId = SeasonRules::SeasonId(TestStartUtc),
            .SeasonPoints = SeasonRules::PointsToReach(tier) + 10,
            .SeasonPointsRule = SeasonRules::PointsRule};
}

TEST(Shop, SellsDiamondsAndThenEachKindOfProductOnASecondTap) {
    Store shop("ShopButton", {});
    EXPECT_TRUE(ShowsText("MODE TEST"));
    EXPECT_EQ(shop.TextOf("Row_diamants_1300/Buy"), "9,99 €");
    shop.TapPrice("diamants_1300");
    EXPECT_EQ(shop.TextOf("Row_diamants_1300/Buy"), "Confirmer ?");
    // Asking alone must not credit anything yet.
    EXPECT_EQ(shop.Session().Wallet().Diamonds(), 0);
    shop.TapPrice("diamants_1300");
    EXPECT_EQ(shop.TextOf("Message"), "+1300 diamants");
    // Thousands are set apart by a no-break space, so an ordinary space would not match.
    EXPECT_EQ(shop.TextOf("Balance"), "Diamants : 1\u00A0300");

    shop.Tap("TabSTATS");
    EXPECT_TRUE(ShowsText("Gain permanent réel : +30 dégâts (selon ta zone)"));
    shop.Buy("stats_degats_30");
    EXPECT_EQ(shop.TextOf("Message"), "Acheté : Petit lot de dégâts");
    shop.Buy("lot_veste");
    shop.Tap("TabTEMPS");
    shop.Buy("booster_epices_1h");
    shop.Tap("TabSKINS");
    shop.Buy("skin_tablier_bleu");

    const SaveData saved = shop.Saved();
    // The prices in the order of the purchases: damage, jacket, booster and skin. Of 1300 diamonds
    // 600 are left.
    EXPECT_EQ(saved.Diamonds, 1300 - 50 - 250 - 100 - 300);
    EXPECT_EQ(StatBlock::FromArray(saved.Gains)[StatType::Damage], 30);
    EXPECT_EQ(saved.Items.at("veste_chef"), 5);
    // A booster is stored as the moment when it ends, not as a length, so the current time is
    // taken off to find the hour.
    EXPECT_NEAR(saved.ActiveBoosters->at("booster_epices") - Time::UtcNow(), SecondsPerHour, 1);
    EXPECT_THAT(saved.OwnedSkins, Optional(ElementsAre("skin_tablier_bleu")));
}

TEST(Shop, RefillsTheSpawnersOnceOneIsWaiting) {
    // Exactly the price of the refill, so the balance of 0 at the end shows that it was charged
    // once.
    Store shop("ShopButton", {.Diamonds = 150});
    // The open shop pauses the game. It is closed so that the spawner can bring out its monster.
    shop.TapAndWait("ShopScreen/Close");
    const Spawner& spawner = shop.AddSpawner({.moveSpeed = 0}, {20, 0, 0});
    shop.Step(3);
    // Kills the only monster, which leaves the spawner waiting. Without one waiting, the shop
    // refuses the refill.
    spawner.Object().GetInChildren<EnemyBrain>()->Health().TakeDamage(1e6f);
    shop.Play(1);

    shop.TapAndWait("ShopButton");
    shop.Tap("TabTEMPS");
    shop.Buy("recharge_generateurs");
    shop.TapAndWait("ShopScreen/Close");
    EXPECT_EQ(shop.Saved().Diamonds, 0);
    EXPECT_EQ(spawner.AliveCount(), 1);
}

TEST(Shop, FillsTheIslandsChestsAgain) {
    // A whole world instead of a Store, because the product needs an island with chests on it.
    PlainWorld world;
    AddInterface();
    world.Session().Wallet().Add(80);
    const Handle<HiddenChest> chest = world.AllOf<HiddenChest>(ZoneId::Potager).front();
    chest->Open();

    // The price is listed twice, to ask and then to confirm. The pause before each tap is short
    // enough for the question to be still open.
    for (const char* control :
         {"ShopButton", "TabTEMPS", "Row_reinit_coffres/Buy", "Row_reinit_coffres/Buy"}) {
        world.Play(MenuScreen::PopInSeconds);
        TestUi::Tap(world, Named(control));
    }
    // Both the chest in the scene and the session's record of it must be reset; with one alone,
    // the two would disagree.
    EXPECT_FALSE(chest->IsOpen() || world.Session().IsChestOpened(chest->Key()));
    EXPECT_EQ(world.Session().Wallet().Diamonds(), 0);
}

TEST(Shop, ExplainsARefusalAndChargesNothing) {
    // Too little for booster_epices_24h. The two other products cost 150 and 80, so those are
    // refused for having nothing to act on and not for their price.
    Store shop("ShopButton", {.Diamonds = 399});
    shop.Tap("TabTEMPS");
    const std::pair<std::string, std::string> cases[] = {
        {"booster_epices_24h", "Pas assez de diamants"},
        {"recharge_generateurs", "Rien à recharger sur cette île"},
        {"reinit_coffres", "Aucun coffre ouvert sur cette île"}};
    for (const auto& [product, refusal] : cases) {
        shop.Buy(product);
        EXPECT_EQ(shop.TextOf("Message"), refusal);
        EXPECT_FALSE(ShowsText("Confirmer"));
    }
    // Stores the session first, so that the balance compared is the one that would be loaded
    // again.
    shop.Session().Save();
    EXPECT_EQ(shop.Saved().Diamonds, 399);
}

TEST(Shop, AConfirmationEndsWithTimeAnotherProductAnotherTabOrClosing) {
    Store shop("ShopButton", {});
    // Four ways to drop a question, each run on one that is open. The 4.1 s here and the 3.8 s
    // further down enclose the time it lasts.
    const std::function<void()> interruptions[] = {
        [&] { shop.Play(4.1); },
        [&] { shop.TapPrice("diamants_330"); },
        [&] { shop.Tap("TabSTATS"), shop.Tap("TabDIAMANTS"); },
        [&] { shop.TapAndWait("ShopScreen/Close"), shop.TapAndWait("ShopButton"); },
    };
    shop.TapPrice("diamants_100");
    for (const auto& interrupt : interruptions) {
        interrupt();
        EXPECT_EQ(shop.TextOf("Row_diamants_100/Buy"), "0,99 €");
        // Counts as a first tap again, which is why the wallet stays at 0. It also leaves a
        // question open for the next interruption.
        shop.TapPrice("diamants_100");
        EXPECT_EQ(shop.Session().Wallet().Diamonds(), 0);
    }
    // The loop's last tap is still waiting for its answer. After 3.8 s it holds, and this second
    // tap pays.
    shop.Play(3.8);
    shop.TapPrice("diamants_100");
    EXPECT_EQ(shop.Saved().Diamonds, 100);
}

TEST(Shop, TheSkinsTabIsAlsoTheWardrobe) {
    Store shop("ShopButton", {.OwnedSkins = {{"skin_nuit"}}});
    shop.Tap("TabSKINS");
    EXPECT_EQ(shop.TextOf("Row_base/Equip"), "Équipé");
    // The season's skin has no row at all until it is owned.
    EXPECT_FALSE(IsShown("Row_saison_gourmet"));

    shop.Session().Entitlements().AddSkin(SkinCatalog::SeasonSkin);
    // Each case wears something other than the one before, so its button must first offer to
    // equip. An owned skin keeps its button under the name Buy, yet one tap is enough. The base
    // look is saved as no skin.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Row_skin_nuit/Buy", "skin_nuit"},
        {"Row_saison_gourmet/Equip", "saison_gourmet"},
        {"Row_base/Equip", {}}};
    for (const auto& [button, skin] : cases) {
        EXPECT_EQ(shop.TextOf(button), "Équiper");
        shop.TapAndWait(button);
        EXPECT_EQ(shop.TextOf(button), "Équipé");
        shop.Play(2);
        EXPECT_EQ(shop.Saved().EquippedSkin, skin);
    }
}

TEST(PassScreen, ClaimsFreeRewardsAndPaidOnesOnceThePassIsBought) {
    // 50 diamonds more than the pass costs, which is what must remain at the end.
    Store pass("PassButton", AtTier(1, 850));
    EXPECT_EQ(pass.TextOf("PassButton/Badge"), "1");
    EXPECT_EQ(pass.TextOf("BarBack"), "10 / 55 points");
    EXPECT_FLOAT_EQ(Named("BarFill").Get<UiRect>()->anchorMax.x, 10.0f / 55);
    EXPECT_THAT(TestUi::Texts(Named("Palier_1")),
                ElementsAre("1", "15 épices", "Réclamer", "35 épices", "Pass requis"));
    EXPECT_EQ(pass.TextOf("Palier_2/Payant/Claim"), "Verrouillé");

    // The first cell needs the pass and the second a tier not yet reached, so both taps must be
    // ignored. Only the free reward of tier 1 pays out, which makes 15 spices.
    for (const char* cell : {"Palier_1/Payant/Claim", "Palier_2/Gratuit/Claim", "Palier_1/Gratuit/Claim"})
        pass.Tap(cell);
    EXPECT_EQ(pass.Saved().Spices, 15);
    EXPECT_EQ(pass.TextOf("Palier_1/Gratuit/Claim"), "Réclamé");
    // The badge counts what can be claimed now, and without the pass nothing is left.
    EXPECT_FALSE(IsShown("PassButton/Badge"));

    pass.Tap("BuyPass");
    EXPECT_EQ(pass.TextOf("BuyPass"), "Confirmer : 800 diamants ?");
    EXPECT_FALSE(pass.Saved().PassPurchased);
    pass.Tap("BuyPass");
    EXPECT_EQ(pass.TextOf("Message"), "Pass Gourmet activé");
    pass.Tap("Palier_1/Payant/Claim");

    const SaveData saved = pass.Saved();
    EXPECT_TRUE(saved.PassPurchased);
    EXPECT_EQ(saved.Diamonds, 50);
    EXPECT_EQ(saved.Spices, 15 + 35);
    EXPECT_THAT(saved.ClaimedFree, Optional(ElementsAre(1)));
    EXPECT_THAT(saved.ClaimedPaid, Optional(ElementsAre(1)));
}

TEST(PassScreen, RefusesThePoorAndForgetsAFirstTap) {
    // One diamond short of the price.
    Store pass("PassButton", AtTier(1, 799));
    pass.Tap("BuyPass");
    // Long enough for the question to lapse, so the button must show its price again.
    pass.Play(4.1);
    EXPECT_EQ(pass.TextOf("BuyPass"), "Acheter le pass · 800 diamants");

    pass.Tap("BuyPass");
    // The refusal comes with the confirming tap and puts the button back to its price as well.
    pass.Tap("BuyPass");
    EXPECT_EQ(pass.TextOf("Message"), "Pas assez de diamants");
    EXPECT_EQ(pass.TextOf("BuyPass"), "Acheter le pass · 800 diamants");
    EXPECT_EQ(pass.Session().Wallet().Diamonds(), 799);
    EXPECT_FALSE(pass.Session().Pass().Purchased);
}

TEST(PassScreen, ADragFromAButtonScrollsAndClaimsNothing) {
    // With all tiers reached, the button under the drag could really be claimed, so the empty list
    // below means something.
    Store pass("PassButton", AtTier(SeasonRules::Tiers, 0));
    EXPECT_EQ(pass.TextOf("BarBack"), "Pass terminé");
    const float start = TestUi::CenterOf(Named("Palier_6")).y;
    TestUi::Drag(pass, Named("Palier_4/Gratuit/Claim"), {0, 400}, 40);
    // Gives the list time to come to rest before its place is measured.
    pass.Play(3);
    const float scrolled = TestUi::CenterOf(Named("Palier_6")).y;
    EXPECT_GT(scrolled, start + 350);
    EXPECT_THAT(pass.Session().Pass().ExportClaimedFree(), IsEmpty());

    pass.Tap("Palier_6/Gratuit/Claim");
    EXPECT_THAT(pass.Saved().ClaimedFree, Optional(ElementsAre(6)));
    // Claiming may refresh the list but must not move it, hence the exact comparison.
    EXPECT_EQ(TestUi::CenterOf(Named("Palier_6")).y, scrolled);
}

TEST(PassScreen, TheWheelReachesBothEndsOfTheTiersOnAnyScreen) {
    const auto bounds = [](std::string_view path) { return Named(path).Get<UiRect>()->ScreenBounds(); };
    // A large and a small upright screen and a wide one, since the length to scroll differs with
    // the shape.
    for (const Int2 screen : {Int2(1080, 1920), Int2(360, 640), Int2(1280, 720)}) {
        SCOPED_TRACE(screen.x);
        UiArena pass({.screen = screen, .chefAttacks = false});
        pass.Tap("PassButton");
        pass.Play(MenuScreen::PopInSeconds + 0.05);
        const Vec2 middle = TestUi::CenterOf(Named("Viewport"));
        for (const float notches : {-1.0f, 1.0f}) {
            // More turns than the list needs. The extra ones must not push it past its end.
            for (int turn = 0; turn < 150; ++turn) TestUi::TurnWheel(pass, middle, notches);
            const Rect list = bounds("Viewport/Content");
            // Turning down brings the bottom of the list to the bottom of the view, and turning up
            // joins the two tops.
            if (notches < 0)
                EXPECT_NEAR(list.min.y, bounds("Viewport").min.y, 0.5f);
            else
                EXPECT_NEAR(list.max.y, bounds("Viewport").max.y, 0.5f);
        }
    }
}

TEST(PassScreen, TellsTheTimeLeftInTheSeason) {
    Store pass("PassButton", {});
    // The season ends with the month. Days are rounded down: from the 29th at 1:00 there are 2
    // days and 23 hours left, shown as 2. On the last day hours are rounded up: 23 h 10 min reads
    // 24 h, and 5 minutes read 1 h.
    const std::pair<UnixSeconds, std::string> cases[] = {
        {Date{2026, 3, 29}.At(1), "Saison 2026-03 · 2 j restants"},
        {Date{2026, 3, 30}.At(1), "Saison 2026-03 · 1 j restant"},
        {Date{2026, 3, 31}.At(0, 50), "Saison 2026-03 · 24 h restantes"},
        {Date{2026, 12, 31}.At(23, 55), "Saison 2026-12 · 1 h restante"}};
    for (const auto& [now, line] : cases) {
        // The clock is moved while the screen is closed, so that opening it has to write the line
        // afresh.
        pass.TapAndWait("PassScreen/Close");
        pass.Time().SetUtc(now);
        pass.TapAndWait("PassButton");
        EXPECT_EQ(pass.TextOf("Season"), line);
    }
}

}  // namespace
}  // namespace pelmora
