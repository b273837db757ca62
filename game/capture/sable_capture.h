#pragma once

#include "game/capture/scene_capture.h"

namespace pelmora {

/// Sable's captures, dormant unless "-capture" names a folder: the game's own screens as the player sees them
/// (the title, play, a walk, the way to the arena, the world map), or with "-sablephotos" a tour of twelve
/// portrait photos of the desert. Then it quits.
class MapSableCapture final : public SceneCapture {
public:
    MapSableCapture();

private:
    Routine Tour() override;
    Routine Views() override;
    Routine GameScreens();
    Routine Shot(std::string_view file, float wait, bool realTime);
};

}  // namespace pelmora
