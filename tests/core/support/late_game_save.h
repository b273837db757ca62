#pragma once

#include "core/save/save_data.h"

namespace pelmora {

/// Months of play on all nine islands. No field but `Version` has its default value.
SaveData LateGameSave();

}  // namespace pelmora
