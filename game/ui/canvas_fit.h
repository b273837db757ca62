#pragma once

#include "engine/scene/scene_object.h"

namespace pelmora {

/// Keeps the whole reference screen in view: the `Canvas` beside it fits the width of a taller screen, and
/// the height of a wider one.
class CanvasFit final : public Component {
private:
    void Update() override;

    Int2 _size{0, 0};
};

}  // namespace pelmora
