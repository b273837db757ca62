/*
 * Sends simulated touches to a FloatingJoystick and checks both the steering in Input::MoveAxis
 * and where the base and knob end up. The fixture builds a new engine, canvas and stick for each
 * test. Pointer positions go in as screen pixels, while anchored positions come back in canvas
 * units, so the expected numbers are doubled.
 */
#include "game/ui/floating_joystick.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/ui/toolkit/ui_factory.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {
namespace {

constexpr Vec2 Rest{0, 360};

/// On a screen of half the reference size, so that a pixel is two canvas units.
class Stick : public testing::Test {
protected:
    Stick() {
        Screen::Resize({540, 960});
        stick.Init(base, knob, root, Rest, 140);
    }

    // Members are built in the order they stand here: the canvas needs the engine, and the knob
    // hangs from the base. The constructor's body wires them up afterwards.
    TestEngine engine;
    UiRect& root = TestUi::CreateCanvas();
    FloatingJoystick& stick = UiFactory::Panel(root, "Zone", Colors::Clear).Rect().Add<FloatingJoystick>();
    UiRect& base =
        UiFactory::Box(root, "Base", {.anchor = Anchor::Bottom, .position = Rest, .size = {340, 340}});
    UiRect& knob = UiFactory::Box(base, "Knob", {.size = {160, 160}});
};

TEST_F(Stick, JumpsUnderAFingerOrTheMouseSteersAndGlidesBack) {
    for (const int pointer : {0, MousePointerId}) {
        TestUi::Press(engine, {320, 400}, pointer);
        // 320 is 50 pixels right of the middle, hence 100 units; 400 pixels up make 800.
        EXPECT_EQ(base.anchoredPosition, Vec2(100, 800));
        TestUi::MoveTo(engine, {355, 400}, pointer);
        // 35 pixels are 70 units, half the reach of 140.
        EXPECT_EQ(Input::MoveAxis(), Vec2(0.5f, 0));
        TestUi::MoveTo(engine, {320, 100}, pointer);
        EXPECT_EQ(Input::MoveAxis(), Vec2(0, -1));
        EXPECT_EQ(knob.anchoredPosition, Vec2(0, -140));

        TestUi::Release(engine, {320, 100}, pointer);
        EXPECT_EQ(Input::MoveAxis(), Vec2(0));
        EXPECT_EQ(knob.anchoredPosition, Vec2(0));
        EXPECT_GT(base.anchoredPosition.y, 600);
        engine.Play(FloatingJoystick::EaseBack);
        EXPECT_EQ(base.anchoredPosition, Rest);
    }
}

TEST_F(Stick, KeepsItsBaseInViewAndSteersFromThere) {
    TestUi::Press(engine, {5, 955});
    // The finger is at (-530, 1910), but half the base is 170, so it stops at 170 - 540 = -370 and
    // 1920 - 170 = 1750.
    EXPECT_EQ(base.anchoredPosition, Vec2(-370, 1750));
    EXPECT_NEAR(Distance(Input::MoveAxis(), Normalized(Vec2(-1, 1))), 0, 1e-5);
}

TEST_F(Stick, IgnoresASecondFinger) {
    TestUi::Press(engine, {270, 400});
    TestUi::MoveTo(engine, {270, 500});
    TestUi::Press(engine, {100, 700}, 1);
    TestUi::MoveTo(engine, {20, 700}, 1);
    TestUi::Release(engine, {20, 700}, 1);
    EXPECT_EQ(base.anchoredPosition, Vec2(0, 800));
    EXPECT_EQ(Input::MoveAxis(), Vec2(0, 1));
}

TEST_F(Stick, LetsGoWhenTheTouchIsCancelledOrItsZoneIsSwitchedOff) {
    // Switching the zone off comes last, since nothing switches it on again for another press.
    const std::function<void()> interruptions[] = {
        [] { Input::Send(PointerEvent{.phase = PointerPhase::Cancel}); },
        [] { Input::Send(FocusLostEvent{}); }, [&] { stick.Object().SetActive(false); }};
    for (const auto& interrupt : interruptions) {
        TestUi::Press(engine, {270, 400});
        TestUi::MoveTo(engine, {270, 500});
        ASSERT_EQ(Input::MoveAxis(), Vec2(0, 1));
        interrupt();
        engine.Step();
        EXPECT_FALSE(stick.Held());
        EXPECT_EQ(Input::MoveAxis(), Vec2(0));
    }
}

}  // namespace
}  // namespace pelmora
