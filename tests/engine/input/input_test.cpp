/*
 * Checks what Input makes of raw events from keys, sticks, pointers and the wheel. Events passed
 * to Send are queued, and the next Step turns them into the state and the list of pointer events
 * for that frame.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

using enum PointerPhase;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

std::vector<std::pair<int, PointerPhase>> Phases() {
    std::vector<std::pair<int, PointerPhase>> phases;
    for (const PointerEvent& event : Input::PointerEvents()) phases.emplace_back(event.id, event.phase);
    return phases;
}

TEST(Input, TheMoveAxisFollowsTheStrongestDevice) {
    // Keys are added up and sticks cut to a length of 1, so (1, 1) becomes 0.7071 on each axis. A
    // tilt of 0.1 counts as drift on a stick, while the on-screen stick counts even at 0.05. The
    // longest result wins.
    const struct {
        const char* name;
        std::vector<InputEvent> events;
        Vec2 onScreen;
        Vec2 expected;
    } cases[] = {
        {"a diagonal", {KeyEvent{Key::W}, KeyEvent{Key::D}}, {}, {0.7071f, 0.7071f}},
        {"opposite keys", {KeyEvent{Key::Left}, KeyEvent{Key::Right}, KeyEvent{Key::Down}}, {}, {0, -1}},
        {"a released key", {KeyEvent{Key::A}, KeyEvent{Key::A, false}}, {}, {}},
        {"lost focus", {KeyEvent{Key::A}, FocusLostEvent()}, {}, {}},
        {"drift", {StickEvent{0, {0.1f, 0.1f}}}, {}, {}},
        {"half tilt", {StickEvent{0, {0.5f, 0}}}, {}, {0.5f, 0}},
        {"a square gate", {StickEvent{0, {1, 1}}}, {}, {0.7071f, 0.7071f}},
        {"two pads", {StickEvent{3, {0, 0.9f}}, StickEvent{4, {0.5f, 0}}, StickEvent{3, {}}}, {}, {0.5f, 0}},
        {"a light thumb", {StickEvent{0, {0.1f, 0}}}, {0, 0.05f}, {0, 0.05f}},
        {"key over thumb", {KeyEvent{Key::S}}, {0.5f, 0}, {0, -1}},
    };
    for (const auto& [name, events, onScreen, expected] : cases) {
        // A new engine for each case keeps held keys from leaking into the next.
        TestEngine engine;
        for (const InputEvent& event : events) Input::Send(event);
        Input::SetOnScreenStick(onScreen);
        // The second frame brings no events, so this also shows that held input lasts.
        engine.Step(2);
        EXPECT_LT(Distance(Input::MoveAxis(), expected), 1e-3f) << name;
    }
}

TEST(Input, EveryPressEndsExactlyOnce) {
    TestEngine engine;
    Input::Send(PointerEvent{MousePointerId, Move, {1, 1}});
    Input::Send(PointerEvent{0, Down, {10, 20}});
    Input::Send(PointerEvent{1, Down, {30, 40}});
    // The mouse move sent first belongs to no press and is dropped.
    Input::Send(PointerEvent{0, Move, {11, 21}});
    EXPECT_THAT(Phases(), IsEmpty());
    engine.Step();
    EXPECT_THAT(Phases(), ElementsAre(Pair(0, Down), Pair(1, Down), Pair(0, Move)));
    EXPECT_EQ(Input::PressedAt(0), Vec2(11, 21));

    Input::Send(PointerEvent{0, Up, {11, 21}});
    // Pointer 1 is already down, so its old press is cancelled before the new one begins. The lost
    // focus cancels that one too, and the late Up finds nothing to end.
    Input::Send(PointerEvent{1, Down, {50, 60}});
    Input::Send(FocusLostEvent());
    Input::Send(PointerEvent{1, Up, {50, 60}});
    engine.Step();
    EXPECT_THAT(Phases(), ElementsAre(Pair(0, Up), Pair(1, Cancel), Pair(1, Down), Pair(1, Cancel)));
    EXPECT_FALSE(Input::PressedAt(0) || Input::PressedAt(1));
}

TEST(Input, TheWheelAddsUpForOneFrame) {
    TestEngine engine;
    Input::Send(WheelEvent{1, {}});
    Input::Send(WheelEvent{2, {5, 6}});
    engine.Step();
    EXPECT_EQ(Input::Wheel().notches, 3);
    // Notches add up, but the position is that of the last event.
    EXPECT_EQ(Input::Wheel().position, Vec2(5, 6));
    engine.Step();
    EXPECT_EQ(Input::Wheel().notches, 0);
}

}  // namespace
}  // namespace pelmora
