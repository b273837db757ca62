/*
 * Simulates a disk that tells what programs see from what a power cut would leave. `_names` holds
 * the current files and `_syncedNames` the durable names, and both share `Data`, which keeps
 * current and synced bytes apart. File operations pass through `Begin` first, which injects
 * faults. Changes of names then go through `Change` and wait in `_unsyncedChanges` until
 * `SyncFolder` or `Restart` applies them to `_syncedNames`.
 */
#include "tests/base/support/memory_file_system.h"

#include <algorithm>
#include <utility>

#include "base/files.h"

namespace pelmora {

// An open file holds its `Data` itself, so it keeps working on the same bytes after its name is
// renamed or deleted. It refers to the disk, which must outlive it.
class MemoryFileSystem::File final : public InputFile, public OutputFile {
public:
    File(MemoryFileSystem& disk, const std::string& path)
        : _disk(disk), _path(path), _data(disk.Find(path)) {}

    std::size_t Read(std::span<char> buffer) override {
        _disk.Begin(FileOperation::Read, _path);
        // At the end of the data this copies nothing, and the count of 0 marks the end of the
        // file.
        const std::size_t count = _data->bytes.copy(buffer.data(), buffer.size(), _position);
        _position += count;
        return count;
    }

    void Sync() override {
        _disk.Begin(FileOperation::Sync, _path);
        // This makes only the bytes durable; a new name still needs `SyncFolder`.
        _data->syncedBytes = _data->bytes;
    }

    void Close() override { _disk.Begin(FileOperation::Close, _path); }

private:
    std::size_t WriteSome(std::string_view bytes) override {
        const FileFault fault = _disk.Begin(FileOperation::Write, _path);
        // Only a short write or a full disk gets here, as `Begin` throws the other faults. Of 5
        // bytes 3 are kept, and a single byte is kept whole.
        if (fault != FileFault::None) bytes.remove_suffix(bytes.size() / 2);
        _data->bytes += bytes;
        if (fault == FileFault::DiskFull) throw IoError("disk full");
        return bytes.size();
    }

    MemoryFileSystem& _disk;
    std::string _path;
    std::shared_ptr<Data> _data;
    std::size_t _position = 0;
};

void MemoryFileSystem::FailAt(int operation, FileFault fault) {
    _hasFailed = false;
    faults = [operation, fault](FileOperation, const std::string&) mutable {
        // The lambda counts down in its own copy: `FailAt(2, fault)` lets two operations pass and
        // fails the third.
        return operation-- == 0 ? fault : FileFault::None;
    };
}

void MemoryFileSystem::Restart(std::size_t survivingChanges) {
    // The oldest changes come first in the list, so cutting its tail drops the newest. The minimum
    // keeps `resize` from adding empty changes.
    _unsyncedChanges.resize(std::min(survivingChanges, _unsyncedChanges.size()));
    for (const Names& change : std::exchange(_unsyncedChanges, {})) Apply(change, _syncedNames);
    _names = _syncedNames;
    // A name that survived without a sync of its bytes becomes an empty file.
    for (auto& [path, data] : _names) data->bytes = data->syncedBytes;
    faults = nullptr;
    _isDead = false;
}

void MemoryFileSystem::Put(const std::string& path, std::string bytes) {
    AddFolder(ParentFolder(path));
    // The braces evaluate from left to right, so `bytes` is copied before it is moved from.
    _names[path] = _syncedNames[path] = std::make_shared<Data>(Data{bytes, std::move(bytes)});
}

std::map<std::string, std::string> MemoryFileSystem::Contents() const {
    std::map<std::string, std::string> contents;
    for (const auto& [path, data] : _names) contents[path] = data->bytes;
    return contents;
}

bool MemoryFileSystem::Exists(const std::string& path) {
    Begin(FileOperation::Exists, path);
    return _names.contains(path);
}

std::unique_ptr<InputFile> MemoryFileSystem::Open(const std::string& path) {
    Begin(FileOperation::Open, path);
    return std::make_unique<File>(*this, path);
}

std::unique_ptr<OutputFile> MemoryFileSystem::Create(const std::string& path) {
    Begin(FileOperation::Create, path);
    if (!_folders.contains(ParentFolder(path))) throw IoError("no such folder");
    // An existing file keeps its `Data`, so emptying it is no change of names.
    if (!_names.contains(path)) Change({{path, std::make_shared<Data>()}});
    *Find(path) = {};  // the worst case: the emptying reaches the disk at once
    return std::make_unique<File>(*this, path);
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    Begin(FileOperation::Rename, from);
    // Both names go into one change, so a restart keeps the whole rename or none of it.
    Change({{to, Find(from)}, {from, nullptr}});
}

bool MemoryFileSystem::Exchange(const std::string& first, const std::string& second) {
    Begin(FileOperation::Exchange, first);
    if (canExchange) Change({{first, Find(second)}, {second, Find(first)}});
    return canExchange;
}

void MemoryFileSystem::Delete(const std::string& path) {
    Begin(FileOperation::Delete, path);
    Change({{path, nullptr}});
}

void MemoryFileSystem::CreateFolder(const std::string& path) {
    Begin(FileOperation::CreateFolder, path);
    AddFolder(path);
}

void MemoryFileSystem::SyncFolder(const std::string& path) {
    Begin(FileOperation::SyncFolder, path);
    // The list is emptied first, so that changes in other folders can be put back in their old
    // order.
    for (Names& change : std::exchange(_unsyncedChanges, {})) {
        if (ParentFolder(change.begin()->first) == path) {
            Apply(change, _syncedNames);
        } else {
            _unsyncedChanges.push_back(std::move(change));
        }
    }
}

void MemoryFileSystem::Apply(const Names& change, Names& names) {
    for (const auto& [path, data] : change) {
        // `emplace` does not replace an existing entry, so the old one must go first.
        names.erase(path);
        if (data) names.emplace(path, data);
    }
}

FileFault MemoryFileSystem::Begin(FileOperation operation, const std::string& path) {
    const FileFault fault = faults ? faults(operation, path) : FileFault::None;
    _hasFailed |= fault != FileFault::None;
    _isDead |= fault == FileFault::Death;
    // `_isDead` stays set, so later operations throw too, even without a fault of their own.
    if (_isDead) throw ProcessDied();
    if (fault == FileFault::Io) throw IoError("input/output error");
    if (fault == FileFault::Access) throw AccessError("access denied");
    // A write gets this fault back instead, because `WriteSome` must store half of the bytes
    // before it throws.
    if (fault == FileFault::DiskFull && operation != FileOperation::Write) throw IoError("disk full");
    return fault;
}

std::shared_ptr<MemoryFileSystem::Data> MemoryFileSystem::Find(const std::string& path) const {
    const auto found = _names.find(path);
    if (found == _names.end()) throw IoError("no such file");
    return found->second;
}

void MemoryFileSystem::Change(Names change) {
    Apply(change, _names);
    _unsyncedChanges.push_back(std::move(change));
}

// Adds the folder and its parents up to the first one known. "a/b" adds "a/b" and "a", then stops
// at ".", which is in the set from the start, as is "/".
void MemoryFileSystem::AddFolder(std::string path) {
    while (_folders.insert(path).second) path = ParentFolder(path);
}

}  // namespace pelmora
