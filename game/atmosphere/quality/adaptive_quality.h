#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pelmora {

/// Applies the run's first preset, then judges the frame times window by window. A slow device steps down a
/// preset, if the player left the choice to the game; one that cannot hold 60 frames a second drops to 30.
class AdaptiveQuality final : public Component {
private:
    void Start() override;
    void Update() override;

    void OnZoneLoaded();
    void CloseWindow();
    void CheckCadence();
    void CheckSpeed();

    std::vector<float> _frames;  ///< Milliseconds, of the current window.
    double _windowStart = 0;     ///< Real seconds, as is the next.
    double _graceUntil = 0;      ///< Frames before this are not held against the device.
    int _slowWindows = 0;        ///< In a row, as is the next.
    int _unevenWindows = 0;
};

}  // namespace pelmora
