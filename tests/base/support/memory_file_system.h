#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "base/file_system.h"

namespace pelmora {

enum class FileOperation {
    Exists,
    Open,
    Read,
    Create,
    Write,
    Sync,
    Close,
    Rename,
    Exchange,
    Delete,
    CreateFolder,
    SyncFolder
};

enum class FileFault {
    None,
    Io,          ///< `IoError`, with nothing done.
    Access,      ///< `AccessError`, with nothing done.
    ShortWrite,  ///< A write takes half of its bytes and reports no error. Other operations succeed.
    DiskFull,    ///< `IoError`; a write first takes half of its bytes.
    Death,       ///< `ProcessDied`, from this operation and all others until `Restart`.
};

/// Not a `std::exception`, so the code under test cannot catch it by accident.
struct ProcessDied {};

/// Files in memory, with faults on demand. It knows what has been synced, and `Restart` loses the rest.
class MemoryFileSystem final : public FileSystem {
public:
    /// Asked before each operation; empty for a disk that never fails.
    std::function<FileFault(FileOperation, const std::string& path)> faults;
    bool canExchange = true;

    /// Makes one operation fail, counting from 0 from now on.
    void FailAt(int operation, FileFault fault);
    /// Whether any fault has been injected since `FailAt`.
    bool HasFailed() const { return _hasFailed; }

    /// A power cut: unsynced bytes are lost, and so are the unsynced changes of names, except for the oldest
    /// `survivingChanges`, since a journal commits in order. Clears `faults`.
    void Restart(std::size_t survivingChanges = 0);

    /// Sets up a synced file and its folder, past any fault.
    void Put(const std::string& path, std::string bytes);
    /// Every file's bytes by path, past any fault.
    std::map<std::string, std::string> Contents() const;

    bool Exists(const std::string& path) override;
    std::unique_ptr<InputFile> Open(const std::string& path) override;
    std::unique_ptr<OutputFile> Create(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    bool Exchange(const std::string& first, const std::string& second) override;
    void Delete(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    void SyncFolder(const std::string& path) override;

private:
    class File;
    struct Data {
        std::string bytes;
        std::string syncedBytes;
    };
    /// In a change, a name without data is one that goes away.
    using Names = std::map<std::string, std::shared_ptr<Data>>;

    static void Apply(const Names& change, Names& names);

    /// Throws the fault due, unless it is one that a write must act out itself.
    FileFault Begin(FileOperation operation, const std::string& path);
    std::shared_ptr<Data> Find(const std::string& path) const;
    void Change(Names change);
    void AddFolder(std::string path);

    Names _names;
    Names _syncedNames;
    std::vector<Names> _unsyncedChanges;
    std::set<std::string> _folders = {".", "/"};
    bool _hasFailed = false;
    bool _isDead = false;
};

}  // namespace pelmora
