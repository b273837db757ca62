/*
 * Lets a test use the interface as a player would: find what is shown by name or text, then touch
 * it at its place on the screen. Lookups walk the running canvases, skip inactive objects and stop
 * at the first match. Gestures are made of single input events, each followed by one frame, so two
 * events never share a frame.
 */
#include "tests/engine/support/test_ui.h"

#include <stdexcept>

#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_text.h"
#include "engine/input/input.h"

namespace pelmora::TestUi {

namespace {

template <class Test>
SceneObject* FindShown(const Test& test) {
    for (const Canvas* canvas : Canvas::Running()) {
        for (const Handle<SceneObject>& object : canvas->Object().Subtree(Inactive::Skip)) {
            if (test(*object)) return object.Get();
        }
    }
    return nullptr;
}

SceneObject* FindNamed(std::string_view path) {
    // The last name must be the object's own; the others are matched upwards, and levels in
    // between may be left out. For "Menu/Play", a Play inside a Row inside a Menu fits: Play is
    // struck off, Row is passed over, Menu is struck off. The names are copied for each object
    // because matching uses them up.
    return FindShown([wanted = Split(path, '/')](const SceneObject& object) {
        auto names = wanted;
        if (object.Name() != names.back()) return false;
        for (const SceneObject* above = &object; above && !names.empty(); above = above->Parent()) {
            if (above->Name() == names.back()) names.pop_back();
        }
        return names.empty();
    });
}

SceneObject* FindText(std::string_view fragment) {
    return FindShown([&](const SceneObject& object) {
        const auto* label = FindRunning<UiText>(object);
        return label && Contains(label->text, fragment);
    });
}

SceneObject& Required(SceneObject* found, std::string_view sought) {
    // Failing here names what was sought, where a null pointer would tell the test nothing.
    if (!found) throw std::runtime_error("The interface shows no \"" + std::string(sought) + "\".");
    return *found;
}

void Play(TestEngine& engine, const InputEvent& event) {
    // Sent before the frame, so that this very frame handles it.
    Input::Send(event);
    engine.Step();
}

}  // namespace

UiRect& CreateCanvas() {
    Canvas& canvas = SceneObject::Create("Canvas").Add<Canvas>();
    canvas.match = 0;
    return canvas.Rect();
}

SceneObject& Named(std::string_view path) {
    return Required(FindNamed(path), path);
}

SceneObject& WithText(std::string_view fragment) {
    return Required(FindText(fragment), fragment);
}

bool IsShown(std::string_view path) {
    return FindNamed(path) != nullptr;
}

bool ShowsText(std::string_view fragment) {
    return FindText(fragment) != nullptr;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Canvas* canvas : Canvas::Running()) {
        for (std::string& text : Texts(canvas->Object())) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<std::string> Texts(const SceneObject& under) {
    std::vector<std::string> texts;
    for (const Handle<UiText>& label : under.GetAllInChildren<UiText>()) {
        // The search leaves out inactive objects but not disabled components, so those are dropped
        // here.
        if (label->IsRunning() && !label->text.empty()) texts.push_back(label->text);
    }
    return texts;
}

Vec2 CenterOf(const SceneObject& object) {
    // The object itself must carry a UiRect.
    return object.Get<UiRect>()->ScreenBounds().Center();
}

void Press(TestEngine& engine, Vec2 at, int finger) {
    Play(engine, PointerEvent{finger, PointerPhase::Down, at});
}

void MoveTo(TestEngine& engine, Vec2 to, int finger) {
    Play(engine, PointerEvent{finger, PointerPhase::Move, to});
}

void Release(TestEngine& engine, Vec2 at, int finger) {
    Play(engine, PointerEvent{finger, PointerPhase::Up, at});
}

void Tap(TestEngine& engine, Vec2 at) {
    Press(engine, at);
    Release(engine, at);
}

void Tap(TestEngine& engine, const SceneObject& object) {
    Tap(engine, CenterOf(object));
}

void Drag(TestEngine& engine, Vec2 from, Vec2 to, int frames) {
    Press(engine, from);
    // With 4 frames from 0 to 100, the press is at 0, the moves at 25, 50 and 75, and the release
    // at 100, so five frames run in all. With 1 there is no move. The cast is needed, as 1 / 4 in
    // whole numbers is 0.
    for (int frame = 1; frame < frames; ++frame)
        MoveTo(engine, Lerp(from, to, static_cast<float>(frame) / frames));
    Release(engine, to);
}

void Drag(TestEngine& engine, const SceneObject& object, Vec2 byPixels, int frames) {
    // Both ends are worked out before the press, so the goal stays put even if the object follows
    // the finger.
    Drag(engine, CenterOf(object), CenterOf(object) + byPixels, frames);
}

void TurnWheel(TestEngine& engine, Vec2 at, float notches) {
    Play(engine, WheelEvent{notches, at});
}

}  // namespace pelmora::TestUi
