#pragma once

#include <string_view>

#include "game/capture/run_frame.h"

namespace pelmora {

/// A photo tour that belongs to one zone's scene, dormant unless "-capture" names a folder and the tour's own
/// switch is given. By default it starts once the title is gone and the game has run half a second, with the
/// chef kept alive and the interface hidden, and quits at its end.
class SceneCapture : public CaptureRun {
public:
    // It must point the game at its save before the session wakes and reads one.
    static constexpr int ExecutionOrder = -200;

protected:
    /// An empty tour switch asks for no more than the folder.
    SceneCapture(const RunFrame& frame, std::string_view tourSwitch)
        : _frame(frame), _tourSwitch(tourSwitch) {}

    Routine Tour() override;

    /// The views, in order.
    virtual Routine Views() = 0;

private:
    void OnCreate() override;

    const RunFrame& _frame;
    std::string_view _tourSwitch;
};

}  // namespace pelmora
