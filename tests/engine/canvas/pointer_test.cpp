/*
 * Drives simulated fingers and a wheel through hit testing, buttons, drags, scroll views and
 * sliders. Press, Drag, Tap and Release feed the engine, which finds the target under the pointer
 * and calls the handlers there or on its ancestors. The handlers and listeners record what they
 * hear, and the tests compare those records and the resulting positions. The canvas scale is 1, so
 * canvas units equal screen units.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/ui_button.h"
#include "engine/canvas/controls/ui_scroll_view.h"
#include "engine/canvas/controls/ui_slider.h"
#include "engine/canvas/pointer/hit_test.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_mask.h"
#include "engine/canvas/ui_text.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {
namespace {

using namespace TestUi;

// Writes down press events in the order they come, each followed by a space, so that a whole
// sequence compares as one string.
struct PressLog : Component, PressHandler {
    void OnPointerDown(const UiPointer&) override { heard += "down "; }
    void OnPointerUp(const UiPointer&) override { heard += "up "; }
    void OnPointerExit(const UiPointer&) override { heard += "exit "; }
    std::string heard;
};

// Takes both clicks and drags. Travel is added up per pointer id, and there is room only for ids 0
// and 1.
struct Pad : Component, ClickHandler, DragHandler {
    void OnClick(const UiPointer& pointer) override { clicksAfterDrag.push_back(pointer.dragged); }
    void OnDrag(const UiPointer& pointer) override { travels[pointer.id] += pointer.delta; }
    std::vector<bool> clicksAfterDrag;
    Vec2 travels[2];
};

class Pointers : public testing::Test {
protected:
    /// A transparent target, placed from its parent's bottom left.
    static UiRect& Panel(UiRect& parent, Vec2 min, Vec2 max) {
        UiRect& panel = parent.CreateChild("Panel", {0, 0}, {0, 0}, min, max);
        panel.Add<UiImage>().color = Colors::Clear;
        return panel;
    }

    // All buttons made here share one counter, so a click that reaches the wrong button shows up
    // in it too.
    UiButton& CountClicks(UiRect& rect) {
        UiButton& button = rect.Add<UiButton>();
        button.AddListener([this] { ++clicks; });
        return button;
    }

    TestEngine engine;
    UiRect& root = CreateCanvas();
    int clicks = 0;
};

TEST_F(Pointers, HitTheTopmostRunningTarget) {
    UiRect& back = Panel(root, {0, 0}, {500, 500});
    UiRect& front = Panel(root, {100, 100}, {300, 300});
    // Placed from the front panel's corner, it covers 250 to 400 on the screen and so sticks out
    // of its parent, which ends at 300.
    UiRect& overhang = Panel(front, {150, 150}, {300, 300});
    const Vec2 onOverhang{350, 350};
    EXPECT_EQ(HitTest({200, 200}), &front.Object());
    EXPECT_EQ(HitTest(onOverhang), &overhang.Object());
    EXPECT_EQ(HitTest({600, 600}), nullptr);

    // From here each step builds on the last. The mask cuts off hits outside the front panel, the
    // image's flag removes one target, the group's flag removes the panel with everything under
    // it, and the disabled canvas removes all.
    front.Add<UiMask>();
    EXPECT_EQ(HitTest(onOverhang), &back.Object());
    EXPECT_EQ(HitTest({275, 275}), &overhang.Object());
    overhang.Object().Get<UiImage>()->takesTaps = false;
    EXPECT_EQ(HitTest({275, 275}), &front.Object());
    front.Add<UiGroup>().takesTaps = false;
    EXPECT_EQ(HitTest({275, 275}), &back.Object());
    root.Object().Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitTest({275, 275}), nullptr);
}

TEST_F(Pointers, ATapClimbsToTheNearestButtonWhichSwallowsIt) {
    UiRect& dim = Panel(root, {0, 0}, {1000, 1000});
    CountClicks(dim);
    UiRect& card = Panel(dim, {100, 100}, {300, 300});
    card.CreateChild("Label").Add<UiText>().text = "Fermer";
    Tap(engine, WithText("Ferm"));
    EXPECT_EQ(clicks, 1);

    // A button that is not interactive still swallows the tap, which therefore does not climb on
    // to the button behind it.
    CountClicks(card).interactive = false;
    Tap(engine, Named("Panel/Label"));
    // This panel covers the dim one but is not its child, so a tap on it has no button to climb
    // to.
    Panel(root, {500, 500}, {600, 600});
    Tap(engine, {550, 550});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, APressAlwaysEndsButClicksOnlyWhereItBegan) {
    UiRect& button = Panel(root, {0, 0}, {200, 200});
    CountClicks(button);
    const PressLog& log = button.Add<PressLog>();
    Drag(engine, {100, 100}, {400, 100});
    EXPECT_EQ(log.heard, "down exit up ");

    Press(engine, {100, 100});
    // An event that is sent waits for the next Step, so the cancel is heard only after it.
    Input::Send(PointerEvent{0, PointerPhase::Cancel, {100, 100}});
    engine.Step();
    Press(engine, {100, 100});
    // The press ends when its target is switched off, and the release that follows must not add a
    // second "up".
    button.Object().SetActive(false);
    Release(engine, {100, 100});
    EXPECT_EQ(log.heard, "down exit up down up down up ");
    EXPECT_EQ(clicks, 0);

    button.Object().SetActive(true);
    Drag(engine, {100, 100}, {150, 100});
    EXPECT_EQ(clicks, 1) << "nothing takes the drag, so a shaky finger still clicks";
}

TEST_F(Pointers, EachFingerDragsOnItsOwnAndAClickKnowsOfTheDrag) {
    const Pad& pad = Panel(root, {0, 0}, {500, 500}).Add<Pad>();
    // Four units are too short for a drag: the click reports none, and nothing is added to the
    // travel.
    Drag(engine, {100, 100}, {104, 100});
    Press(engine, {100, 100}, 1);
    Drag(engine, {300, 300}, {340, 380});
    // The second finger leaves the pad but goes on dragging it, which gives 900 - 100 = 800. Let
    // go outside, it makes no click.
    Release(engine, {900, 100}, 1);
    EXPECT_THAT(pad.clicksAfterDrag, testing::ElementsAre(false, true));
    EXPECT_EQ(pad.travels[0], Vec2(40, 80));
    EXPECT_EQ(pad.travels[1], Vec2(800, 0));
}

TEST_F(Pointers, AButtonMayBeDestroyedInsideItsOwnClick) {
    for (const auto destroy : {&SceneObject::Destroy, &SceneObject::DestroyNow}) {
        const Handle<UiButton> button = CountClicks(Panel(root, {0, 0}, {200, 200}));
        button->AddListener([button, destroy] {
            // This drops the listener that is now running, whose captures the next statement still
            // reads, so the button has to keep it alive until it returns.
            button->RemoveAllListeners();
            (button->Object().*destroy)();
        });
        button->AddListener([] { ADD_FAILURE() << "A removed listener ran."; });
        Tap(engine, {100, 100});
        EXPECT_FALSE(button);
        // The place is empty now, so this tap must not be counted: one click in each round makes
        // two.
        Tap(engine, {100, 100});
    }
    EXPECT_EQ(clicks, 2);
}

class ScrollView : public Pointers {
protected:
    ScrollView() {
        view.Add<UiMask>();
        view.Add<UiScrollView>().content = content;
        // With the pivot on the top edge the content grows downwards, and its anchored y equals
        // the distance scrolled, from 0 to 3000 - 600 = 2400.
        content.pivot = {0.5f, 1};
        content.ownSize.y = 3000;
        // Scrolling has to coast even while game time stands still.
        Time::SetScale(0);
    }
    float Scrolled() const { return content.anchoredPosition.y; }

    UiRect& view = Panel(root, {0, 0}, {500, 600});
    UiRect& content = view.CreateChild("Content", {0, 1}, {1, 1});
};

TEST_F(ScrollView, ADragFromAButtonScrollsThenCoastsAndCancelsTheClick) {
    UiRect& tile = Panel(content, {0, 2400}, {500, 3000});
    CountClicks(tile);
    const PressLog& log = tile.Add<PressLog>();
    Drag(engine, {100, 100}, {150, 300});
    EXPECT_EQ(content.anchoredPosition, Vec2(0, 200));
    EXPECT_EQ(log.heard, "down up ");
    EXPECT_EQ(clicks, 0);

    engine.Play(0.2);
    const float coasted = Scrolled();
    EXPECT_GT(coasted, 300);
    // The tile has moved up by more than 300, so this touch lands on the view itself.
    Tap(engine, {100, 10});
    engine.Play(0.2);
    EXPECT_EQ(Scrolled(), coasted) << "a touch stops it";
}

TEST_F(ScrollView, StaysWithinItsContent) {
    TurnWheel(engine, {100, 100}, 1);
    EXPECT_EQ(Scrolled(), 0);
    TurnWheel(engine, {100, 100}, -2);
    // One notch moves the content by 60.
    EXPECT_EQ(Scrolled(), 120);
    Drag(engine, {100, 100}, {100, 1500}, 3);
    engine.Play(1);
    EXPECT_NEAR(Scrolled(), 2400, 0.01f);
    // Content that shrinks pulls the position back to the new limit, 1000 - 600 = 400, or to 0
    // once it is shorter than the view.
    for (const auto& [height, scrolled] : {std::pair{1000.0f, 400.0f}, {200.0f, 0.0f}}) {
        content.ownSize.y = height;
        engine.Step();
        EXPECT_NEAR(Scrolled(), scrolled, 0.01f);
    }
}

TEST_F(Pointers, ASliderJumpsToATapAndFollowsItsHandle) {
    UiRect& area = Panel(root, {0, 0}, {480, 100});
    UiRect& fill = area.CreateChild("Fill");
    UiRect& travel = area.CreateChild("Travel", {0, 0}, {1, 1}, {40, 0}, {-40, 0});
    UiRect& handle = Panel(travel, {-40, 0}, {40, 0});
    UiSlider& slider = area.Add<UiSlider>();
    slider.SetParts(fill, handle);
    std::vector<float> heard;
    const Connection connection = slider.Changed().Connect([&](float value) { heard.push_back(value); });

    slider.SetValueSilently(1);
    Tap(engine, {140, 50});
    // The handle's centre travels from 40 to 440, so a tap at 140 means (140 - 40) / 400 = 0.25,
    // and the fill takes a quarter of 480.
    EXPECT_EQ(fill.Size(), Vec2(120, 100));
    EXPECT_EQ(CenterOf(handle.Object()), Vec2(140, 50));
    // The handle is caught 25 to the right of its centre and keeps that distance: 265 - 25 = 240
    // gives 0.5. The height of the finger does not matter.
    Drag(engine, {165, 50}, {265, 900}, 1);
    Drag(engine, handle.Object(), {-2000, 0}, 3);
    EXPECT_THAT(heard, testing::ElementsAre(0.25f, 0.5f, 0));
}

}  // namespace
}  // namespace pelmora
