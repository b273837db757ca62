#pragma once

#include "game/capture/photo_stage.h"
#include "game/capture/scene_capture.h"

namespace pelmora {

/// Ville's photo tour, dormant unless "-villeshots" names a folder: a staged fight, the town and its
/// landmarks, a dusk view in neon, the roster, the elites, the boss and a gallery of each kind, written as
/// portrait photos. "-only" keeps some views ("g" is the gallery). Then it quits.
class MapVilleCapture final : public SceneCapture {
public:
    MapVilleCapture();

private:
    Routine Views() override;
    Routine Gallery(PhotoStage& stage);

    std::vector<Handle<SceneObject>> _made;
};

}  // namespace pelmora
