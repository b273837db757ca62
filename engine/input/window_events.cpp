/*
 * Drains SDL's event queue and translates it into the engine's input events, screen size changes,
 * pauses and quits. `Pump` hands each event to `Dispatch`, which picks a handler by type.
 * Positions pass through fractions of the window, so mouse and touch end up in the same pixels
 * from the bottom left. The one lasting record is the list of finger slots, whose indices serve as
 * pointer ids and which `OnFinger`, `Admit` and the loss of focus keep up to date.
 */
#include "engine/input/window_events.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"

namespace pelmora {

namespace {

constexpr std::pair<SDL_Scancode, Key> Keys[] = {
    {SDL_SCANCODE_W, Key::W},       {SDL_SCANCODE_A, Key::A},         {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},       {SDL_SCANCODE_UP, Key::Up},       {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_RIGHT, Key::Right},
};

/// From 0..1 across the window, starting at its top left.
Vec2 ScreenPoint(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size());
}

/// The mouse moves in the window's own units, which on a dense display are larger than pixels.
Vec2 MousePoint(Uint32 windowId, Int2 position) {
    // If the window is gone, its units are taken to be pixels. In a window 800 units wide on a
    // screen of 1600 pixels, x = 400 becomes 0.5 and then 800.
    Int2 windowSize = Screen::Size();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
    return ScreenPoint(Vec2(position) / Vec2(windowSize));
}

void OnKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : Keys) {
        // Key repeat sends further presses, which merely set the same key again.
        if (scancode == event.keysym.scancode) Input::Send(KeyEvent{key, event.type == SDL_KEYDOWN});
    }
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const PointerPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
    Input::Send(PointerEvent{MousePointerId, phase, MousePoint(event.windowID, {event.x, event.y})});
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    const Vec2 position = MousePoint(event.windowID, {event.x, event.y});
    // Sent whether or not the button is held; `InputState` drops moves of a pointer that is not
    // pressed.
    Input::Send(PointerEvent{MousePointerId, PointerPhase::Move, position});
}

void OnWheel(const SDL_MouseWheelEvent& event) {
    Input::Send(WheelEvent{event.preciseY, MousePoint(event.windowID, {event.mouseX, event.mouseY})});
}

void OnGamepadMoved(SDL_JoystickID id) {
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(id);
    if (!gamepad) return;
    // Both axes are read whichever moved, because the event carries the whole tilt. SDL's y grows
    // downwards, hence the minus.
    const Vec2 raw(SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX),
                   -SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY));
    Input::Send(StickEvent{id, raw / float{SDL_JOYSTICK_AXIS_MAX}});
}

void OnGamepadUnplugged(SDL_JoystickID id) {
    if (SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(gamepad);
    // Sent even if the gamepad is no longer found, since its last tilt would otherwise go on
    // steering.
    Input::Send(StickEvent{id, {}});
}

void OnResized(Uint32 windowId) {
    Int2 pixels;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // A size without area is ignored, and the screen keeps the one it had.
    if (pixels.x > 0 && pixels.y > 0) Screen::Resize(pixels);
}

// A touchpad's contacts are not points on the screen, so `OnFinger` leaves them out.
bool IsTouchpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

WindowEvents::WindowEvents() {
    // Left to itself, SDL reports a finger a second time as the mouse, and the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front then counts as a click in the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
    // Gamepads are optional: a failure here is remembered rather than thrown, so that the
    // destructor quits just what was started.
    _hasGamepads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // An input method would take the letter keys for itself.
    SDL_StopTextInput();
}

WindowEvents::~WindowEvents() {
    if (_hasGamepads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void WindowEvents::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
}

void WindowEvents::Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
        case SDL_MOUSEMOTION: return OnMouseMotion(event.motion);
        case SDL_MOUSEWHEEL: return OnWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event);
        // `which` is a device index here, but an instance id in the two cases below. A gamepad
        // must be opened before it reports its axes.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: return OnGamepadUnplugged(event.cdevice.which);
        case SDL_CONTROLLERAXISMOTION: return OnGamepadMoved(event.caxis.which);
        case SDL_WINDOWEVENT: return OnWindow(event);
        case SDL_APP_WILLENTERBACKGROUND: return Application::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return Application::SetPaused(false);
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return Application::Quit();
    }
}

void WindowEvents::OnFinger(const SDL_Event& event) {
    if (IsTouchpad(event.tfinger.touchId)) return;
    const Finger finger{event.tfinger.touchId, event.tfinger.fingerId};
    const Vec2 position = ScreenPoint({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN)
        return Input::Send(PointerEvent{Admit(finger), PointerPhase::Down, position});

    const auto slot = std::find(_fingers.begin(), _fingers.end(), finger);
    // A finger without a slot, such as one still down after the focus was lost, is ignored until
    // it presses again.
    if (slot == _fingers.end()) return;
    const bool lifted = event.type == SDL_FINGERUP;
    const int id = static_cast<int>(slot - _fingers.begin());
    Input::Send(PointerEvent{id, lifted ? PointerPhase::Up : PointerPhase::Move, position});
    // The slot is emptied, not removed, because removal would shift the ids of the others. If
    // fingers 0 and 1 are down and 0 lifts, 1 keeps its id and the next finger gets 0.
    if (lifted) slot->reset();
}

int WindowEvents::Admit(Finger finger) {
    // A finger that already has a slot keeps it, so a repeated press carries the same id and
    // `InputState` cancels the earlier one. Failing that, the first empty slot is taken, then a
    // new one at the end.
    auto slot = std::find(_fingers.begin(), _fingers.end(), finger);
    if (slot == _fingers.end()) slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    // Growing the list may invalidate `slot`, so it is taken anew from the result.
    if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    *slot = finger;
    return static_cast<int>(slot - _fingers.begin());
}

void WindowEvents::OnWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return OnResized(event.window.windowID);
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        // A minimised window may come back maximised, so this ends the pause too.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_CLOSE: return Application::Quit();
        // Forgetting the fingers keeps their later moves and lifts from being sent, as the event
        // cancels their pointers. Losing the focus does not by itself pause the game.
        case SDL_WINDOWEVENT_FOCUS_LOST: _fingers.clear(); return Input::Send(FocusLostEvent());
    }
}

}  // namespace pelmora
