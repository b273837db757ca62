#pragma once

#include <memory>

#include "engine/scene/routine.h"

namespace pelmora {

class Layout;
class SceneObject;
struct Island;

/// An island's ground, its waters and the land around it. Their meshes and paintings are
/// generated side by side in the background, from the moment this is made.
class GroundWork {
public:
    GroundWork(const std::shared_ptr<const Island>& island, const std::shared_ptr<const Layout>& layout);
    ~GroundWork();

    /// Waits for them, and makes them children of `parent`. Call it once.
    Routine Build(SceneObject& parent);

private:
    struct Jobs;

    std::shared_ptr<const Island> _island;
    std::unique_ptr<Jobs> _jobs;
};

}  // namespace pelmora
