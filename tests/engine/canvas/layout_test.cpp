/*
 * Checks how a canvas turns anchors, offsets, scale and rotation into screen rectangles, and how
 * text is wrapped, aligned, shrunk and styled. The canvas cases build a small tree and compare
 * screen coordinates, whose y runs upwards. The text cases put their strings through one shared
 * TextLayout, so each call replaces the result of the one before.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_text.h"
#include "engine/platform/screen.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {
namespace {

constexpr float Tolerance = 0.01f;

// With match at 0 the canvas stays 1080 wide, so a screen of 540 gives a scale of 0.5 and a height
// of 1920 / 0.5 = 3840. With match at 1 the height rules and the scale is 1.
TEST(CanvasLayout, ScalesToTheWidthOrTheHeight) {
    TestEngine engine({.screenSize = Int2(540, 1920)});
    UiRect& root = TestUi::CreateCanvas();
    EXPECT_EQ(root.Size(), Vec2(1080, 3840));
    root.Object().Get<Canvas>()->match = 1;
    EXPECT_EQ(root.Size(), Vec2(540, 1920));
}

TEST(CanvasLayout, AnchorsAndOffsetsHoldAtOnceAndFollowTheScreen) {
    TestEngine engine;
    UiRect& root = TestUi::CreateCanvas();
    UiRect& bar = root.CreateChild("Bar", {0, 1}, {1, 1}, {40, -200}, {-20, -100});
    bar.Object().SetActive(false);
    UiRect& overhang = bar.CreateChild("Overhang", {-0.5f, 0}, {0.5f, 1});
    // The anchors of the overhang are fractions of the bar's width of 1020, so it runs from 40 -
    // 510 = -470 to 40 + 510 = 550. An inactive parent is still laid out.
    EXPECT_EQ(bar.ScreenBounds(), (Rect{{40, 1720}, {1060, 1820}}));
    EXPECT_EQ(overhang.ScreenBounds(), (Rect{{-470, 1720}, {550, 1820}}));

    bar.pivot = {0, 1};
    bar.SetOffsets({40, -200}, {-20, -100});
    // The scale drops to 0.5 and the canvas becomes 2400 high, which puts the bar's top at (2400 -
    // 100) * 0.5 = 1150.
    Screen::Resize({540, 1200});
    EXPECT_EQ(bar.ScreenBounds(), (Rect{{20, 1100}, {530, 1150}}));
    EXPECT_EQ(bar.ScreenPosition(), Vec2(20, 1150));
    EXPECT_EQ(bar.OffsetMax(), Vec2(-20, -100));
}

TEST(CanvasLayout, PointsConvertThroughScaleAndRotation) {
    TestEngine engine({.screenSize = Int2(540, 960)});
    UiRect& card = TestUi::CreateCanvas().CreateBox("Card", {0, 0}, {200, 400}, {100, 100});
    card.Object().SetLocalScale(3);
    card.SetAngle(90);
    // Ten units grow to 30 by the card's scale, turn to point upwards and shrink to 15 by the
    // canvas scale of 0.5, counted from (100, 200).
    EXPECT_LT(Distance(card.ToScreen({10, 0}), {100, 215}), Tolerance);
    EXPECT_LT(Distance(card.ToLocal({100, 215}).value(), {10, 0}), Tolerance);
    EXPECT_NEAR(card.ScreenScale().x, 1.5f, Tolerance);

    UiRect& pin = card.CreateBox("Pin", {1, 0}, {}, {10, 10});
    pin.SetScreenPosition({33, 44});
    EXPECT_LT(Distance(pin.ScreenPosition(), {33, 44}), Tolerance);

    card.Object().SetLocalScale(0);
    EXPECT_FALSE(pin.ToLocal({33, 44}));
}

class TextSetting : public testing::Test {
protected:
    // The reference is to the shared layout, so its contents change with the next call to Set or
    // WidthOf.
    const TextLayout& Set(std::string_view text, const TextStyle& style, Vec2 box = {2000, 2000}) {
        layout.Update(text, style, box);
        return layout;
    }
    float WidthOf(std::string_view text) { return Set(text, {.size = 40}).UnwrappedWidth(); }

    TestEngine engine;
    TextLayout layout;
};

TEST_F(TextSetting, BreaksLinesWhereAFrenchReaderExpects) {
    const struct {
        std::string_view text;
        std::string_view roomFor;
        std::string_view lastLine;
        std::size_t lines;
    } cases[] = {
        {"Soupe du jour", "Soupe du jour", "Soupe du jour", 1},
        {"Soupe du jour", "Soupe du j", "jour", 2},
        {"Soupe\r\n\njour", "Soupe du jour", "jour", 3},
        {"Un chou-fleur", "Un chou-fl", "fleur", 2},
        {"Bon appétit !", "Bon appétit", "appétit !", 2},
        {"Prix 1\u00A0000", "Prix 1 0", "1\u00A0000", 2},
        {"mmmmm", "mmm", "mm", 2},
    };
    for (const auto& [text, roomFor, lastLine, lines] : cases) {
        const std::size_t lastCount = Set(lastLine, {.size = 40}).Glyphs().size();
        // WidthOf is evaluated before this Set lays out its text, so the layout holds the case's
        // own text when its lines are counted below.
        const auto glyphs = Set(text, {.size = 40}, {WidthOf(roomFor), 500}).Glyphs();
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_EQ(glyphs[glyphs.size() - lastCount].origin.x, 0) << text;
    }
    EXPECT_EQ(Set("Soupe du jour", {.size = 40, .wraps = false}, {10, 10}).LineCount(), 1u);
}

TEST_F(TextSetting, AlignsItsBlockInTheBox) {
    const Vec2 box{400, 300};
    // The trailing space must not add to the size, since the spare room measured here has to fit
    // the same word without it.
    const Vec2 topLeft = Set("Miam ", {.size = 40}, box).Glyphs()[0].origin;
    const Vec2 spare = (box - layout.Size()) * Vec2(1, -1);
    EXPECT_NEAR(topLeft.y, box.y - 40 * Font::Default()->Ascent(), Tolerance);
    for (const auto& [alignment, lean] : {std::pair{TextAlign::Center, Vec2(0.5f)},
                                          {TextAlign::TopRight, {1, 0}},
                                          {TextAlign::Bottom, {0.5f, 1}}}) {
        const Vec2 origin = Set("Miam", {.size = 40, .alignment = alignment}, box).Glyphs()[0].origin;
        EXPECT_LT(Distance(origin, topLeft + spare * lean), Tolerance);
    }
    const float lineHeight = layout.Size().y;
    EXPECT_NEAR(Set("a\nb", {.size = 40, .lineSpacing = 0.9f}).Size().y, lineHeight * 1.9f, Tolerance);
}

TEST_F(TextSetting, ShrinksNoMoreThanItMustThenTruncates) {
    const std::string_view text = "Spatule légendaire du grand chef étoilé";
    const TextStyle style{.size = 60, .truncates = true, .shrinksTo = 24};
    const Vec2 box{400, 110};
    const int fitted = Set(text, style, box).FittedSize();
    // Neither call truncates, so the height is that of the whole text. Together they prove that
    // the fitted size is the largest whole one that fits.
    EXPECT_LE(Set(text, {.size = fitted}, box).Size().y, box.y);
    EXPECT_GT(Set(text, {.size = fitted + 1}, box).Size().y, box.y);

    EXPECT_EQ(Set("Sel", style, box).FittedSize(), 60);
    EXPECT_EQ(Set("Légendaire", style, {200, 500}).LineCount(), 1u) << "rather than split a word";
    // Even the smallest permitted size is too big here, so shrinking stops at 24 and the text is
    // cut to two lines.
    EXPECT_EQ(Set(text, style, {130, 70}).FittedSize(), 24);
    EXPECT_EQ(layout.LineCount(), 2u);
}

TEST_F(TextSetting, ObeysTagsOnlyWhenAsked) {
    const std::string_view text = "a<b>b<color=#FF8000>c<size=20>d</size></color></b>e<i></b>";
    const auto glyphs = Set(text, {.size = 40, .rich = true}).Glyphs();
    // An unknown tag and a closing tag with nothing to close stay as plain text. The assertion
    // also keeps the indexes below in range.
    ASSERT_EQ(glyphs.size(), std::string_view("abcde<i></b>").size());
    EXPECT_TRUE(!glyphs[0].bold && glyphs[1].bold && glyphs[3].bold && !glyphs[4].bold);
    EXPECT_EQ(glyphs[3].color, (Color32{255, 128, 0}));
    EXPECT_EQ(glyphs[3].size, 20);
    EXPECT_TRUE(glyphs[4].size == 40 && !glyphs[4].color);
    EXPECT_EQ(Set(text, {.size = 40}).Glyphs().size(), text.size());
}

TEST_F(TextSetting, KernsAndSurvivesWhatTheFontCannotShow) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    // The literal is split because "\xFFb" would be read as one longer escape. The invalid byte
    // and the emoji each take the width of a question mark.
    EXPECT_EQ(WidthOf("a\xFF"
                      "b🍅"),
              WidthOf("a?b?"));
    EXPECT_EQ(WidthOf(""), 0);
}

TEST_F(TextSetting, IsLaidOutAgainOnlyAfterAChange) {
    Set("Sel", {.size = 40}, {100, 100});
    EXPECT_FALSE(layout.Update("Sel", {.size = 40}, {100, 100}));
    EXPECT_TRUE(layout.Update("Sel", {.size = 40}, {90, 100}));

    UiText& label = TestUi::CreateCanvas().CreateChild("Label").Add<UiText>();
    label.text = "Poivre";
    label.style.size = 20;
    const float narrow = label.PreferredWidth();
    label.style.size = 40;
    EXPECT_NEAR(label.PreferredWidth(), narrow * 2, Tolerance);
}

}  // namespace
}  // namespace pelmora
