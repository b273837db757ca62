#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input_events.h"

union SDL_Event;

namespace pelmora {

/// Turns what the window system reports into input events, screen sizes, pauses and the request to quit.
class WindowEvents {
public:
    /// Throws when the system's event queue cannot be opened. Gamepads are optional.
    WindowEvents();
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    /// Passes on all that has happened since the last call.
    void Pump();

private:
    struct Finger {
        std::int64_t device = 0;
        std::int64_t id = 0;

        bool operator==(const Finger&) const = default;
    };

    void Dispatch(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void OnWindow(const SDL_Event& event);

    /// The pointer id of a finger that has just landed.
    int Admit(Finger finger);

    std::vector<std::optional<Finger>> _fingers;  ///< By pointer id.
    bool _hasGamepads = false;
};

}  // namespace pelmora
