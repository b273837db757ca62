#pragma once

#include <string_view>

namespace pelmora {

/// The deadlines of the elites, mini-bosses and bosses. Saves hold them by name.
// clang-format off
enum class RespawnKey {
    None, Elite, Boss, MiniKnife, MiniToque, MiniApron,
    GlaceElite, GlaceMini, GlaceBoss,
    SableElite, SableBoss, SableMiniA, SableMiniB,
    VilleBoss, VilleKebab, VilleClub,
    LaveMiniDragon, LaveMiniGrill, LaveBoss,
    CimetiereElite, CimetiereMini, CimetiereBoss,
    BonbonsElite, BonbonsMini, BonbonsBoss,
    AsieElite, AsieMini, AsieBoss,
    ForetElite, ForetMini, ForetBoss,
};
// clang-format on

std::string_view NameOf(RespawnKey key);

}  // namespace pelmora
