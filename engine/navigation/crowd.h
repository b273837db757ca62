#pragma once

#include <vector>

#include "engine/runtime/service.h"

namespace pelmora {

class NavigationAgent;
class NavigationLink;

/// The running agents, and the links that they may take.
struct Crowd : Service<Crowd> {
    Crowd() = default;

    /// Moves every agent by one frame of game time.
    void Step();

    std::vector<NavigationAgent*> agents;
    std::vector<NavigationLink*> links;
};

}  // namespace pelmora
