#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/ui_rect.h"
#include "tests/engine/support/test_engine.h"

/// Plays the interface as a player does: by pointer events, which reach only what is on top.
namespace pelmora::TestUi {

/// The root of a new canvas that fits the screen's width.
UiRect& CreateCanvas();

// Searches look at the active objects of the running canvases, in drawing order.

/// By its name, or by several with slashes between, each somewhere below the last: "Shop/Close". Throws when
/// there is none.
SceneObject& Named(std::string_view path);

/// The object of the first text that contains the fragment. Throws when there is none.
SceneObject& WithText(std::string_view fragment);

bool IsShown(std::string_view path);
bool ShowsText(std::string_view fragment);

/// Every text shown that is not empty, or those under one object.
std::vector<std::string> Texts();
std::vector<std::string> Texts(const SceneObject& under);

/// In pixels from the bottom left.
Vec2 CenterOf(const SceneObject& object);

// Each of these runs the frames that it takes.

void Press(TestEngine& engine, Vec2 at, int finger = 0);
void MoveTo(TestEngine& engine, Vec2 to, int finger = 0);
void Release(TestEngine& engine, Vec2 at, int finger = 0);
void Tap(TestEngine& engine, Vec2 at);
void Tap(TestEngine& engine, const SceneObject& object);

/// Presses, moves evenly over some frames, and lets go while still moving.
void Drag(TestEngine& engine, Vec2 from, Vec2 to, int frames = 10);
void Drag(TestEngine& engine, const SceneObject& object, Vec2 byPixels, int frames = 10);

void TurnWheel(TestEngine& engine, Vec2 at, float notches);

}  // namespace pelmora::TestUi
