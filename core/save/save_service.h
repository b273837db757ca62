#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/calendar.h"
#include "base/file_system.h"
#include "base/files.h"
#include "core/save/save_data.h"

namespace pelmora {

/// Keeps the save file and its backup. Whenever a save fails or is cut short, `Load` gives either the state
/// before it or the state that it was writing.
class SaveService {
public:
    using Warn = std::function<void(const std::string&)>;

    /// `warn` may be empty. `files` outlives the service.
    explicit SaveService(std::string path, Warn warn = {}, FileSystem& files = FileSystem::Real());

    const std::string& BackupPath() const;
    const std::string& TempPath() const;

    /// Returns once the record is on the disk; throws `FileError` otherwise.
    void Save(const SaveData& data);

    /// The save, else its backup, else a new game. Files that exist but are of no use are first set aside
    /// under names stamped with `now`.
    SaveData Load(UnixSeconds now) const;

    /// The repaired record of one file. Nothing when it is missing, or after a warning when it is of no use.
    std::optional<SaveData> TryRead(const std::string& path) const;

    static bool IsValid(const SaveData& data);

    /// Keeps the file, if there is one, where later saves will not overwrite it. Warns when it cannot.
    void Quarantine(const std::string& path, UnixSeconds stamp) const;

private:
    bool MayExist(const std::string& path) const;
    void CopyOrMove(const std::string& from, const std::string& to) const;

    ReplacedFile _file;
    std::string _text;  ///< Of the last save, kept for the room it has.
    Warn _warn;
    FileSystem& _files;
};

}  // namespace pelmora
