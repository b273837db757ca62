/*
 * Builds sprites, icons, buttons, labels and tweens on a fresh canvas and checks them by single
 * pixels, scales and counters. Toolkit gives each test its own engine and root; widgets are made
 * through UiFactory and touched through TestUi. A tween is inspected by counting engine steps.
 * GamePause stops the global Time, and the tweens have to run regardless.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/runtime/time.h"
#include "game/ui/toolkit/game_pause.h"
#include "game/ui/toolkit/ui_anim.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_icons.h"
#include "game/ui/toolkit/ui_sprites.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {
namespace {

constexpr Color32 White{255, 255, 255, 255};

Color32 PixelOf(const Ref<Sprite>& sprite, int x, int y) {
    return sprite->texture->Pixels()[y * sprite->texture->Size().x + x];
}

class Toolkit : public testing::Test {
protected:
    Component& NewOwner() { return UiFactory::Rect(root, "Owner"); }

    TestEngine engine;
    UiRect& root = TestUi::CreateCanvas();
};

TEST_F(Toolkit, PaintsAButtonWithItsGradientGlossAndRim) {
    const Ref<Sprite> button = UiSprites::Button({0.2f, 0.4f, 0.8f});
    EXPECT_EQ(PixelOf(button, 0, 0), (Color32{0, 0, 0, 0}));
    // In bytes the base colour is (51, 102, 204). The rim here is 0.45 of it (51 * 0.45 = 23), row
    // 64 lies about 0.14 of the way to white, and the gloss at row 117 about 0.42: 51 + 204 * 0.42
    // = 137.
    EXPECT_EQ(PixelOf(button, 64, 2), (Color32{23, 46, 92, 255}));
    EXPECT_EQ(PixelOf(button, 64, 64), (Color32{80, 124, 211, 255}));
    EXPECT_EQ(PixelOf(button, 64, 117), (Color32{137, 166, 225, 255}));
    EXPECT_EQ(button, UiSprites::Button({0.2f, 0.4f, 0.8f}));
    EXPECT_NE(button, UiSprites::Button({0.2f, 0.4f, 0.7f}));
    EXPECT_EQ(PixelOf(UiSprites::Chip(), 64, 2).a, 217) << "the rim leaves the alpha alone";
}

TEST_F(Toolkit, OutlinesIconsInInkInsideTheirHolesToo) {
    const Ref<Sprite> skull = UiIcons::Get(UiIcon::Skull);
    EXPECT_EQ(PixelOf(skull, 64, 110), White);
    EXPECT_EQ(PixelOf(skull, 64, 114), Color32::From(UiIcons::Ink));
    EXPECT_EQ(PixelOf(skull, 64, 117).a, 0);
    EXPECT_EQ(PixelOf(skull, 48, 79), Color32::From(UiIcons::Ink));
    EXPECT_EQ(PixelOf(skull, 48, 72).a, 0);
}

TEST_F(Toolkit, EveryIconHasABodyAndLeavesTheCornersClear) {
    // Also asks for the value one past Shoe, which must give a drawn icon as well.
    for (int icon = 0; icon <= static_cast<int>(UiIcon::Shoe) + 1; ++icon) {
        const Ref<Sprite> sprite = UiIcons::Get(static_cast<UiIcon>(icon));
        const auto pixels = sprite->texture->Pixels();
        EXPECT_GT(std::count(pixels.begin(), pixels.end(), White), 1500) << icon;
        EXPECT_EQ(pixels.front().a + pixels.back().a, 0) << icon;
    }
}

TEST_F(Toolkit, SkinsTheThemesKeysAndKeepsOtherSprites) {
    UiTheme theme;
    theme.buttonRed = Sprite::Create(Texture::White());
    theme.roundRed = Sprite::Create(Texture::White());
    UiFactory::SetTheme(theme);

    const Ref<Sprite> red = UiSprites::Button(UiTheme::CloseRed);
    // Both red keys become the same red sprite and differ in density alone, 1.1 against 0.7. The
    // disc is no key and passes unchanged, and buttonGreen, left unset in this theme, stays null;
    // both get 0.5.
    const std::tuple<Ref<Sprite>, Ref<Sprite>, float> cases[] = {{theme.buttonRed, red, 1.1f},
                                                                 {theme.roundRed, red, 0.7f},
                                                                 {UiFactory::Disc(), UiFactory::Disc(), 0.5f},
                                                                 {theme.buttonGreen, nullptr, 0.5f}};
    for (const auto& [given, drawn, density] : cases) {
        const UiImage& image = UiFactory::ImageOf(UiFactory::Button(root, "Button", {.sprite = given}));
        EXPECT_EQ(image.sprite, drawn);
        EXPECT_EQ(image.borderPixelsPerUnit, density);
    }
}

TEST_F(Toolkit, AButtonShrinksUnderAFingerAndActsOnlyIfThatStays) {
    int clicks = 0;
    const SceneObject& button =
        UiFactory::Button(root, "Go", {.onClick = [&] { ++clicks; }, .area = UiSquare{.size = 200}}).Object();
    const Vec2 center = TestUi::CenterOf(button);

    TestUi::Press(engine, center);
    EXPECT_EQ(button.LocalScale(), Vec3(0.93f, 0.93f, 1));
    // The button is 200 wide, so 300 from its centre is well off it: the scale returns at once,
    // and the release there is no click.
    TestUi::MoveTo(engine, center + Vec2(300, 0));
    EXPECT_EQ(button.LocalScale(), Vec3(1));
    TestUi::Release(engine, center + Vec2(300, 0));
    EXPECT_EQ(clicks, 0);

    TestUi::Tap(engine, button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.LocalScale(), Vec3(1));
}

TEST_F(Toolkit, BothGearsAskForTheSettings) {
    int requests = 0;
    const Connection listening = UiFactory::SettingsRequested().Connect([&] { ++requests; });
    TestUi::Tap(engine, UiFactory::GearButton(root, {.position = {-200, 0}, .size = 150}).Object());
    TestUi::Tap(engine, UiFactory::GearIconButton(root, {.position = {200, 0}, .size = 150}).Object());
    EXPECT_EQ(requests, 2);
}

TEST_F(Toolkit, OneLineShrinksToItsWidthWithinLimits) {
    const auto fit = [&](float width) -> UiText& {
        UiText& label = UiFactory::Label(UiFactory::Box(root, "Box", {.size = {width, 60}}), "", {});
        UiFactory::SetOneLine(label, "1,99Md épices", 50, 20);
        return label;
    };
    // 50 is the wanted size and 20 the floor. A width of 0 sets no limit, and 30 is too narrow
    // even at 20, where the shrinking stops.
    for (const auto& [width, size] : {std::pair{900.0f, 50}, {0.0f, 50}, {30.0f, 20}})
        EXPECT_EQ(fit(width).style.size, size) << width;
    EXPECT_THAT(fit(200).PreferredWidth(), testing::AllOf(testing::Gt(190), testing::Le(200)));
}

TEST_F(Toolkit, TweensPlayThroughAPauseAndEndAtFullSize) {
    UiRect& card = UiFactory::Rect(root, "Card");
    const auto scale = [&] { return card.Object().LocalScale().x; };
    GamePause::Hold(root);

    root.Run(UiAnim::PopIn(card, 0.3f));
    EXPECT_NEAR(scale(), 0, 1e-5);
    engine.Step(10);
    EXPECT_NEAR(scale(), 1.1, 0.01);
    engine.Step(10);
    EXPECT_EQ(scale(), 1);

    root.Run(UiAnim::Punch(card, 0.25f, 0.3f));
    // The counts suit steps of about 1/60 s: 9 make 0.15 s, the middle of the 0.3 s punch, where
    // it peaks at 1 + 0.25.
    engine.Step(9);
    EXPECT_NEAR(scale(), 1.25, 1e-3);
    engine.Step(10);

    float scaleWhenDone = 0;
    // The callback reads the scale itself, which shows that PopOut puts it back to 1 before
    // reporting. Of the 0.5 s, 29 steps leave the card nearly gone and 31 see the end.
    root.Run(UiAnim::PopOut(card, 0.5f, [&] { scaleWhenDone = scale(); }));
    engine.Step(9);
    EXPECT_NEAR(scale(), 1.075, 1e-3);
    engine.Step(20);
    EXPECT_LT(scale(), 0.1);
    engine.Step(2);
    EXPECT_EQ(scaleWhenDone, 1);
}

TEST_F(Toolkit, PopOutReportsOnceEvenIfItsTargetGoes) {
    UiRect& card = UiFactory::Rect(root, "Card");
    int reports = 0;
    // Run by root, so the routine outlives the card. Three steps are far short of the 1 s asked
    // for: the report comes from the loss of the target.
    root.Run(UiAnim::PopOut(card, 1, [&] { ++reports; }));
    card.Object().Destroy();
    engine.Step(3);
    EXPECT_EQ(reports, 1);
}

TEST_F(Toolkit, ThePauseLastsUntilItsLastHolderLetsGo) {
    Component& bag = NewOwner();
    Component& shop = NewOwner();
    // Holds are kept per owner and not counted: bag holds twice, and one release frees it.
    GamePause::Hold(bag);
    GamePause::Hold(bag);
    GamePause::Hold(shop);
    GamePause::Release(shop);
    EXPECT_EQ(Time::Scale(), 0);
    GamePause::Release(bag);
    EXPECT_EQ(Time::Scale(), 1);

    GamePause::Hold(shop);
    // A destroyed holder gives up its hold without a call to Release(), and a hold for null
    // changes nothing.
    shop.Object().DestroyNow();
    EXPECT_FALSE(GamePause::Paused());
    GamePause::Hold(nullptr);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace pelmora
