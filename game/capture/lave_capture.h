#pragma once

#include "engine/image/bitmap.h"
#include "game/capture/run_frame.h"

namespace pelmora {

/// The Lave scene's photo tour, dormant unless "-capture" names a folder and "-lave" is given: a staged
/// fight, the zone and its landmarks, a sheet of every monster kind and one of its two elites, and the boss,
/// written as portrait photos. "-only" keeps some views. Then it quits.
struct EnemyDefinition;

class LaveCapture final : public CaptureRun {
public:
    // It must point the game at its save before the session wakes and reads one.
    static constexpr int ExecutionOrder = -200;

    /// Where a portrait's camera aims and stands, in shares of the model's height, and its size.
    struct Framing {
        float aim;       ///< The target's height.
        float distance;  ///< Back from the target, beyond a metre.
        float rise;      ///< Above the target, in shares of that distance.
        Int2 size;
    };

private:
    void OnCreate() override;
    Routine Tour() override;
    Routine Views();
    Routine Sheets();
    Routine Portrait(Ref<const EnemyDefinition> kind, Framing framing, Bitmap& sheet, Int2 corner);
    Routine Write(Bitmap sheet, std::string_view file);
};

}  // namespace pelmora
