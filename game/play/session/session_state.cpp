/*
 * Rebuilds the rules from the save record and copies them back into it. The constructor loads the
 * record first, then makes each rule from it in the order in which the members are declared,
 * because later ones use earlier ones. Export goes the other way and changes only the record in
 * memory; GameSession::Save calls it just before writing the file.
 */
#include "game/play/session/session_state.h"

#include "base/kept_copy.h"
#include "core/season/season_rules.h"
#include "engine/platform/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

// For fields that a save may lack: absent is read as an empty value.
template <class T>
T OrEmpty(const std::optional<T>& value) {
    return value.value_or(T());
}

std::vector<ItemDefinition> CatalogOf(const std::vector<ItemAsset>& items) {
    std::vector<ItemDefinition> catalog;
    catalog.reserve(items.size());
    for (const ItemAsset& item : items) catalog.push_back(item.ToCore());
    return catalog;
}

// Sets the arms once for the restored upgrades, then again at each change. The handler holds both
// objects by reference, so they must outlive the connection; declared above it in State, they are
// destroyed after it.
Connection KeepArmsInStep(Equipment& equipment, const Upgrades& upgrades) {
    const auto setArms = [&] { equipment.SetExtraArms(upgrades.ExtraArms()); };
    setArms();
    return upgrades.Changed.Connect(setArms);
}

SeasonPass RestorePass(const SaveData& save) {
    // Points counted under an older rule are converted on loading. Export stamps the current rule
    // beside the converted points, so the next load does not convert them again.
    const bool underOldRule = save.SeasonPointsRule < SeasonRules::PointsRule;
    // A save without a season joins the one running now. A stored season is kept even if it is
    // over, and Pass().Refresh in GameSession::OnCreate then deals with its end.
    return SeasonPass(save.SeasonId.value_or(SeasonRules::SeasonId(Time::UtcNow())),
                      underOldRule ? SeasonRules::FromFlatTiers(save.SeasonPoints) : save.SeasonPoints,
                      save.PassPurchased, OrEmpty(save.ClaimedFree), OrEmpty(save.ClaimedPaid),
                      OrEmpty(save.SeasonMilestones));
}

AssistantPost RestorePost(const SaveData& save, const ZoneProgress& zones) {
    std::optional<ZoneId> zone = ParseZone(OrEmpty(save.AssistantZone), LetterCase::Exact);
    // A post is kept only in a zone whose boss is defeated. This reads the restored zones, so
    // `post` must stay declared after `zones`.
    if (zone && !zones.IsBossDefeated(*zone)) zone.reset();
    return {zone, save.AssistantSinceUnix, save.AssistantDay, save.AssistantKillsToday};
}

}  // namespace

// Nothing may move above `save` except the service that loads it. Equipment and upgrades come
// before the stats, which take pointers to both.
GameSession::State::State(const GameSession& session)
    : service(
          SavePath(), [](const std::string& warning) { Log::Warning("{}", warning); }, Application::Files()),
      save(service.Load(Time::UtcNow())),
      equipment(CatalogOf(session.AllItems()), session.starterItem, save.Items, save.Equipped,
                save.SeenItems),
      upgrades(save.Spices, OrEmpty(save.Upgrades)),
      armsFollowUpgrades(KeepArmsInStep(equipment, upgrades)),
      stats(session.baseStats.ToBlock(), StatBlock::FromArray(save.Gains), &equipment, &upgrades),
      progression(stats),
      charges(save.SpawnerCharges),
      zones(OrEmpty(save.BossesDefeated)),
      wallet(save.Diamonds),
      entitlements(OrEmpty(save.OwnedSkins), save.EquippedSkin, OrEmpty(save.ActiveBoosters)),
      pass(RestorePass(save)),
      post(RestorePost(save, zones)) {
    // Saves from before the title screen: whoever has played does not need it.
    if (!save.TitleSeen) save.TitleSeen = save.HasProgress();
}

void GameSession::State::Export() {
    // Only the gains are stored: base stats come from the session's asset, and equipment and
    // upgrades have fields of their own.
    const auto gains = stats.Gains().ToArray();
    save.Gains.assign(gains.begin(), gains.end());
    // Only what changed is copied, so that saving an unchanged game allocates nothing.
    CopyIfChanged(save.Items, equipment.OwnedLevels());
    equipment.CopyEquippedIds(save.Equipped);
    CopyIfChanged(save.SeenItems, equipment.SeenIds());
    // Filled in place, after creating the list if the save had none.
    zones.CopyExport(save.BossesDefeated ? *save.BossesDefeated : save.BossesDefeated.emplace());
    save.Spices = upgrades.Spices();
    CopyIfChanged(save.Upgrades, upgrades.Export());
    save.Diamonds = wallet.Diamonds();
    CopyIfChanged(save.OwnedSkins, entitlements.ExportSkins());
    save.EquippedSkin = entitlements.EquippedSkin();
    CopyIfChanged(save.ActiveBoosters, entitlements.ExportBoosters());
    save.SeasonId = pass.SeasonId;
    save.SeasonPoints = pass.Points;
    save.SeasonPointsRule = SeasonRules::PointsRule;
    save.PassPurchased = pass.Purchased;
    CopyIfChanged(save.ClaimedFree, pass.ExportClaimedFree());
    CopyIfChanged(save.ClaimedPaid, pass.ExportClaimedPaid());
    CopyIfChanged(save.SeasonMilestones, pass.ExportMilestones());
    // Without a post the field is removed; otherwise it is assigned only when the name differs, so
    // an unchanged zone is not copied again.
    if (!post.Zone) {
        save.AssistantZone.reset();
    } else if (save.AssistantZone != NameOf(*post.Zone)) {
        save.AssistantZone = NameOf(*post.Zone);
    }
    save.AssistantDay = post.Day;
    save.AssistantSinceUnix = post.SinceUnix;
    save.AssistantKillsToday = post.KillsToday;
}

}  // namespace pelmora
