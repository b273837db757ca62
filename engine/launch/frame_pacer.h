#pragma once

#include "engine/runtime/clock.h"
#include "engine/runtime/engine_config.h"

namespace pelmora {

/// The most frames a second that this run should make just now; 0 for no limit.
double FrameRateLimit(const EngineConfig& config);

/// Spaces frames evenly on the machine's clock. Time lost in a long frame is not made up for.
class FramePacer {
public:
    /// Sleeps until the next frame is due.
    void Wait(double framesPerSecond);

private:
    SystemTime _clock;
    double _due = 0;
};

}  // namespace pelmora
