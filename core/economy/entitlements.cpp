/*
 * Tracks owned skins, the worn one and when each booster ends. Expiries are points in time
 * compared with the caller's `now`, so nothing has to tick and a booster lapses without raising
 * `Changed`.
 */
#include "core/economy/entitlements.h"

#include <algorithm>

#include "base/numeric.h"

namespace pelmora {

namespace {
constexpr double BoostedSpices = 2;
}

Entitlements::Entitlements(const std::vector<std::string>& skins, const std::optional<std::string>& equipped,
                           const std::map<std::string, UnixSeconds>& boosters)
    : _skins(skins.begin(), skins.end()), _boosters(boosters.begin(), boosters.end()) {
    // An empty id stands for the base outfit, so it must not count as owned. This comes before the
    // check of the worn skin.
    _skins.erase("");
    if (equipped && OwnsSkin(*equipped)) _equippedSkin = equipped;
}

void Entitlements::AddSkin(std::string_view id) {
    // A skin already owned raises no signal.
    if (!id.empty() && _skins.emplace(id).second) Changed.Raise();
}

bool Entitlements::Equip(std::string_view id) {
    if (!id.empty() && !OwnsSkin(id)) return false;
    _equippedSkin = id.empty() ? std::nullopt : std::optional<std::string>(id);
    Changed.Raise();
    return true;
}

void Entitlements::ActivateBooster(std::string_view id, UnixSeconds now, int minutes) {
    if (id.empty() || minutes <= 0) return;
    UnixSeconds& expiry = _boosters.try_emplace(std::string(id), now).first->second;
    // With 100 seconds left, 5 more minutes give 400; a lapsed booster restarts from `now` and
    // gets 300.
    expiry = SaturatingAdd(std::max(expiry, now), minutes * SecondsPerMinute);
    Changed.Raise();
}

std::int64_t Entitlements::BoosterSecondsLeft(std::string_view id, UnixSeconds now) const {
    const auto found = _boosters.find(id);
    // A booster is over at the very second of its expiry.
    if (found == _boosters.end() || found->second <= now) return 0;
    return SaturatingSubtract(found->second, now);
}

double Entitlements::SpiceMultiplier(UnixSeconds now) const {
    return BoosterActive(SpiceBooster, now) ? BoostedSpices : 1;
}

}  // namespace pelmora
