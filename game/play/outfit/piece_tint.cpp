/*
 * Tints a piece by recolouring its materials, or gives back the authored ones when there is no
 * tint.
 */
#include "game/play/outfit/piece_tint.h"

#include <fmt/core.h>

#include "game/play/outfit/recolouring.h"

namespace pelmora::PieceTint {

void Apply(const SceneObject& visual, std::optional<std::array<float, 3>> tint) {
    constexpr float Strength = 0.5f;
    Recolouring::Apply(visual, Recolouring::Reason::Piece, [&](const Ref<Material>& authored) {
        if (!tint) return authored;
        const auto [red, green, blue] = *tint;
        // Goes halfway to the tint: a channel of 0.8 with a tint of 0.2 becomes 0.5.
        return Recolouring::SharedCopy(*authored, fmt::format("_t{:.2f}_{:.2f}_{:.2f}", red, green, blue),
                                       Lerp(authored->color, {red, green, blue}, Strength));
    });
}

}  // namespace pelmora::PieceTint
