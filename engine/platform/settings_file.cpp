/*
 * Loads a JSON object of numbers into a map, serves lookups and changes from memory, and writes
 * the whole map back on Flush. Entries that were left out at loading are therefore gone from the
 * file after the next write. A flag set by Set keeps Flush from writing when nothing is new.
 */
#include "engine/platform/settings_file.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/files.h"

namespace pelmora {

namespace {

using Json = nlohmann::json;

Json ReadJson(FileSystem& files, const std::string& path) {
    try {
        // Malformed text parses to a discarded value, which is not an object, so the constructor
        // treats it like a missing file.
        return Json::parse(ReadFile(files, path), nullptr, /*allow_exceptions=*/false);
    } catch (const FileError&) {
        return nullptr;
    }
}

template <class Number>
std::optional<SettingsFile::Value> Narrowed(double number) {
    using Limits = std::numeric_limits<Number>;
    // Checked before the cast, which is undefined for a number out of range: 3000000000 gives no
    // int.
    if (number < Limits::lowest() || number > Limits::max()) return std::nullopt;
    return static_cast<Number>(number);
}

std::optional<SettingsFile::Value> ValueOf(const Json& entry) {
    // The way a number is written picks its type: 5 becomes an int and 5.0 a float.
    if (entry.is_number_integer()) return Narrowed<int>(entry.get<double>());
    if (entry.is_number_float()) return Narrowed<float>(entry.get<double>());
    return std::nullopt;
}

}  // namespace

SettingsFile::SettingsFile(FileSystem& files, std::string path) : _files(files), _path(std::move(path)) {
    const Json stored = ReadJson(_files, _path);
    if (!stored.is_object()) return;
    for (const auto& [key, entry] : stored.items()) {
        if (const auto value = ValueOf(entry)) _values.emplace(key, *value);
    }
}

const SettingsFile::Value* SettingsFile::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void SettingsFile::Set(std::string_view key, Value value) {
    // Variants that hold different types are unequal, so setting the int 1 over the float 1 counts
    // as a change.
    if (const Value* current = Find(key); current && *current == value) return;
    _values.insert_or_assign(std::string(key), value);
    _changed = true;
}

void SettingsFile::Flush() {
    if (!_changed) return;
    Json stored = Json::object();
    for (const auto& [key, value] : _values)
        stored[key] = std::visit([](auto number) { return Json(number); }, value);
    ReplaceFile(_files, _path, stored.dump());
    _changed = false;
}

}  // namespace pelmora
