/*
 * Pushes SDL events into the queue and checks what they become in Input and Application. Each
 * report is pumped by WindowEvents and then stepped by the engine, so its effect can be read at
 * once. The screen is 100 by 200, and SDL's y runs downwards while the engine's runs upwards.
 */
#include "engine/input/window_events.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

class WindowEventsTest : public testing::Test {
protected:
    // SDL asks its video driver about touch devices.
    WindowEventsTest() {
        // The override priority makes the dummy driver win over the environment, so no display is
        // needed. Members are built before this body runs, so WindowEvents cannot count on the
        // driver in its constructor.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    ~WindowEventsTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void Step() {
        // Pumping comes first, so that the events reach Input in time for this very frame.
        events.Pump();
        engine.Step();
    }

    void Report(SDL_Event event) {
        // SDL copies the event, and returns 1 only if it was queued: 0 means a filter dropped it.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Step();
    }

    /// `place` is in fractions of the window, from its top left.
    void ReportFinger(SDL_EventType type, SDL_FingerID finger, Vec2 place = {}) {
        Report({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = place.x, .y = place.y}});
    }

    void ReportKey(SDL_EventType type, SDL_Scancode place, SDL_Keycode label) {
        Report({.key = {.type = type, .keysym = {.scancode = place, .sym = label}}});
    }

    void ReportWindow(SDL_WindowEventID change) {
        Report({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
    }

    TestEngine engine{{.screenSize = Int2(100, 200)}};
    WindowEvents events;
};

TEST_F(WindowEventsTest, EachFingerKeepsTheLowestPointerThatWasFree) {
    ReportFinger(SDL_FINGERDOWN, 70, {0.25f, 0.25f});
    ReportFinger(SDL_FINGERDOWN, 31, {0.5f, 1});
    // The height is turned over: 200 * (1 - 0.25) = 150.
    EXPECT_EQ(Input::PressedAt(0), Vec2(25, 150));
    EXPECT_EQ(Input::PressedAt(1), Vec2(50, 0));

    ReportFinger(SDL_FINGERUP, 70);
    ReportFinger(SDL_FINGERMOTION, 31, {0.75f, 0.5f});
    EXPECT_FALSE(Input::PressedAt(0));
    EXPECT_EQ(Input::PressedAt(1), Vec2(75, 100));

    // Lifting finger 70 freed pointer 0, so the new finger gets that one, while finger 31 has kept
    // pointer 1 throughout.
    ReportFinger(SDL_FINGERDOWN, 99, {1, 0});
    EXPECT_EQ(Input::PressedAt(0), Vec2(100, 200));

    ReportWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // A finger still resting on the glass must not start a press again just by moving.
    ReportFinger(SDL_FINGERMOTION, 31);
    EXPECT_FALSE(Input::PressedAt(0) || Input::PressedAt(1));
}

TEST_F(WindowEventsTest, KeysGoByTheirPlaceAndNotByTheirLabel) {
    // The key labelled W on a French keyboard sits where Z is on an American one, so it must not
    // steer.
    ReportKey(SDL_KEYDOWN, SDL_SCANCODE_Z, SDLK_w);
    EXPECT_EQ(Input::MoveAxis(), Vec2());

    const std::tuple<SDL_Scancode, SDL_Keycode, Vec2> frenchKeys[] = {
        {SDL_SCANCODE_W, SDLK_z, {0, 1}},        {SDL_SCANCODE_A, SDLK_q, {-1, 0}},
        {SDL_SCANCODE_S, SDLK_s, {0, -1}},       {SDL_SCANCODE_D, SDLK_d, {1, 0}},
        {SDL_SCANCODE_UP, SDLK_UP, {0, 1}},      {SDL_SCANCODE_LEFT, SDLK_LEFT, {-1, 0}},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, {0, -1}}, {SDL_SCANCODE_RIGHT, SDLK_RIGHT, {1, 0}},
    };
    for (const auto& [place, label, direction] : frenchKeys) {
        ReportKey(SDL_KEYDOWN, place, label);
        EXPECT_EQ(Input::MoveAxis(), direction) << place;
        ReportKey(SDL_KEYUP, place, label);
        EXPECT_EQ(Input::MoveAxis(), Vec2()) << place;
    }
}

TEST_F(WindowEventsTest, AGamepadSteersFromWhenItIsPluggedInUntilItIsPulledOut) {
    // The second round shows that a pad can come back after it was pulled out.
    for (int plugging = 0; plugging < 2; ++plugging) {
        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                     SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        Step();
        // SDL finds a joystick by its instance only while it is open, so a result here proves that
        // the pump opened the pad.
        SDL_Joystick* gamepad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_TRUE(gamepad) << "it was not opened";

        SDL_JoystickSetVirtualAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX / 2);
        // A quarter of the way to the minimum is up for SDL, which makes y +0.25. Half the maximum
        // is not exactly 0.5 after integer division, hence the tolerance.
        SDL_JoystickSetVirtualAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN / 4);
        Step();
        EXPECT_LT(Distance(Input::MoveAxis(), Vec2(0.5f, 0.25f)), 1e-3f);

        SDL_JoystickDetachVirtual(device);
        Step();
        EXPECT_EQ(Input::MoveAxis(), Vec2());
    }
}

TEST_F(WindowEventsTest, MinimisingPausesLosingFocusDoesNotAndClosingQuits) {
    // Declared before the connection, so it outlives the listener that writes to it.
    std::vector<bool> notices;
    const Connection listening =
        Application::PauseChanged().Connect([&](bool paused) { notices.push_back(paused); });
    ReportWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    ReportWindow(SDL_WINDOWEVENT_MAXIMIZED);
    EXPECT_THAT(notices, testing::IsEmpty());

    ReportWindow(SDL_WINDOWEVENT_MINIMIZED);
    ReportWindow(SDL_WINDOWEVENT_RESTORED);
    // The app's own background and foreground events give the same pair of notices as minimising
    // and restoring the window.
    Report({.type = SDL_APP_WILLENTERBACKGROUND});
    Report({.type = SDL_APP_DIDENTERFOREGROUND});
    EXPECT_THAT(notices, testing::ElementsAre(true, false, true, false));
    EXPECT_FALSE(Application::IsQuitRequested());

    ReportWindow(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitStatus(), 0);
}

}  // namespace
}  // namespace pelmora
