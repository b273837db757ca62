#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace pelmora {

class FileSystem;

/// Named numbers, kept as one JSON object.
class SettingsFile {
public:
    using Value = std::variant<int, float>;

    /// Reads the file. One that is missing or unreadable holds nothing, and an entry of another kind is left
    /// out.
    SettingsFile(FileSystem& files, std::string path);

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    /// Replaces the file if anything has changed. Throws a `FileError`, and tries again the next time.
    void Flush();

private:
    FileSystem& _files;
    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

}  // namespace pelmora
