#pragma once

#include <memory>
#include <string>

#include "engine/runtime/engine_config.h"

struct SDL_Window;

namespace pelmora {

class Texture;

/// The window, or a hidden stand-in for one, and the graphics context.
class Display {
public:
    /// Throws, with one line that says what to try, when there is no display or no OpenGL ES 3.
    explicit Display(const EngineConfig& config);

    void SetTitle(const std::string& title);
    void SetIcon(const Texture& icon);

    /// Shows what was drawn to the default framebuffer.
    void Swap(int vSyncCount);

    const std::string& DeviceName() const { return _deviceName; }

    /// True when the processor does the graphics card's work.
    bool IsSoftware() const;

private:
    struct Video {
        explicit Video(Output output);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::string _deviceName;
    int _vSyncCount = -1;
};

}  // namespace pelmora
