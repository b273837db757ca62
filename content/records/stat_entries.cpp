/*
 * Turns a record's stats into a list in the order of AllStats, leaving out those that are absent.
 */
#include "content/records/stat_entries.h"

namespace pelmora {

std::vector<StatEntry> ReadStatEntries(const Record& record) {
    // Indexed by StatType's value, so the order must match its enumerators.
    constexpr std::string_view Names[StatBlock::Count] = {"health",    "damage", "attackSpeed",
                                                          "moveSpeed", "regen",  "armor"};
    std::vector<StatEntry> entries;
    for (const StatType stat : AllStats) {
        const Record value = record[Names[static_cast<std::size_t>(stat)]];
        if (value.IsPresent()) entries.push_back({stat, value.Double({.low = 0})});
    }
    return entries;
}

}  // namespace pelmora
