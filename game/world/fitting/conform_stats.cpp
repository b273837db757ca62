/*
 * Turns the counts into one line of French; placeholders are matched by position, so text and
 * arguments must keep the same order.
 */
#include "game/world/fitting/conform_stats.h"

#include <fmt/core.h>

namespace pelmora {

std::string ConformStats::ToString() const {
    return fmt::format(
        "rendus masqués {}, rendus recoupés {}, colliders désactivés {}, colliders recoupés {}, "
        "lumières coupées {}, objets ôtés des couloirs {}",
        RenderersHidden, RenderersClipped, CollidersDisabled, CollidersCut, LightsDisabled, CorridorObjects);
}

}  // namespace pelmora
