#pragma once

#include "engine/image/bitmap.h"
#include "game/capture/scene_capture.h"

namespace pelmora {

struct EnemyDefinition;

/// The Lave scene's photo tour, dormant unless "-capture" names a folder and "-lave" is given: a staged
/// fight, the zone and its landmarks, a sheet of every monster kind and one of its two elites, and the boss,
/// written as portrait photos. "-only" keeps some views. Then it quits.
class LaveCapture final : public SceneCapture {
public:
    LaveCapture();

    /// Where a portrait's camera aims and stands, in shares of the model's height, and its size.
    struct Framing {
        float aim;       ///< The target's height.
        float distance;  ///< Back from the target, beyond a metre.
        float rise;      ///< Above the target, in shares of that distance.
        Int2 size;
    };

private:
    Routine Views() override;
    Routine Sheets();
    Routine Portrait(Ref<const EnemyDefinition> kind, Framing framing, Bitmap& sheet, Int2 corner);
    Routine Write(Bitmap sheet, std::string_view file);
};

}  // namespace pelmora
