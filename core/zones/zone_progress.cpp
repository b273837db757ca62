/*
 * Keeps the defeated bosses as a set of bits and works out from it, at each question, which zones
 * are open. After construction, changes to the set go through `SetDefeated`, which raises
 * `Changed` only for a real difference. Saved names enter through the constructor and leave
 * through `Export`, in enumeration order whatever order they came in.
 */
#include "core/zones/zone_progress.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "base/kept_copy.h"

namespace pelmora {

namespace {

template <class Item, class TextOf>
std::string JoinTexts(const std::vector<Item>& items, std::string_view separator, const TextOf& textOf) {
    std::string joined;
    for (const Item& item : items) {
        // Compares addresses, not values, so that a repeated zone still gets its separator.
        if (&item != &items.front()) joined += separator;
        joined += textOf(item);
    }
    return joined;
}

}  // namespace

ZoneProgress::ZoneProgress(const std::vector<std::string>& savedBosses, RequirementLookup requirementOf)
    : _requirementOf(std::move(requirementOf)) {
    for (const std::string& name : savedBosses) {
        if (const auto zone = ParseZone(name, LetterCase::Ignored)) _defeated.set(IndexOf(*zone));
    }
}

const ZoneRequirement& ZoneProgress::Requirement(ZoneId zone) {
    return WorldMapData::Island(zone).Requires;
}

std::string ZoneProgress::DescribeRequirement(ZoneId zone, const std::function<std::string(ZoneId)>& nameOf) {
    return DescribeRequirement(Requirement(zone), nameOf);
}

// A group of two zones and a group of one read "Battre les boss ... et ... ou le boss ...".
std::string ZoneProgress::DescribeRequirement(const ZoneRequirement& groups,
                                              const std::function<std::string(ZoneId)>& nameOf) {
    if (groups.empty()) return "Ouvert";
    const auto describeGroup = [&](const std::vector<ZoneId>& group) {
        return (group.size() == 1 ? "le boss " : "les boss ") + JoinTexts(group, " et ", nameOf);
    };
    return "Battre " + JoinTexts(groups, " ou ", describeGroup);
}

bool ZoneProgress::IsUnlocked(ZoneId zone) const {
    if (_forceOpenAll) return true;
    // The world's own requirements are read in place, since this is asked every frame.
    return _requirementOf ? IsMet(_requirementOf(zone)) : IsMet(Requirement(zone));
}

// Groups are alternatives, and the zones within one add up: with {{Potager, Glace}, {Sable}},
// Sable alone is enough but Potager alone is not. An empty group counts as met, since `all_of`
// holds for no items.
bool ZoneProgress::IsMet(const ZoneRequirement& groups) const {
    const auto allDefeated = [this](const std::vector<ZoneId>& group) {
        return std::ranges::all_of(group, [this](ZoneId zone) { return IsBossDefeated(zone); });
    };
    return groups.empty() || std::ranges::any_of(groups, allDefeated);
}

std::vector<ZoneId> ZoneProgress::UnlockedZones() const {
    std::vector<ZoneId> zones;
    std::ranges::copy_if(AllZones, std::back_inserter(zones),
                         [this](ZoneId zone) { return IsUnlocked(zone); });
    return zones;
}

void ZoneProgress::SetForceOpenAll(bool value) {
    if (std::exchange(_forceOpenAll, value) != value) Changed.Raise();
}

bool ZoneProgress::RecordBoss(ZoneId zone) {
    // Works on a copy, since `SetDefeated` must compare the new set with the untouched old one.
    return SetDefeated(ZoneSet(_defeated).set(IndexOf(zone)));
}

void ZoneProgress::DefeatAll() {
    SetDefeated(ZoneSet().set());
}

void ZoneProgress::Reset() {
    SetDefeated({});
}

bool ZoneProgress::SetDefeated(ZoneSet defeated) {
    if (defeated == _defeated) return false;
    // Stored before the signal, so that listeners already read the new state.
    _defeated = defeated;
    Changed.Raise();
    return true;
}

std::vector<std::string> ZoneProgress::Export() const {
    std::vector<std::string> names;
    CopyExport(names);
    return names;
}

void ZoneProgress::CopyExport(std::vector<std::string>& names) const {
    // Views into the constant names, so gathering them allocates nothing.
    std::array<std::string_view, ZoneCount> defeated;
    std::size_t count = 0;
    for (ZoneId zone : AllZones) {
        if (IsBossDefeated(zone)) defeated[count++] = NameOf(zone);
    }
    CopyIfChanged(names, std::span(defeated).first(count));
}

}  // namespace pelmora
