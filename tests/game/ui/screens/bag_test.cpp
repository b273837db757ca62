/*
 * Plays the bag through its own buttons: items are picked, compared, worn and tried on, the
 * statistics are opened over it, and upgrades are bought in its spice tab. Each test describes its
 * starting point as a SaveData and hands it to OpenBag, which opens the bag and lets time pass
 * after each of its taps. Results are read from the labels, from the saved gear and from the
 * preview's outfit. ItemTexts is checked directly at the end, with no arena.
 */
#include <gmock/gmock.h>

#include "engine/canvas/ui_text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/play/outfit/chef_outfit.h"
#include "game/ui/screens/bag/chef_preview.h"
#include "game/ui/screens/bag/inventory_screen.h"
#include "game/ui/screens/bag/item_sheet.h"
#include "game/ui/screens/bag/item_texts.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

using namespace TestUi;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

// Played after each tap of OpenBag, so that a lookup right after it does not meet a sheet halfway
// in or out.
constexpr double PopSeconds = 0.4;

// Four weapons, a hat and an apron, with the number of copies owned of each. Only the knife is
// worn, which leaves the head and body slots empty for the tests to fill.
SaveData WithSomeGear() {
    SaveData save;
    save.Items = {{"couteau_cuisine", 3}, {"fouet", 1}, {"rouleau", 2},
                  {"hachoir", 1},         {"toque", 1}, {"tablier", 4}};
    save.Equipped = {{"Weapon", "couteau_cuisine"}};
    return save;
}

// Adds what the other three hands ask for: a defeated boss for the second one, and the bras3 and
// bras4 upgrades for the arms.
SaveData WithFourHands() {
    SaveData save = WithSomeGear();
    save.BossesDefeated = {{"Potager"}};
    save.Upgrades = {{"degats", 1}, {"bras3", 1}, {"bras4", 1}};
    return save;
}

/// The bag, opened from the HUD, in an interface that has no theme.
class OpenBag : public UiArena {
public:
    explicit OpenBag(SaveData save) : UiArena({.save = std::move(save), .theme = nullptr}) {
        Tap("BagButton");
    }

    InventoryScreen& Bag() const { return Part<InventoryScreen>(); }
    ItemSheet& Sheet() const { return Part<ItemSheet>(); }

    /// Also waits for whatever pops in or out.
    void Tap(std::string_view path) {
        // The qualified name matters: a plain Tap would call this method again without end.
        UiArena::Tap(path);
        Play(PopSeconds);
    }

    /// Finds the item under the tab of its slot, with no sheet in the way.
    void Pick(std::string_view slotTile, const std::string& id) {
        if (Sheet().IsOpen()) Tap("SheetClose");
        Tap(std::string("Doll/").append(slotTile));
        Tap("Grid/" + id);
    }

    std::map<std::string, std::string> SavedGear() const {
        // Saved() reads what has been stored, so the session is saved first. The map is sorted by
        // slot name, which is why the expected pairs run Arm3, Arm4, Body, Head, OffHand, Weapon.
        Session().Save();
        return Saved().Equipped;
    }
};

std::string TextOf(std::string_view path) {
    // Takes the first text below the node and dereferences it unchecked, so the path must lead to
    // something that holds a label.
    return Named(path).GetInChildren<UiText>()->text;
}

Vec2 PlaceOf(const std::string& id) {
    return Named("Grid/" + id).Get<UiRect>()->anchoredPosition;
}

TEST(Bag, ComparesAnItemAndEquipsItInEachSlot) {
    OpenBag game(WithSomeGear());
    game.Pick("ARME", "fouet");
    EXPECT_THAT(game.Sheet().DetailText(),
                StartsWith("<size=30>Comparé à : couteau_cuisine</size>\nDégâts  <b>+"));
    // The minus is the typographic sign and not a hyphen; a hyphen here would never match.
    EXPECT_THAT(game.Sheet().DetailText(), HasSubstr("<color=#FF6B57>(−"));
    EXPECT_EQ(TextOf("ItemSheet/Equip"), "ÉQUIPER");
    game.Tap("ItemSheet/Equip");
    EXPECT_EQ(TextOf("ItemSheet/Equip"), "PORTÉ");
    // The sheet stays open after equipping. The item is now the worn one, so there is nothing left
    // to compare it with.
    EXPECT_THAT(game.Sheet().DetailText(), Not(HasSubstr("Comparé")));
    EXPECT_TRUE(IsShown("Grid/fouet/Worn"));
    EXPECT_FALSE(IsShown("Grid/couteau_cuisine/Worn"));

    game.Pick("TÊTE", "toque");
    // The head is bare, so the whole +10 counts as the difference. The "Comparé à" line is missing
    // because no worn item could be named.
    EXPECT_THAT(
        game.Sheet().DetailText(),
        StartsWith(
            "PV  <b>+10</b>   <color=#6FDC5A>(+10)</color>\nProchaine copie : +10 PV\n<color=#FFD966>"));
    game.Tap("ItemSheet/Equip");
    game.Pick("CORPS", "tablier");
    game.Tap("ItemSheet/Equip");

    EXPECT_THAT(TextOf("Doll/Stats"), HasSubstr("PV 150"));
    EXPECT_THAT(game.SavedGear(),
                ElementsAre(Pair("Body", "tablier"), Pair("Head", "toque"), Pair("Weapon", "fouet")));
}

TEST(Bag, FillsSwapsAndEmptiesTheOtherHands) {
    OpenBag game(WithFourHands());
    game.Pick("ARME", "couteau_cuisine");
    EXPECT_THAT(Texts(Named("ItemSheet")), IsSupersetOf({"PORTÉ", "ARME 2", "BRAS 3", "BRAS 4"}));
    // The knife is the one weapon worn, and moving it to the second hand would leave the main hand
    // empty. The tap must change nothing.
    game.Tap("EquipOffHand");
    EXPECT_THAT(game.SavedGear(), ElementsAre(Pair("Weapon", "couteau_cuisine")))
        << "the main hand stays armed";

    // One weapon for each remaining hand. After each tap the hand's button offers to take the
    // weapon off again, while the main button offers the main hand.
    for (const auto& [id, button] :
         {std::pair{"fouet", "EquipOffHand"}, {"rouleau", "EquipArm3"}, {"hachoir", "EquipArm4"}}) {
        game.Pick("ARME", id);
        game.Tap(button);
        EXPECT_EQ(TextOf(button), "RETIRER");
        EXPECT_EQ(TextOf("ItemSheet/Equip"), "ARME 1");
        EXPECT_TRUE(IsShown(std::string("Grid/") + id + "/Worn"));
    }
    EXPECT_THAT(game.SavedGear(), ElementsAre(Pair("Arm3", "rouleau"), Pair("Arm4", "hachoir"),
                                              Pair("OffHand", "fouet"), Pair("Weapon", "couteau_cuisine")));

    // The sheet still shows the hachoir, the last item of the loop, so this second tap on its arm
    // takes it off.
    game.Tap("EquipArm4");
    game.Pick("ARME", "couteau_cuisine");
    // The knife sits in the main hand and the fouet in the second. Asking for the knife in the
    // second swaps the two, so neither hand goes empty.
    game.Tap("EquipOffHand");
    EXPECT_THAT(game.SavedGear(), ElementsAre(Pair("Arm3", "rouleau"), Pair("OffHand", "couteau_cuisine"),
                                              Pair("Weapon", "fouet")));
    // With fouet, couteau_cuisine and rouleau worn, the hachoir is the one owned weapon left for
    // the arm, and there is a single copy of it.
    EXPECT_EQ(TextOf("Doll/BRAS 4/Level"), "1") << "a free arm shows the weapon that it picks";

    game.Tap("EquipOffHand");
    EXPECT_THAT(game.SavedGear(), ElementsAre(Pair("Arm3", "rouleau"), Pair("Weapon", "fouet")));
}

TEST(Bag, KeepsWhatIsNotFoundOrNotUnlockedOutOfReach) {
    OpenBag game({});
    // A new game already counts one item as found: the couteau_cuisine, which the chef wears from
    // the start.
    EXPECT_TRUE(ShowsText("1 / 36 objets trouvés"));
    EXPECT_TRUE(ShowsText("APRÈS LE BOSS 1"));
    EXPECT_FALSE(ShowsText("BRAS 3"));

    game.Pick("ARME", "fouet");
    EXPECT_THAT(Texts(Named("ItemSheet")),
                ElementsAre("???", "COMMUN", "Lâché par : ", "Spécialité : ", "PAS ENCORE TROUVÉ"));
    EXPECT_FALSE(game.Sheet().CopyBarVisible());
    // Selecting an item that was not found does not put it on the preview, which would give its
    // look away.
    EXPECT_EQ(game.Bag().Preview()->Outfit()->Shown(EquipmentSlot::Weapon), "couteau_cuisine");
    // The button is there but does nothing, as the saved gear shows.
    game.Tap("ItemSheet/Equip");
    EXPECT_THAT(game.SavedGear(), ElementsAre(Pair("Weapon", "couteau_cuisine")));
}

TEST(Bag, ShowsANewItemAtOnceAndUntilItIsLookedAt) {
    OpenBag game({});
    // Granted while the bag is open: the count and the mark must change without opening it again.
    game.Session().Equipment().Grant("fouet", 2);
    EXPECT_TRUE(ShowsText("2 / 36 objets trouvés"));
    EXPECT_TRUE(IsShown("Grid/fouet/New"));

    game.Pick("ARME", "fouet");
    EXPECT_FALSE(IsShown("Grid/fouet/New"));
    // The right anchor of the fill is the share of the bar that is filled. Two copies put it
    // strictly between empty and full.
    const float filled = Named("CopyBar/Fill").Get<UiRect>()->anchorMax.x;
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, 1);
}

TEST(Bag, LaysTheGridOutInSectionsOrByFilter) {
    OpenBag game({});
    EXPECT_EQ(game.Bag().VisibleSeparators(), 3);
    // A section title takes 76 and the first tile sits 92.5 below it: 76 + 92.5 = 168.5. The y
    // axis points up, so places further down are negative.
    EXPECT_EQ(PlaceOf("couteau_cuisine"), Vec2(92.5f, -168.5f));
    // 18 weapons take five rows, and 9 hats and 9 armours three each.
    EXPECT_EQ(PlaceOf("toque"), Vec2(92.5f, -(2 * 76 + 5 * 210 + 92.5f)));
    // Three titles and 5 + 3 + 3 = 11 rows of 210 make 2538. The row counts follow from four tiles
    // in a row.
    EXPECT_EQ(game.Bag().GridContent().Size().y, 3 * 76 + 11 * 210);

    game.Tap("TabTête");
    EXPECT_EQ(game.Bag().VisibleSeparators(), 0);
    // A filtered tab has no titles, so its first tile moves up by the 76 that one takes.
    EXPECT_EQ(PlaceOf("toque"), Vec2(92.5f, -92.5f));
    EXPECT_FALSE(IsShown("Grid/couteau_cuisine"));
}

TEST(Bag, ScrollsByADragThatStartsOnATileAndReopensAfresh) {
    OpenBag game(WithSomeGear());
    game.Tap("TabArmes");
    // The drag starts on a tile, which would open the sheet if the release still counted as a tap.
    // The list may lag a little behind the 150 pixels, hence the bound of 100.
    Drag(game, Named("Grid/fouet"), {0, 150});
    EXPECT_GT(game.Bag().GridContent().anchoredPosition.y, 100);
    EXPECT_FALSE(game.Sheet().IsOpen());

    // Leaves a chosen tab, a scrolled list and a selected item behind, so that each of the three
    // has something to forget on reopening.
    game.Bag().Select("fouet");
    game.Tap("InventoryScreen/Close");
    game.Tap("BagButton");
    EXPECT_EQ(game.Bag().GridContent().anchoredPosition.y, 0);
    EXPECT_EQ(game.Bag().VisibleSeparators(), 3);
    EXPECT_FALSE(game.Sheet().IsOpen());
}

TEST(Bag, TheChefTurnsAndTriesOnUntilTheSheetCloses) {
    OpenBag game(WithSomeGear());
    // Handles rather than references, because the bag is destroyed below and the outfit is then
    // asked whether it still exists.
    const Handle<ChefPreview> preview = game.Bag().Preview();
    const Handle<ChefOutfit> outfit = preview->Outfit();
    const Quat before = outfit->Rotation();
    game.Play(2);
    // About 25 degrees a second. The open bag holds the time scale at 0, so the turning runs on
    // unscaled time.
    EXPECT_NEAR(AngleBetween(before, outfit->Rotation()), 50, 1);

    game.Pick("TÊTE", "toque");
    game.Tap("ItemSheet/Compare");
    EXPECT_EQ(outfit->Shown(EquipmentSlot::Head), "toque");
    // Trying on dresses the preview alone; the chef in the world stays bareheaded.
    EXPECT_EQ(game.Chef().Object().GetInChildren<ChefOutfit>()->Shown(EquipmentSlot::Head), std::nullopt);
    game.Tap("PreviewArea");
    EXPECT_FALSE(game.Sheet().IsOpen());
    EXPECT_EQ(outfit->Shown(EquipmentSlot::Head), std::nullopt);

    game.Pick("TÊTE", "toque");
    // Closes the whole bag with the sheet still open. This way out must take the tried item off
    // too, just as closing the sheet does.
    game.Tap("InventoryScreen/Close");
    EXPECT_EQ(outfit->Shown(EquipmentSlot::Head), std::nullopt);
    EXPECT_FALSE(preview->IsVisible());

    game.Bag().Object().Destroy();
    game.Step();
    EXPECT_FALSE(outfit);
    // The preview brings a camera of its own. Inactive ones are counted as well, so a camera that
    // was merely switched off would show up here.
    EXPECT_EQ(Scenes::FindAll<Camera>(Inactive::Include).size(), 1u);
}

TEST(Bag, OpensTheStatisticsOverItself) {
    SaveData save;
    save.Gains[static_cast<int>(StatType::Damage)] = 28;
    save.Upgrades = {{"bras3", 1}};
    OpenBag game(save);
    game.Tap("InventoryScreen/Stats");
    EXPECT_THAT(Texts(Named("StatsScreen/DPS")), ElementsAre("DPS", "80"));
    EXPECT_THAT(Texts(Named("StatsScreen/Regen")), ElementsAre("Régénération", testing::EndsWith("/s")));
    // The gains arrive while the screen is open, and it must follow: 100 health plus 25 reads 125.
    game.Session().Stats().AddGains(StatBlock::Of({{StatType::Health, 25}}));
    EXPECT_THAT(Texts(Named("StatsScreen/Health")), ElementsAre("PV", "125"));

    game.Tap("StatsScreen/Close");
    EXPECT_FALSE(IsShown("StatsScreen"));
    EXPECT_TRUE(game.Bag().IsOpen());
    // The bag below is still open and keeps its own hold on the pause.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST(Bag, BuysAnUpgradeOnlyWhenItIsOpenAndAffordable) {
    SaveData save;
    // Enough for the first level at 20, with 1 left over, so that the second level can be refused
    // for its price.
    save.Spices = 21;
    OpenBag game(save);
    game.Tap("TabEpices");
    EXPECT_FALSE(IsShown("Acheter"));

    game.Tap("Noeudvitesse_attaque");
    EXPECT_EQ(TextOf("Etat"), "Ouvre-la d'abord : « Lame affûtée »");
    EXPECT_EQ(TextOf("Acheter"), "FERMÉE");
    // A tap on a closed upgrade must buy nothing. The check of the saved upgrades at the end would
    // show it.
    game.Tap("Acheter");

    game.Tap("Noeuddegats");
    EXPECT_EQ(TextOf("Acheter"), "ACHETER  ·  20 épices");
    game.Tap("Acheter");
    // The first tap has bought level 1 and the button now asks for 35. With 1 spice left, 34 are
    // missing and nothing is taken.
    game.Tap("Acheter");
    EXPECT_THAT(Texts(Named("Fiche")),
                ElementsAre("Lame affûtée   1/10", "Dégâts : +6 %\nAu prochain niveau : +12 %",
                            "Il te manque 34 épices", "ACHETER  ·  35 épices"));
    EXPECT_EQ(TextOf("SkillTree/Balance"), "1 épice");
    EXPECT_EQ(game.Saved().Spices, 1);
    EXPECT_THAT(*game.Saved().Upgrades, ElementsAre(Pair("degats", 1)));

    // A tap on the sheet itself keeps the selection, while a tap on the starting node drops it.
    game.Tap("Fiche/Nom");
    EXPECT_TRUE(IsShown("Selection"));
    game.Tap("Depart");
    EXPECT_FALSE(IsShown("Selection"));
    EXPECT_EQ(TextOf("Nom"), "Touche une amélioration");
}

TEST(Bag, TheUpgradeTreesCloseButtonClearsANotch) {
    OpenBag game({});
    // Cuts 130 pixels off the top of the screen, as y grows upwards. The close button's upper edge
    // must end up below that line.
    Screen::SetSafeArea({{0, 0}, Screen::Size() - Int2(0, 130)});
    game.Tap("TabEpices");
    game.Play(PopSeconds);
    EXPECT_LT(Named("SkillTree/Close").Get<UiRect>()->ScreenBounds().max.y, Screen::SafeArea().max.y);
}

TEST(Bag, DescribesTheAssistantAndWhatIsAcquired) {
    SaveData save;
    save.Upgrades = {{"degats", 1}, {"assistant", 1}, {"assistant_force", 2}};
    OpenBag game(save);
    game.Tap("TabEpices");
    game.Tap("Noeudassistant_force");
    // The two levels owned give 20 % and the next one 25 %.
    EXPECT_EQ(TextOf("Effet"), "Dégâts de l'assistant : 20 % des dégâts du chef\nAu prochain niveau : 25 %");
    // This one is complete at its first level, so the tile, the name and the button all say that
    // nothing is left to buy.
    game.Tap("Noeudassistant");
    EXPECT_THAT(TextOf("Nom"), testing::EndsWith("   (acquis)"));
    EXPECT_EQ(TextOf("Noeudassistant"), "OK");
    EXPECT_EQ(TextOf("Acheter"), "AU MAXIMUM");
}

TEST(ItemTexts, ShowAStatThatOnlyTheWornItemGivesAndTheLastEvolution) {
    // The second block is the difference to the worn item. The item itself has no armour, so it
    // shows +0 beside the 3 that would be lost.
    EXPECT_EQ(ItemTexts::Compare({}, StatBlock::Of({{StatType::Armor, -3}})),
              "Armure  <b>+0</b>   <color=#FF6B57>(−3)</color>");

    const ItemDefinition knife("couteau_chef", "Couteau", EquipmentSlot::Weapon, {}, Rarity::Legendary,
                               Ability::None, true);
    // Far more copies than the last evolution needs: the number stops at 15 instead of growing
    // with them.
    EXPECT_EQ(ItemTexts::RarityLine(knife, 99999), "LÉGENDAIRE  ·  ÉVOLUTION 15  ·  PERÇANT");
    EXPECT_EQ(ItemTexts::CopiesLine(knife, 99999), "99999 copies · évolution maximale");
    EXPECT_THAT(ItemTexts::CopiesLine(knife, 1), testing::StartsWith("1 copie · "));
    EXPECT_THAT(ItemTexts::CopiesLine(knife, 2), testing::StartsWith("2 copies · "));
}

}  // namespace
}  // namespace pelmora
