/*
 * Builds the chef in a bare kitchen and checks how he looks in each item and how he falls and
 * rises, then checks the item records against the game's rules without any scene. The fixture
 * starts the engine and steps it twice before each of its tests, which then reach the chef through
 * the PlayerVitals instance. The last test breaks the text of items.json in several ways and
 * expects an error that says where.
 */
#include "content/chef/chef.h"

#include <gtest/gtest.h>

#include "content/effects/effect_materials.h"
#include "content/items/items.h"
#include "content/records/record.h"
#include "core/items/piece_catalog.h"
#include "engine/physics/collider.h"
#include "engine/platform/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/outfit/chef_outfit.h"
#include "game/play/session/game_session.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

Routine BuildKitchen(Scene& scene) {
    AddSession(scene.Create("GameSession"));
    AddEffects(scene.Create("Effects"));
    // A box 1 m thick centred at -0.5 has its top at height 0, the level on which the chef stands.
    scene.Create("Floor").Add<BoxCollider>(Vec3{8, 1, 8}, Vec3{0, -0.5f, 0});
    BuildChef(scene.Create("Start"));
    // Nothing here waits, but the co_return is what makes the function a coroutine.
    co_return;
}

class Chef : public testing::Test {
protected:
    Chef() {
        engine.Start({.scenes = {{"Zone1", BuildKitchen}}});
        engine.Step(2);
    }

    // Usable only after the engine has started, since the instance comes with the chef that the
    // scene builds.
    static SceneObject& Object() { return PlayerVitals::Instance()->Object(); }

    TestEngine engine;
};

TEST_F(Chef, EveryItemShowsOnHimWithinHisHeightAndTriangles) {
    ChefOutfit& outfit = *Object().GetInChildren<ChefOutfit>();
    for (const ItemAsset& item : GameItems().items) {
        // Takes off the previous item, so that the triangles and the height measured below belong
        // to this item alone on the chef.
        outfit.ClearPreview();
        outfit.Preview(item.slot, item.id);
        EXPECT_TRUE(outfit.VisualOf(item.id)->IsActive()) << item.id;
        std::size_t triangles = 0;
        float top = 0;
        for (const Handle<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>()) {
            const MeshData& mesh = renderer->GetMesh()->Data();
            triangles += mesh.TriangleCount();
            // Mesh positions are local to their object, so they are brought into the world before
            // their heights are compared.
            for (const Vec3 point : mesh.positions)
                top = std::max(top, renderer->Object().PointToWorld(point).y);
        }
        EXPECT_LT(triangles, 6000) << item.id;
        EXPECT_LT(top - Object().Position().y, 2.5f) << item.id;
    }
}

TEST_F(Chef, HeLiesDownDeadAndGetsUpAgain) {
    const SceneObject& torso = *Object().FindInChildren("torso");
    // Far more than the base health of 100 in items.json, so a single hit is enough.
    PlayerVitals::Instance()->ReceiveHit(1e6f);
    engine.Play(2);
    // The y of a unit up vector is the cosine of the tilt: below 0.2 the torso leans more than 78
    // degrees, and above 0.95 less than 19.
    EXPECT_LT(torso.Up().y, 0.2f);
    engine.Play(2);
    EXPECT_GT(torso.Up().y, 0.95f);
}

TEST(ItemRecords, AgreeWithTheRulesAndHaveIcons) {
    TestEngine engine;
    EXPECT_EQ(GameItems().baseStats.ToBlock(), PlayerBaseStatsAsset().ToBlock());
    for (const std::string_view id : PieceCatalog::BaseIds()) {
        const auto item = std::ranges::find(GameItems().items, id, &ItemAsset::id);
        ASSERT_NE(item, GameItems().items.end()) << id;
        if (item->slot == EquipmentSlot::Weapon) {
            EXPECT_EQ(StatEntry::ToBlock(item->perLevel)[StatType::Damage],
                      PieceCatalog::BaseDamagePerLevel(id))
                << id;
        }
        // A clear first pixel rules out a filled square, and the count of opaque ones rules out an
        // empty picture. An icon of 64 by 64 has 4096 pixels and needs at least 410 opaque.
        const std::span<const Color32> pixels = item->icon->texture->Pixels();
        EXPECT_EQ(pixels.front().a, 0) << id;
        EXPECT_GT(std::ranges::count(pixels, 255, &Color32::a), std::ssize(pixels) / 10) << id;
    }
}

TEST(ItemRecords, AMistakeNamesTheFileAndTheField) {
    // The field is the path expected in the message. It may point into one entry, as items[1].id
    // does, or at the list as a whole, as items does.
    const struct {
        std::string_view right, wrong, field;
    } mistakes[] = {
        {R"("id": "fouet")", R"("id": "louche")", "items[1].id"},
        {R"("id": "fouet")", R"("id": "rouleau")", "items"},
        {R"("slot": "Weapon")", R"("slot": "Head")", "items[0].slot"},
        {R"("health": 100)", R"("health": -1)", "baseStats.health"},
        {R"("starterItem": "couteau_cuisine")", R"("starterItem": "toque")", "starterItem"},
    };
    for (const auto& [right, wrong, field] : mistakes) {
        std::string text = ReadAsset("items.json");
        try {
            // Only the first match is replaced, in text read afresh on each turn, so one mistake
            // is tested at a time. The right text must occur in the file, or replace throws
            // out_of_range.
            ItemRecords::Read(text.replace(text.find(right), right.size(), wrong));
            // Reached only when Read accepts the broken text.
            ADD_FAILURE() << wrong;
        } catch (const RecordError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("items.json : " + std::string(field) + " : "))
                << error.what();
        }
    }
}

}  // namespace
}  // namespace pelmora
