#include "engine/launch/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL_video.h>

#include "engine/render/quality.h"

namespace pelmora {

namespace {

constexpr int UsualFrameRate = 60;

/// A hidden window, and some drivers, do not wait for the display. A limit just above its rate holds those
/// back, and leaves the timing to vertical sync where that works.
constexpr double SyncHeadroom = 1.05;

int FastestRefreshRate() {
    int fastest = UsualFrameRate;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(display, &mode) == 0) fastest = std::max(fastest, mode.refresh_rate);
    }
    return fastest;
}

}  // namespace

double FrameRateLimit(const EngineConfig& config) {
    if (config.fixedStep) return 0;
    if (config.output != Output::Window) return UsualFrameRate;
    const RenderQuality& quality = Quality();
    if (quality.targetFrameRate > 0) return quality.targetFrameRate;
    return quality.vSyncCount > 0 ? SyncHeadroom * FastestRefreshRate() / quality.vSyncCount : 0;
}

void FramePacer::Wait(double framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const double now = _clock.SecondsSinceStart();
    _due = std::max(_due + 1 / framesPerSecond, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(_due - now));
}

}  // namespace pelmora
