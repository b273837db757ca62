#pragma once

#include "game/capture/scene_capture.h"

namespace pelmora {

/// The Cimetiere scene's photo tour, dormant unless "-capture" names a folder and "-cimetiere" is given: a
/// staged fight, the graveyard's landmarks by moonlight, the roster on its stage, the mini-boss and the boss,
/// written as portrait photos; "-only" keeps some views, and names "c01", the camp from above. Then it quits.
class CimetiereCapture final : public SceneCapture {
public:
    CimetiereCapture();

private:
    Routine Views() override;
};

}  // namespace pelmora
