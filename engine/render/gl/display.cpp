#include "engine/render/gl/display.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <malloc.h>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace pelmora {

namespace {

constexpr const char* NoDisplay =
    "There is no display to open a window on: start it from a desktop, or try -headless or -no-render.";

[[noreturn]] void ThrowNoGraphics() {
    throw std::runtime_error(fmt::format(
        "OpenGL ES 3 is not available ({}): install libegl-mesa0 and libgl1-mesa-dri, or try -no-render.",
        SDL_GetError()));
}

/// The largest 9:16 that leaves room for the title bar.
Int2 LargestPortraitSize() {
    constexpr int TitleBarRoom = 64;
    SDL_Rect room{0, 0, 540, 960 + TitleBarRoom};
    SDL_GetDisplayUsableBounds(0, &room);
    return Int2(9, 16) * std::max(std::min(room.w / 9, (room.h - TitleBarRoom) / 16), 1);
}

SDL_Window* OpenWindow(const EngineConfig& config) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const bool shown = config.output == Output::Window;
    const Int2 size = shown ? config.screenSize.value_or(LargestPortraitSize()) : Int2(1);
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | flags);
}

/// Mesa's software rasteriser draws with threads of its own, and with them that of Debian 12 (22.3.6) now and
/// then corrupts the heap: under load, glibc aborts on a free inside the driver during the post passes. Off a
/// window the frames are drawn for pictures, where one thread is safe and fast enough, so the drawing stays
/// on the game's thread unless the caller set `LP_NUM_THREADS` itself. Other drivers ignore the variable.
void DrawOnTheGamesThread() {
    setenv("LP_NUM_THREADS", "0", /*replace=*/0);
}

/// A software rasteriser frees and takes back large blocks every frame, and each costs page faults if the
/// allocator hands it to the system in between. What is kept free goes back at calm moments instead
/// (`Device::ReturnFreedMemory`).
void KeepFreedMemory() {
    constexpr int MiB = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 512 * MiB);
    mallopt(M_MMAP_THRESHOLD, 32 * MiB);
}

/// Graphics drivers do not free their globals when they are unloaded, so each run would leak a set.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Display::Video::Video(Output output) {
    const bool shown = output == Output::Window;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (shown) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        DrawOnTheGamesThread();
    }
    // Left to choose, SDL settles for drivers that show nothing, and complains as it probes the others.
    if (shown && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error(NoDisplay);
    if (shown) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    if (shown) throw std::runtime_error(NoDisplay);
    ThrowNoGraphics();
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const EngineConfig& config)
    : _video(config.output),
      _window(OpenWindow(config), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!_context) ThrowNoGraphics();
    _deviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    KeepDriverLoaded();
    if (IsSoftware()) KeepFreedMemory();
    if (config.output != Output::Window) return;
    Int2 pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    Screen::Resize(pixels);
}

void Display::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window.get(), title.c_str());
}

void Display::SetIcon(const Texture& icon) {
    const Int2 size = icon.Size();
    std::vector<Color32> topDown;
    for (int y = size.y - 1; y >= 0; --y) {
        const auto row = icon.Pixels().subspan(static_cast<std::size_t>(y) * size.x, size.x);
        topDown.insert(topDown.end(), row.begin(), row.end());
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), size.x, size.y, 32, size.x * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Display::Swap(int vSyncCount) {
    if (std::exchange(_vSyncCount, vSyncCount) != vSyncCount) SDL_GL_SetSwapInterval(vSyncCount);
    SDL_GL_SwapWindow(_window.get());
}

bool Display::IsSoftware() const {
    return _deviceName.starts_with("llvmpipe") || _deviceName.starts_with("softpipe");
}

}  // namespace pelmora
