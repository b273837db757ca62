/*
 * Carries out the file operations with POSIX calls and turns their failures into an AccessError or
 * IoError whose message starts with a path. Opening, reading, writing and syncing go through
 * Checked, which repeats interrupted calls; operations on names look at errno themselves, because
 * some codes there are answers and not failures. Each PosixFile owns one descriptor, while the
 * file system has no state and is shared as a single instance.
 */
#include "base/file_system.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"

namespace pelmora {

namespace {

// The user's umask narrows both.
constexpr mode_t FileMode = 0666;
constexpr mode_t FolderMode = 0777;

// The default argument reads errno at the call, before building the message can overwrite it.
[[noreturn]] void Fail(std::string_view path, int code = errno) {
    const std::string message = std::string(path) + ": " + std::generic_category().message(code);
    if (code == EACCES || code == EPERM || code == EROFS) throw AccessError(message);
    throw IoError(message);
}

/// Makes a system call, again if a signal cut it short, and throws if it fails.
template <class Call>
auto Checked(std::string_view path, Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    if (result < 0) Fail(path);
    return result;
}

class PosixFile final : public InputFile, public OutputFile {
public:
    /// A file that outlives the call that opens it keeps a copy of the path that its errors name; one that
    /// lives on the stack of the caller may borrow the caller's.
    enum class Naming { Copied, Borrowed };

    PosixFile(const std::string& path, int flags, Naming naming = Naming::Copied)
        : _copiedPath(naming == Naming::Copied ? path : std::string()),
          _path(naming == Naming::Copied ? std::string_view(_copiedPath) : std::string_view(path)),
          _descriptor(Checked(path, [&] { return ::open(path.c_str(), flags | O_CLOEXEC, FileMode); })) {}
    // A copy would close the same descriptor a second time, and its view could point into the
    // other object's path.
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    ~PosixFile() override {
        if (_descriptor >= 0) ::close(_descriptor);
    }

    std::size_t Read(std::span<char> buffer) override {
        // Checked has thrown on a negative count before it could turn into a huge unsigned one.
        return Checked(_path, [&] { return ::read(_descriptor, buffer.data(), buffer.size()); });
    }

    void Sync() override {
        // EINVAL: this volume has nothing to sync, as with the folders of some network shares.
        Checked(_path, [&] { return ::fsync(_descriptor) == 0 || errno == EINVAL ? 0 : -1; });
    }

    // The descriptor becomes -1 before the result is known, so the destructor does not close it
    // again, even after a throw.
    void Close() override {
        // Never retried: the descriptor is gone even when the call fails.
        if (::close(std::exchange(_descriptor, -1)) < 0 && errno != EINTR) Fail(_path);
    }

private:
    std::size_t WriteSome(std::string_view bytes) override {
        const auto written = Checked(_path, [&] { return ::write(_descriptor, bytes.data(), bytes.size()); });
        // A write may take only part of the bytes, and Write then offers the rest. Taking none
        // counts as a full disk, or that loop would never end.
        if (written == 0) Fail(_path, ENOSPC);
        return written;
    }

    // Members are initialized in this order: the view needs the copy to exist.
    std::string _copiedPath;
    std::string_view _path;
    int _descriptor;
};

class PosixFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) override {
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0) return !S_ISDIR(status.st_mode);
        // ENOTDIR means that a file stands where the path needs a folder, so nothing can be there.
        // Other codes leave the question open.
        if (errno != ENOENT && errno != ENOTDIR) Fail(path);
        return false;
    }

    std::unique_ptr<InputFile> Open(const std::string& path) override {
        return std::make_unique<PosixFile>(path, O_RDONLY);
    }

    std::unique_ptr<OutputFile> Create(const std::string& path) override {
        return std::make_unique<PosixFile>(path, O_WRONLY | O_CREAT | O_TRUNC);
    }

    void Rename(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) < 0) Fail(to);
    }

    bool Exchange(const std::string& first, const std::string& second) override {
        if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) return true;
        // With these codes the caller can fall back on plain renames. A missing file gives ENOENT,
        // which still throws.
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) Fail(second);
        return false;
    }

    void Delete(const std::string& path) override {
        if (::unlink(path.c_str()) < 0 && errno != ENOENT) Fail(path);
    }

    void CreateFolder(const std::string& path) override {
        if (IsFolder(path)) return;
        const std::string parent = ParentFolder(path);
        // The recursion ends at "/" or ".", which are their own parents. With only "a" there,
        // "a/b/c" makes "a/b" first.
        if (parent != path) CreateFolder(parent);
        if (::mkdir(path.c_str(), FolderMode) < 0) {
            // The stat in IsFolder may change errno.
            const int code = errno;
            if (!IsFolder(path)) Fail(path, code);  // someone else may have just made it
        }
        // A new name is stored in the parent, so that is what gets synced, even if someone else
        // made the folder and has not synced it yet.
        SyncFolder(parent);
    }

    void SyncFolder(const std::string& path) override {
        PosixFile(path, O_RDONLY | O_DIRECTORY, PosixFile::Naming::Borrowed).Sync();
    }

    void WriteSynced(const std::string& path, std::string_view bytes) override {
        PosixFile file(path, O_WRONLY | O_CREAT | O_TRUNC, PosixFile::Naming::Borrowed);
        file.Write(bytes);
        file.Sync();
        file.Close();
    }

private:
    static bool IsFolder(const std::string& path) {
        struct stat status {};
        // A failed stat counts as no folder; CreateFolder then goes on to mkdir, which reports the
        // cause.
        return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    }
};

}  // namespace

// The folder is not synced here, so a newly made name may still be lost in a power cut;
// ReplaceFile and CopyFile sync it afterwards.
void FileSystem::WriteSynced(const std::string& path, std::string_view bytes) {
    const auto file = Create(path);
    file->Write(bytes);
    file->Sync();
    file->Close();
}

FileSystem& FileSystem::Real() {
    static PosixFileSystem files;
    return files;
}

}  // namespace pelmora
