/*
 * Tells a game with progress from a blank one by its items and gains.
 */
#include "core/save/save_data.h"

#include <algorithm>

namespace pelmora {

bool SaveData::HasProgress() const {
    return !Items.empty() || std::ranges::any_of(Gains, [](double gain) { return gain > 0; });
}

}  // namespace pelmora
