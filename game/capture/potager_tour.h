#pragma once

#include "game/capture/frontier_run.h"

namespace pelmora {

/// The Potager's frontier tour, with pictures of the interface around its views, each group asked for by a
/// switch of its own ("-with-screens", "-with-pet", "-with-skin", "-with-map", "-with-shop", "-with-pass",
/// "-with-gear"), and "-keep-locked" to leave the frontiers as the save has them.
class PotagerCapture final : public FrontierRun {
private:
    Routine Tour() override;

    Routine Screens();
    void Stage();
    Routine Map();
    Routine Shop();
    Routine Pass();
    Routine Gear();
};

}  // namespace pelmora
