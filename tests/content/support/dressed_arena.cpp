/*
 * Sets up interface tests with real game content: the save and screen go into the setup as given,
 * while the furnishing function is only stored there, to be run later on a scene.
 */
#include "tests/content/support/dressed_arena.h"

#include "content/chef/chef.h"
#include "content/items/items.h"
#include "content/theme/theme.h"
#include "core/items/piece_catalog.h"
#include "engine/scene/scene.h"

namespace pelmora {

namespace {

void Dress(Scene& scene) {
    // Only top-level objects are examined, and the one with the vitals must already have a "Pose"
    // child.
    for (const Handle<SceneObject>& object : scene.TopLevelObjects()) {
        if (auto* session = object->Find<GameSession>()) session->items = GameItems().items;
        if (object->Find<PlayerVitals>()) BuildChefModel(*object->FindChild("Pose"));
    }
}

}  // namespace

UiArenaSetup DressedArena(SaveData save, Int2 screen) {
    return {.save = std::move(save), .screen = screen, .theme = GameTheme, .furnish = Dress};
}

SaveData VeteranSave() {
    SaveData save;
    save.TitleSeen = true;
    save.Gains = {8.64e8, 2.37e7, 3, 2, 456e3, 9870};
    for (const std::string_view id : PieceCatalog::BaseIds()) save.Items.emplace(id, 1234);
    // The size is read before each insertion, so counts stay between 2 and 90 in steps of 11: with
    // 40 entries, 40 % 9 = 4 gives 2 + 44 = 46.
    for (const PieceVariant& variant : PieceCatalog::Variants())
        save.Items.emplace(variant.Id, 2 + save.Items.size() % 9 * 11);
    save.Equipped = {{"Weapon", "hachoir"},
                     {"OffHand", "fouet"},
                     {"Arm3", "rouleau"},
                     {"Head", "toque"},
                     {"Body", "veste_chef"}};
    save.BossesDefeated = {{"Potager"}};
    save.Spices = 123456;
    save.Upgrades = {{"degats", 10},   {"bras3", 1},           {"bras4", 1},
                     {"assistant", 1}, {"assistant_force", 2}, {"vie", 4}};
    return save;
}

}  // namespace pelmora
