#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_error.h"
#include "core/save/save_data.h"

namespace pelmora {

/// The text of a save file: compact, with the members in the order of `SaveData`, then "HasProgress".
std::string SaveToJson(const SaveData& data);
/// The same into a text kept for it, whose room is used again.
void SaveToJson(const SaveData& data, std::string& text);

/// Reads without judging: see `SaveService::IsValid`. Gives nothing for a text that is just "null", and
/// throws `JsonError` for one that does not have the shape of a save.
std::optional<SaveData> SaveFromJson(std::string_view text);

}  // namespace pelmora
