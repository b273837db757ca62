/*
 * Checks in which order scenes, objects and components come to life and end, by letting components
 * write their callbacks into one global string. A test steps the engine, takes the string and
 * compares it, so a missing, doubled or misplaced callback shows up. The string outlives the
 * engines, which still write to it as they shut down, so the fixture empties it before a test
 * begins. The last test builds its own engines, because it needs two in a row.
 */
#include <gmock/gmock.h>

#include "engine/runtime/job.h"
#include "engine/runtime/per_run.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string story;

std::string TakeStory() {
    return std::exchange(story, {});
}

/// Writes each of its callbacks into the story, then does what the test asked for at that callback.
class Teller : public Component {
public:
    // Without a callback name the comparison in Tell matches nothing, so the empty action is never
    // called.
    Teller() = default;
    Teller(std::string callback, std::function<void(Teller&)> action)
        : _callback(std::move(callback)), _action(std::move(action)) {}

private:
    // The entry is written before the action runs, so a callback that throws or destroys its own
    // object is still on record, and whatever the action sets off comes after it.
    void Tell(std::string_view callback) {
        story += Object().Name() + "." + std::string(callback) + " ";
        if (callback == _callback) _action(*this);
    }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void Start() override { Tell("start"); }
    void Update() override { Tell("update"); }
    void LateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    std::string _callback;
    std::function<void(Teller&)> _action;
};

struct EarlyTeller : Teller {
    // A lower order goes first: `a` is created, started and updated before `b`, although BuildPair
    // adds it later.
    static constexpr int ExecutionOrder = -100;
};

Routine BuildPair(Scene& scene) {
    scene.Create("b").Add<Teller>();
    Job<std::string> name([] { return "a"; });
    co_await name.Finished();
    co_await Frames(2);
    SceneObject::Create(name.Take()).Add<EarlyTeller>();
}

Routine BuildNothing(Scene&) {
    co_return;
}

class Lifecycle : public testing::Test {
protected:
    Lifecycle() { story.clear(); }
    TestEngine engine;
};

TEST_F(Lifecycle, AnAdditiveSceneRunsNothingUntilItIsWholeAndAnnounced) {
    engine.Start({.scenes = {{"First", BuildNothing}, {"Pair", BuildPair}}});
    const Connection announce =
        Scenes::Loaded().Connect([](Scene& scene, LoadMode) { story += scene.Name() + " "; });
    EXPECT_FALSE(Scenes::LoadAdditive("Unknown"));

    const auto load = Scenes::LoadAdditive("Pair");
    // Two frames leave the builder in the middle of its waits. Its `b` was made before them, yet
    // no search finds it, not even one that includes inactive things.
    engine.Step(2);
    EXPECT_FALSE(load->done || Scenes::FindFirst<Teller>(Inactive::Include) || Scenes::FindObject("b"));
    engine.Step();
    EXPECT_TRUE(load->done);
    // The scene's name falls between the last enable and the first start, so listeners meet a
    // whole scene in which nothing has started.
    EXPECT_EQ(TakeStory(),
              "a.create a.enable b.create b.enable Pair a.start b.start a.update b.update a.late b.late ");

    // An object moved to another scene does not go down with its old one: `a` is destroyed, while
    // `b` is updated in that same frame.
    const Handle<SceneObject> adopted = Scenes::FindObject("b");
    adopted->MoveToScene(Scenes::Main());
    const auto unload = Scenes::Unload(Scenes::Find("Pair"));
    engine.Step();
    EXPECT_TRUE(unload->done && adopted && !Scenes::Find("Pair"));
    EXPECT_EQ(TakeStory(), "a.disable a.destroy b.update b.late ");
}

TEST_F(Lifecycle, HooksSurroundTheFirstSceneAndMayReplaceIt) {
    engine.Start({.scenes = {{"First", BuildNothing}, {"Pair", BuildPair}},
                  .beforeFirstScene = {[] { Scenes::ReplaceFirst("Pair"); }},
                  .afterFirstScene = {[] { story += "hook"; }}});
    EXPECT_EQ(Scenes::Main().Name(), "Pair");
    EXPECT_EQ(TakeStory(), "a.create a.enable b.create b.enable hook");
}

TEST_F(Lifecycle, AFailedBuilderLeavesNoScene) {
    const auto fail = [](Scene& scene) -> Routine {
        scene.Create("half").Add<Teller>();
        throw std::runtime_error("no ground");
    };
    // Start passes the builder's error on to its caller, while the later load only logs it. There
    // `done` means that loading is over, not that it succeeded.
    EXPECT_THROW(engine.Start({.scenes = {{"Broken", fail}}}), std::runtime_error);
    const auto load = Scenes::LoadAdditive("Broken");
    engine.Step();
    EXPECT_TRUE(load->done && !Scenes::Find("Broken"));
    // One entry for each attempt. They have to be taken, since an untaken problem fails the test
    // when the engine is destroyed.
    EXPECT_THAT(engine.TakeProblems(), ElementsAre("[Broken] no ground", "[Broken] no ground"));
    EXPECT_EQ(story, "");
}

TEST_F(Lifecycle, AComponentMayEndItselfInAnyCallback) {
    using Action = std::function<void(Teller&)>;
    const Action endings[] = {[](Teller& self) { self.Destroy(); },
                              [](Teller& self) { self.Object().Destroy(); },
                              [](Teller& self) { self.Object().DestroyNow(); }};
    // Disable follows only where enable came before it, so a component that ends itself in create
    // goes straight on to destroy.
    const std::pair<const char*, const char*> cases[] = {
        {"create", "x.create x.destroy "},
        {"enable", "x.create x.enable x.disable x.destroy "},
        {"start", "x.create x.enable x.start x.disable x.destroy "},
        {"update", "x.create x.enable x.start x.update x.disable x.destroy "},
        {"late", "x.create x.enable x.start x.update x.late x.disable x.destroy "}};
    for (const Action& ending : endings) {
        for (const auto& [callback, expected] : cases) {
            const Handle<Teller> teller = SceneObject::Create("x").Add<Teller>(callback, ending);
            // A survivor would give itself away by another update in the second frame.
            engine.Step(2);
            EXPECT_FALSE(teller);
            EXPECT_EQ(TakeStory(), expected);
        }
    }
}

TEST_F(Lifecycle, CreationWaitsForAnActiveObjectAndStartForAnEnabledComponent) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Teller& teller =
        parent.CreateChild("x").Add<Teller>("create", [](Teller& self) { self.SetEnabled(false); });
    engine.Step();
    EXPECT_EQ(TakeStory(), "");
    parent.SetActive(true);
    engine.Step();
    EXPECT_EQ(TakeStory(), "x.create ");
    teller.SetEnabled(true);
    engine.Step();
    parent.SetActive(false);
    parent.SetActive(true);
    engine.Step();
    // Going inactive and back repeats disable and enable, but start happens only once.
    EXPECT_EQ(TakeStory(), "x.enable x.start x.update x.late x.disable x.enable x.update x.late ");
}

TEST_F(Lifecycle, HandlesDieAtTheEndOfTheFrameAndNeverComeBack) {
    SceneObject& parent = SceneObject::Create("parent");
    const Handle<SceneObject> child = parent.CreateChild("child");
    const Handle<SceneObject> copy = child;
    parent.Destroy();
    parent.Destroy();
    // Until the frame ends, the child can still be reached through its handle, though searches
    // already pass over it. The second Destroy changes nothing.
    EXPECT_TRUE(child && child->IsDestroyed() && !Scenes::FindObject("child"));
    engine.Step();
    // Made once the child is gone, so that a handle which merely remembered a place could mistake
    // the newcomer for it.
    const Handle<SceneObject> newcomer = SceneObject::Create("newcomer");
    EXPECT_FALSE(child);
    EXPECT_TRUE(child == copy && child != newcomer);
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(Lifecycle, AnErrorIsLoggedAndTheFrameGoesOn) {
    SceneObject::Create("bad").Add<Teller>("update", [](Teller&) { throw std::runtime_error("burnt"); });
    SceneObject::Create("good").Add<Teller>();
    engine.Step();
    EXPECT_THAT(engine.TakeProblems(), ElementsAre("[Teller] burnt"));
    // The throw costs no more than the rest of that one callback: `good` is still updated, and
    // `bad` still gets its late update.
    EXPECT_THAT(story, HasSubstr("good.update bad.late good.late"));
}

TEST_F(Lifecycle, ASubscriptionEndsWithItsComponent) {
    Signal<int> signal;
    int heard = 0;
    Teller& teller = SceneObject::Create("x").Add<Teller>();
    teller.Listen(signal, [&](int value) { heard += value; });
    signal.Raise(1);
    teller.Object().DestroyNow();
    signal.Raise(2);
    EXPECT_EQ(heard, 1);
}

TEST(Engine, ASecondBootStartsAfresh) {
    struct Counter {
        int boots = 0;
    };
    Handle<Teller> earlier;
    for (int boot = 0; boot < 2; ++boot) {
        {
            TestEngine engine;
            engine.Start({.scenes = {{"Pair", BuildPair}}});
            Scenes::LoadAdditive("Pair");  // still under way at shutdown
            engine.Step();
            EXPECT_EQ(++PerRun<Counter>().boots, 1);
            EXPECT_EQ(Scenes::FindAll<Teller>().size(), 2u);
            // In the second round this handle comes from the engine before, and must stay dead
            // although new tellers exist.
            EXPECT_FALSE(earlier);
            earlier = Scenes::FindFirst<Teller>();
            // From here on only the shutdown writes. It goes in reverse order and disables both
            // components before it destroys the first; the half-built scene leaves no entry.
            story.clear();
        }
        EXPECT_EQ(story, "b.disable a.disable b.destroy a.destroy ");
    }
}

}  // namespace
}  // namespace pelmora
