/*
 * Checks how long routines wait, when they end and where their errors go. The tests hand small
 * coroutines to a component, step the engine a known number of frames, then look at the handle, a
 * counter or the log. In the fixture the engine stands before the owner, since members are built
 * in that order and the owner's object needs an engine.
 */
#include <gmock/gmock.h>

#include "engine/runtime/time.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

struct Owner : Component {};

Routine WaitFor(Wait wait) {
    co_await wait;
}

// The unnamed parameter still lives in the coroutine's frame, so the pointer's use count tells
// whether that frame has been freed.
Routine Hold(std::shared_ptr<int> /*held*/) {
    co_await WaitFor(GameSeconds(100));
}

Routine FailLater() {
    co_await NextFrame();
    throw std::runtime_error("spilt");
}

// An action that throws leaves the count at 0; a routine that is stopped during the second wait
// leaves it at 1.
Routine DoThenCount(std::function<void()> action, int* count) {
    co_await NextFrame();
    action();
    ++*count;
    co_await NextFrame();
    ++*count;
}

class Routines : public testing::Test {
protected:
    // The handle turns false when the routine ends. The 100 expected during the pause below is the
    // cap, not the length of a wait.
    int FramesUntilItEnds(Wait wait, int most = 100) {
        const RoutineHandle routine = owner.Run(WaitFor(wait));
        int frames = 0;
        for (; routine && frames < most; ++frames) engine.Step();
        return frames;
    }

    TestEngine engine;
    Owner& owner = SceneObject::Create("owner").Add<Owner>();
};

TEST_F(Routines, OnlyGameTimeStopsInAPause) {
    // A frame lasts a sixtieth of a second here, so one second takes 60 frames. A wait of 0 still
    // takes one.
    EXPECT_EQ(FramesUntilItEnds(GameSeconds(1)), 60);
    EXPECT_EQ(FramesUntilItEnds(GameSeconds(0)), 1);
    Time::SetScale(0);
    EXPECT_EQ(FramesUntilItEnds(GameSeconds(0.1f)), 100);
    EXPECT_EQ(FramesUntilItEnds(RealSeconds(0.5f)), 30);
    EXPECT_EQ(FramesUntilItEnds(Frames(3)), 3);
    EXPECT_EQ(FramesUntilItEnds(EndOfFrame()), 1);
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(Routines, ALongFrameIsCappedInGameTimeOnly) {
    engine.Time().frameSeconds = 5;
    engine.Step();
    EXPECT_EQ(Time::Delta(), Time::MaxDelta);
    EXPECT_EQ(Time::UnscaledDelta(), 5);
    EXPECT_EQ(Time::UtcNow(), TestStartUtc + 5);
}

TEST_F(Routines, EndWithTheirOwnerAndFreeWhatTheyHold) {
    const std::function<void(Owner&, RoutineHandle)> endings[] = {
        [](Owner& self, RoutineHandle routine) { self.StopRoutine(routine); },
        [](Owner& self, RoutineHandle) { self.StopAllRoutines(); },
        [](Owner& self, RoutineHandle) { self.Destroy(); },
        [](Owner& self, RoutineHandle) { self.Object().SetActive(false); }};
    for (const auto& end : endings) {
        Owner& holder = SceneObject::Create("holder").Add<Owner>();
        const auto held = std::make_shared<int>();
        const RoutineHandle routine = holder.Run(Hold(held));
        // Disabling the component leaves its routine running, whereas making the object inactive,
        // the last of the endings above, stops it.
        holder.SetEnabled(false);
        engine.Step();
        EXPECT_TRUE(routine);
        end(holder, routine);
        EXPECT_FALSE(routine);
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(Routines, OneThatDestroysItsOwnerRunsOnToItsNextWait) {
    int count = 0;
    owner.Run(DoThenCount([this] { owner.Object().DestroyNow(); }, &count));
    engine.Step(3);
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, OneThatOutlivesWhatItWaitedOnIsToldSo) {
    const Handle<SceneObject> target = SceneObject::Create("target");
    int count = 0;
    owner.Run(DoThenCount([target] { target->SetName("too late"); }, &count));
    target->DestroyNow();
    engine.Step(3);
    EXPECT_EQ(count, 0);
    EXPECT_THAT(engine.TakeProblems(), testing::ElementsAre(testing::HasSubstr("destroyed")));
}

TEST_F(Routines, ANestedErrorReachesTheCallerAndNestingCostsNoFrame) {
    std::string caught;
    // The pointer is a parameter and not a capture: the lambda object is gone after this
    // statement, while parameters live on in the coroutine's frame.
    owner.Run([](std::string* message) -> Routine {
        // So many that a cost of one frame each, or of some stack kept for each, could not go
        // unnoticed.
        for (int i = 0; i < 100'000; ++i) co_await []() -> Routine { co_return; }();
        try {
            co_await FailLater();
        } catch (const std::runtime_error& error) {
            *message = error.what();
        }
        co_await FailLater();
    }(&caught));
    engine.Step();
    EXPECT_EQ(caught, "spilt");
    engine.Step();
    EXPECT_THAT(engine.TakeProblems(), testing::ElementsAre("[Owner] spilt"));
}

}  // namespace
}  // namespace pelmora
