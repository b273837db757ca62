#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelmora {

/// A file operation failed. Always one of the two kinds below.
class FileError : public std::runtime_error {
protected:
    using std::runtime_error::runtime_error;
};

/// The file is missing, the disk is full or faulty, the path makes no sense...
class IoError : public FileError {
public:
    explicit IoError(const std::string& message) : FileError(message) {}
};

/// Permission was refused.
class AccessError : public FileError {
public:
    explicit AccessError(const std::string& message) : FileError(message) {}
};

class InputFile {
public:
    virtual ~InputFile() = default;

    /// Fills the start of `buffer` and says how many bytes that took: 0 only at the end of the file.
    virtual std::size_t Read(std::span<char> buffer) = 0;
};

/// Destroying it closes the file too, but only `Close` reports a failure.
class OutputFile {
public:
    virtual ~OutputFile() = default;

    /// Appends all of `bytes`, or throws.
    void Write(std::string_view bytes) {
        while (!bytes.empty()) bytes.remove_prefix(WriteSome(bytes));
    }

    /// Returns once the bytes written so far would survive a power cut.
    virtual void Sync() = 0;
    virtual void Close() = 0;

private:
    /// Appends at least the first of `bytes`, and says how many it took.
    virtual std::size_t WriteSome(std::string_view bytes) = 0;
};

/// The primitive file operations, which tests replace. Paths are UTF-8, and every failure is a `FileError`.
/// Whole-file operations are in "base/files.h".
class FileSystem {
public:
    /// The device's own files. It holds no state, so any thread may use it.
    static FileSystem& Real();

    virtual ~FileSystem() = default;

    /// Whether a file, not a folder, is there. Throws when that cannot be told.
    virtual bool Exists(const std::string& path) = 0;
    virtual std::unique_ptr<InputFile> Open(const std::string& path) = 0;
    /// Makes an empty file, or empties the one that is there.
    virtual std::unique_ptr<OutputFile> Create(const std::string& path) = 0;
    /// In one step, replacing any file at `to`.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Swaps two files in one step. False, with nothing changed, on a volume that cannot do it.
    virtual bool Exchange(const std::string& first, const std::string& second) = 0;
    /// Does nothing when the file is missing.
    virtual void Delete(const std::string& path) = 0;
    /// Makes the missing folders above it too. Does nothing when it is there.
    virtual void CreateFolder(const std::string& path) = 0;
    /// Returns once the names made, changed or deleted in the folder would survive a power cut.
    virtual void SyncFolder(const std::string& path) = 0;

    /// Makes the file hold `bytes` alone, and returns once they would survive a power cut: as `Create`, then
    /// writing, syncing and closing, which the device's own files do without taking memory.
    virtual void WriteSynced(const std::string& path, std::string_view bytes);
};

}  // namespace pelmora
