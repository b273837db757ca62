/*
 * Renders a sunlit ground, adds the blob shadow of a followed object, and compares pixels with the
 * brightness read before the shadow was there.
 */
#include "content/world/blob_shadow.h"

#include <gtest/gtest.h>

#include "game/atmosphere/quality/blob_shadows.h"
#include "tests/engine/support/test_picture.h"

namespace pelmora {
namespace {

TEST(BlobShadow, IsARoundSpotThatFadesIntoTheGround) {
    TestPicture picture;
    RegisterBlobShadow();
    picture.AddGround();
    picture.AddSun({90, 0, 0});
    const int lit = picture.At({}).r;

    BlobShadows::Follow(SceneObject::Create("Chef"), 6);
    BlobShadows::Draw(picture.camera);
    EXPECT_LT(picture.At({}).r, lit - 30);
    EXPECT_GT(picture.At({2, 0, 0}).r, picture.At({}).r);
    EXPECT_LT(picture.At({2, 0, 0}).r, lit);
    // This point is 2.6 out on both axes but about 3.7 from the centre: a round spot can miss it
    // where a square one would not.
    EXPECT_NEAR(picture.At({2.6f, 0, 2.6f}).r, lit, 2);
}

}  // namespace
}  // namespace pelmora
