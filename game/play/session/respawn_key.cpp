/*
 * Turns a respawn key into the name under which saves store its deadline, by using the enum value
 * as an index.
 */
#include "game/play/session/respawn_key.h"

#include <array>

namespace pelmora {

// Names must keep the enum's order: MiniKnife is 3 and reads entry 3. The assertion checks only
// the count, so two swapped names would compile and mix up stored deadlines.
std::string_view NameOf(RespawnKey key) {
    // clang-format off
    static constexpr auto Names = std::to_array<std::string_view>({
        "None", "Elite", "Boss", "MiniKnife", "MiniToque", "MiniApron",
        "GlaceElite", "GlaceMini", "GlaceBoss",
        "SableElite", "SableBoss", "SableMiniA", "SableMiniB",
        "VilleBoss", "VilleKebab", "VilleClub",
        "LaveMiniDragon", "LaveMiniGrill", "LaveBoss",
        "CimetiereElite", "CimetiereMini", "CimetiereBoss",
        "BonbonsElite", "BonbonsMini", "BonbonsBoss",
        "AsieElite", "AsieMini", "AsieBoss",
        "ForetElite", "ForetMini", "ForetBoss",
    });
    // clang-format on
    static_assert(Names.size() == static_cast<std::size_t>(RespawnKey::ForetBoss) + 1);
    return Names.at(static_cast<std::size_t>(key));
}

}  // namespace pelmora
