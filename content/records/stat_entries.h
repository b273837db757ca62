#pragma once

#include "content/records/record.h"
#include "game/play/data/item_asset.h"

namespace pelmora {

/// Reads an object such as {"health": 10, "regen": 0.5}. No value may be negative.
std::vector<StatEntry> ReadStatEntries(const Record& record);

}  // namespace pelmora
