/*
 * Starts one island, shows its world map and checks that the photo is there at its full size and
 * the painted sketch is not.
 */
#include <gtest/gtest.h>

#include "content/program.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/ui/maps/world_map.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {
namespace {

TEST(WorldMapPhoto, ShowsTheNineIslandsInPlaceOfThePaintedSketch) {
    TestEngine engine{{.arguments = {"-map", "potager"}}};
    engine.Start(GameProgram());
    // Stops the test if no map turns up, as front() below needs a list that is not empty.
    ASSERT_TRUE(engine.PlayUntil([] { return !Scenes::FindAll<WorldMap>().empty(); }));
    Scenes::FindAll<WorldMap>().front()->Show();
    engine.Play(0.4);

    const Handle<UiImage> photo = TestUi::Named("WorldMap/Photo").Get<UiImage>();
    ASSERT_TRUE(photo && photo->texture);
    EXPECT_EQ(photo->texture->Size(), Int2(1056, 1056));
    EXPECT_FALSE(TestUi::IsShown("WorldMap/Peinture"));
}

}  // namespace
}  // namespace pelmora
