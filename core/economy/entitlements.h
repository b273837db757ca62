#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/calendar.h"
#include "base/signal.h"

namespace pelmora {

/// What diamonds and the season pass have earned: the chef's skins and timed boosters.
class Entitlements {
public:
    static constexpr std::string_view SpiceBooster = "booster_epices";

    /// Restores a save. A worn skin that is not owned gives way to the base outfit.
    explicit Entitlements(const std::vector<std::string>& skins = {},
                          const std::optional<std::string>& equipped = std::nullopt,
                          const std::map<std::string, UnixSeconds>& boosters = {});

    const std::set<std::string, std::less<>>& Skins() const { return _skins; }
    bool OwnsSkin(std::string_view id) const { return _skins.contains(id); }
    void AddSkin(std::string_view id);

    /// Nothing for the base outfit.
    std::optional<std::string> EquippedSkin() const { return _equippedSkin; }

    /// An empty id wears the base outfit. False for a skin that is not owned.
    bool Equip(std::string_view id);

    /// Starts a booster, or adds the time to one that is still running.
    void ActivateBooster(std::string_view id, UnixSeconds now, int minutes);
    bool BoosterActive(std::string_view id, UnixSeconds now) const { return BoosterSecondsLeft(id, now) > 0; }
    std::int64_t BoosterSecondsLeft(std::string_view id, UnixSeconds now) const;
    double SpiceMultiplier(UnixSeconds now) const;

    /// Sorted.
    const std::set<std::string, std::less<>>& ExportSkins() const { return _skins; }

    /// The expiry of each booster, past ones included.
    const std::map<std::string, UnixSeconds, std::less<>>& ExportBoosters() const { return _boosters; }

    Signal<> Changed;

private:
    std::set<std::string, std::less<>> _skins;
    std::map<std::string, UnixSeconds, std::less<>> _boosters;
    std::optional<std::string> _equippedSkin;
};

}  // namespace pelmora
