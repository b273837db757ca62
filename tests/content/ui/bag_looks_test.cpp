/*
 * Opens the bag and upgrade screens of a running game and checks, after each opening or selection,
 * that the texts found there fit their boxes. Both tests share one walk, in which the order of
 * taps matters, as each starts from the screen that the steps before it left. The name passed in
 * keeps the photographs of the two games apart.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/economy/upgrade_tree.h"
#include "engine/canvas/ui_text.h"
#include "game/ui/screens/bag/inventory_screen.h"
#include "game/ui/screens/upgrades/skill_tree_screen.h"
#include "tests/content/support/dressed_arena.h"

namespace pelmora {
namespace {

constexpr double PopSeconds = 0.35;

/// A line's box holds more than its letters do, so one line may stand a little taller than its rectangle.
void ExpectTextsToFit(std::string_view path) {
    for (const Handle<UiText>& label : TestUi::Named(path).GetAllInChildren<UiText>()) {
        // Laid out on a copy with truncation off, so that a text which the label would cut short
        // counts as too long instead of passing.
        TextStyle whole = label->style;
        whole.truncates = false;
        const Vec2 box = label->Rect().Size();
        TextLayout layout;
        layout.Update(label->text, whole, box);
        EXPECT_LE(layout.Size().x, box.x + 1) << label->text;
        if (layout.LineCount() > 1) {
            EXPECT_LE(layout.Size().y, box.y + 1) << label->text;
        }
    }
}

void LookThroughTheBag(UiArena& game, const std::string& name) {
    const auto open = [&](std::string_view button, std::string_view screen) {
        game.Tap(button);
        // Time runs on after the tap, so the screen is measured and photographed 0.35 s later, not
        // as it first appears.
        game.Play(PopSeconds);
        ExpectTextsToFit(screen);
        game.Photograph(fmt::format("{}-{}", screen, name));
    };

    open("BagButton", "InventoryScreen");
    // Selected directly, without a tap on each cell.
    for (const ItemAsset& item : game.Session().AllItems()) {
        EXPECT_TRUE(item.icon) << item.id;
        game.Part<InventoryScreen>().Select(item.id);
        ExpectTextsToFit("ItemSheet");
    }
    open("Grid/fouet", "ItemSheet");
    open("InventoryScreen/Stats", "StatsScreen");
    game.Tap("StatsScreen/Close");
    game.Play(PopSeconds);

    open("TabEpices", "SkillTree");
    for (const UpgradeNode& node : UpgradeTree::Nodes()) {
        game.Part<SkillTreeScreen>().Select(node.Id);
        ExpectTextsToFit("Fiche");
    }
    open("Noeudassistant_force", "Fiche");
}

TEST(BagLooks, EveryItemHasItsIconAndEveryTextFitsInANewGame) {
    UiArena game(DressedArena({}, {1080, 1920}));
    LookThroughTheBag(game, "new");
}

TEST(BagLooks, EveryTextFitsInALateGameOnATallScreen) {
    UiArena game(DressedArena(VeteranSave(), {1080, 2400}));
    LookThroughTheBag(game, "late");
}

}  // namespace
}  // namespace pelmora
