/*
 * Converts `SaveData` to and from JSON through a table that pairs each member's name with the
 * codec of its type. Writing follows the order of the table, whereas reading looks each name up,
 * so the order in a file does not matter. Gains have a codec of their own because their positions
 * carry meaning.
 */
#include "core/save/save_json.h"

#include "core/json/json_record.h"

namespace pelmora {

namespace json {

namespace {

/// A gain's position names its stat, so a null among them cannot be dropped, and the stats that an older
/// save lacks start at zero. A null in place of the list reads as no gains at all, which is not valid.
struct GainsCodec : Codec<std::vector<double>> {
    static std::vector<double> Read(const Input& value) {
        // Returned before the padding below, so that the list stays empty and
        // `SaveService::IsValid` refuses its size.
        if (value.is_null()) return {};
        std::vector<double> gains = Codec::Read(value);
        // The base codec drops nulls, which would shift later gains to the wrong stat: [1, null,
        // 3] reads as two elements out of three and throws.
        Require(gains.size() == value.size(), "nombre");
        // Only lengthens. A list with too many gains stays as it is, and `SaveService::IsValid`
        // refuses it.
        if (gains.size() < StatBlock::Count) gains.resize(StatBlock::Count);
        return gains;
    }
};

}  // namespace

// Has to stand before the table of `SaveData`, whose map of charges is read and written through
// this one.
template <>
struct Layout<SpawnerCharges> {
    static constexpr Member<SpawnerCharges> Members[] = {
        Field<&SpawnerCharges::Day>("Day"),
        Field<&SpawnerCharges::Used>("Used"),
    };
};

template <>
struct Layout<SaveData> {
    // The names are the file format: after a change to one, existing saves no longer fill that
    // field. A member that is absent keeps the default of `SaveData`, so missing "Upgrades" gives
    // an empty map, while a null there gives an empty optional. A null for a plain number or flag
    // throws. "HasProgress" has no `read`: it is worked out at each write and ignored on loading.
    static constexpr Member<SaveData> Members[] = {
        Field<&SaveData::Version>("Version"),
        Field<&SaveData::Gains, GainsCodec>("Gains"),
        Field<&SaveData::Items>("Items"),
        Field<&SaveData::Equipped>("Equipped"),
        Field<&SaveData::SeenItems>("SeenItems"),
        Field<&SaveData::RespawnAtUnix>("RespawnAtUnix"),
        Field<&SaveData::SpawnerCharges>("SpawnerCharges"),
        Field<&SaveData::PendingRespawnsUnix>("PendingRespawnsUnix"),
        Field<&SaveData::TitleSeen>("TitleSeen"),
        Field<&SaveData::BossesDefeated>("BossesDefeated"),
        Field<&SaveData::Spices>("Spices"),
        Field<&SaveData::Upgrades>("Upgrades"),
        Field<&SaveData::OpenedChests>("OpenedChests"),
        Field<&SaveData::Diamonds>("Diamonds"),
        Field<&SaveData::OwnedSkins>("OwnedSkins"),
        Field<&SaveData::EquippedSkin>("EquippedSkin"),
        Field<&SaveData::ActiveBoosters>("ActiveBoosters"),
        Field<&SaveData::SeasonId>("SeasonId"),
        Field<&SaveData::SeasonPoints>("SeasonPoints"),
        Field<&SaveData::SeasonPointsRule>("SeasonPointsRule"),
        Field<&SaveData::PassPurchased>("PassPurchased"),
        Field<&SaveData::ClaimedFree>("ClaimedFree"),
        Field<&SaveData::ClaimedPaid>("ClaimedPaid"),
        Field<&SaveData::SeasonMilestones>("SeasonMilestones"),
        Field<&SaveData::Purchases>("Purchases"),
        Field<&SaveData::AssistantZone>("AssistantZone"),
        Field<&SaveData::AssistantSinceUnix>("AssistantSinceUnix"),
        Field<&SaveData::AssistantDay>("AssistantDay"),
        Field<&SaveData::AssistantKillsToday>("AssistantKillsToday"),
        Field<&SaveData::EliteRespawnAtUnix>("EliteRespawnAtUnix"),
        Field<&SaveData::BossRespawnAtUnix>("BossRespawnAtUnix"),
        {.name = "HasProgress",
         .write = [](Writer& out, const SaveData& data) { out.Bool(data.HasProgress()); }},
    };
};

}  // namespace json

std::string SaveToJson(const SaveData& data) {
    std::string text;
    // Starts without any room, so each call allocates; the overload that takes a text suits
    // repeated saves.
    SaveToJson(data, text);
    return text;
}

void SaveToJson(const SaveData& data, std::string& text) {
    json::WriteRecord(data, text);
}

std::optional<SaveData> SaveFromJson(std::string_view text) {
    return json::ReadRecord<SaveData>(text);
}

}  // namespace pelmora
