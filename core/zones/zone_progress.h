#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "core/zones/world_map_data.h"

namespace pelmora {

/// Which bosses the player has defeated, and so which zones and frontiers are open.
class ZoneProgress {
public:
    using RequirementLookup = std::function<ZoneRequirement(ZoneId)>;

    /// `savedBosses` are zone names in any letter case; those that name no zone are dropped.
    /// Without a lookup, zones open as `Requirement` says.
    explicit ZoneProgress(const std::vector<std::string>& savedBosses = {},
                          RequirementLookup requirementOf = {});

    static const ZoneRequirement& Requirement(ZoneId zone);
    /// What opens the zone, in French. `nameOf` gives a zone's display name as it reads after "de" ("du
    /// Potager", "d'Asie"), so that the text reads "Battre le boss du Potager".
    static std::string DescribeRequirement(ZoneId zone, const std::function<std::string(ZoneId)>& nameOf);
    static std::string DescribeRequirement(const ZoneRequirement& groups,
                                           const std::function<std::string(ZoneId)>& nameOf);

    bool IsBossDefeated(ZoneId zone) const { return _defeated[IndexOf(zone)]; }
    bool IsUnlocked(ZoneId zone) const;
    bool IsFrontierOpen(ZoneId a, ZoneId b) const { return IsUnlocked(a) && IsUnlocked(b); }
    /// In `ZoneId` order.
    std::vector<ZoneId> UnlockedZones() const;

    /// While on, every zone counts as open. It is not saved.
    bool ForceOpenAll() const { return _forceOpenAll; }
    void SetForceOpenAll(bool value);

    /// False when that boss was already defeated.
    bool RecordBoss(ZoneId zone);
    void DefeatAll();
    void Reset();

    /// The names of the defeated zones, in `ZoneId` order.
    std::vector<std::string> Export() const;
    /// The same into a kept list, which is rewritten only when it differs.
    void CopyExport(std::vector<std::string>& names) const;

    /// Raised only when the defeated bosses or `ForceOpenAll` really change.
    Signal<> Changed;

private:
    using ZoneSet = std::bitset<ZoneCount>;

    bool SetDefeated(ZoneSet defeated);
    bool IsMet(const ZoneRequirement& groups) const;

    ZoneSet _defeated;
    RequirementLookup _requirementOf;
    bool _forceOpenAll = false;
};

}  // namespace pelmora
