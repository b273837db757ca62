/*
 * Checks pasting between bitmaps, and PNG encoding, decoding and writing in the background. Most
 * cases use one small picture with a single red corner, which would reveal a flipped or shifted
 * result. Row 0 of a bitmap is its bottom row.
 */
#include "engine/image/png.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "tests/base/support/temporary_folder.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 FaintBlue{10, 20, 200, 90};

/// Three by two, red in its bottom left corner.
Bitmap Marked() {
    Bitmap bitmap({3, 2}, FaintBlue);
    bitmap.At(0, 0) = Red;
    return bitmap;
}

TEST(Bitmap, PastesFromTheBottomLeftAndLeavesOutWhatOverhangs) {
    Bitmap sheet({4, 4});
    // The first corner leaves room for two pixels of the lower row, at (2, 3) and (3, 3). The
    // second lets only the picture's top right pixel in, at (0, 0). The last two miss the sheet.
    for (Int2 corner : {Int2(2, 3), Int2(-2, -1), Int2(9, 0), Int2(0, -9)}) sheet.Paste(Marked(), corner);

    Bitmap expected({4, 4});
    expected.At(2, 3) = Red;
    expected.At(3, 3) = expected.At(0, 0) = FaintBlue;
    EXPECT_EQ(sheet, expected);
}

TEST(Png, KeepsEveryPixelAndAlphaOnlyWhenAsked) {
    EXPECT_EQ(Png::Decode(Png::Encode(Marked(), Png::Channels::Rgba)), Marked());

    const Bitmap opaque = Png::Decode(Png::Encode(Marked(), Png::Channels::Rgb));
    EXPECT_EQ(opaque.At(0, 0), Red);
    // Dropping alpha leaves the colour as it was and reads back as opaque.
    EXPECT_EQ(opaque.At(2, 1), (Color32{10, 20, 200, 255}));
}

TEST(Png, TheFilesFirstRowIsTheTopOne) {
    // One pixel wide, grey: a white row, then a black one.
    using namespace std::string_view_literals;
    // The bytes contain zeros, so the literal needs its sv suffix to keep its full length.
    const Bitmap bitmap = Png::Decode(
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00"
        "\x02\x08\x00\x00\x00\x00\xBC\xEA\xE9\xFB\x00\x00\x00\x0C\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF"
        "\xC0\x00\x00\x03\x01\x01\x00\xC9\xFE\x92\xEF\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv);
    EXPECT_EQ(bitmap.At(0, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(bitmap.At(0, 0), (Color32{0, 0, 0, 255}));
}

TEST(Png, RefusesWhatIsEmptyOrDamaged) {
    EXPECT_THROW(Png::Encode(Bitmap(), Png::Channels::Rgb), std::runtime_error);

    const std::string bytes = Png::Encode(Marked(), Png::Channels::Rgba);
    // The cuts leave nothing, the bare signature, the signature with the header chunk, and twelve
    // bytes more.
    for (std::size_t length : {0, 8, 33, 45})
        EXPECT_THROW(Png::Decode(bytes.substr(0, length)), std::runtime_error) << length;
}

TEST(Png, AWriteReportsItsFailureAndOutlivesItsJob) {
    TemporaryFolder folder;
    {
        TestEngine engine;
        // A failure on the job surfaces only when its result is taken.
        EXPECT_THROW(Png::Write(Marked(), folder.PathOf("absent/a.png")).Take(), FileError);
        // Nobody waits for this job, so the file has to be complete once the engine is gone.
        std::ignore = Png::Write(Bitmap({900, 900}, Red), folder.PathOf("a.png"));
    }
    EXPECT_EQ(Png::Decode(ReadFile(FileSystem::Real(), folder.PathOf("a.png"))).At(899, 899), Red);
}

}  // namespace
}  // namespace pelmora
