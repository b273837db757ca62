#pragma once

#include "core/save/save_service.h"
#include "game/play/session/game_session.h"

namespace pelmora {

/// The save record, and the rules restored from it. Each member may use those above it.
struct GameSession::State {
    /// Loads the save file.
    explicit State(const GameSession& session);

    /// Copies the rules back into the record.
    void Export();

    SaveService service;
    SaveData save;
    pelmora::Equipment equipment;
    pelmora::Upgrades upgrades;
    Connection armsFollowUpgrades;  ///< Made before the stats, so that it is heard before they are.
    PlayerStats stats;
    ProgressionService progression;
    DailyCharges charges;
    ZoneProgress zones;
    pelmora::Wallet wallet;
    pelmora::Entitlements entitlements;
    SeasonPass pass;
    AssistantPost post;
};

}  // namespace pelmora
