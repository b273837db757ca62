#include "base/files.h"

#include <array>
#include <utility>

namespace pelmora {

namespace {

constexpr std::size_t ChunkBytes = 32 * 1024;

std::string_view WithoutFinalSlashes(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    return path;
}

void RotateIntoPlace(FileSystem& files, const ReplacedFile& file) {
    // Swapping first spares the backup until the new file is in place, which matters when the file being
    // replaced is damaged and the backup is the only good copy.
    if (files.Exchange(file.temporary, file.path)) {
        files.Rename(file.temporary, file.backup);
        return;
    }
    // Without a swap, the new file waits as the backup while the old one steps aside under the temporary
    // name: whether the old file was sound or damaged, a reader that falls back from the file to the backup
    // finds the old state or the new one after each step. Each step is made durable before the next.
    const std::pair<const std::string&, const std::string&> steps[] = {{file.temporary, file.backup},
                                                                       {file.path, file.temporary},
                                                                       {file.backup, file.path},
                                                                       {file.temporary, file.backup}};
    for (const auto& [from, to] : steps) {
        files.Rename(from, to);
        files.SyncFolder(file.folder);
    }
}

}  // namespace

std::string ParentFolder(std::string_view path) {
    path = WithoutFinalSlashes(path);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return std::string(WithoutFinalSlashes(path.substr(0, slash + 1)));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

void ReadChunks(InputFile& file, const std::function<void(std::string_view)>& consume) {
    std::array<char, ChunkBytes> buffer;
    while (const std::size_t count = file.Read(buffer)) consume({buffer.data(), count});
}

std::string ReadFile(FileSystem& files, const std::string& path) {
    std::string bytes;
    ReadChunks(*files.Open(path), [&](std::string_view chunk) { bytes += chunk; });
    return bytes;
}

void WriteFile(FileSystem& files, const std::string& path, std::string_view bytes) {
    files.WriteSynced(path, bytes);
}

void CopyFile(FileSystem& files, const std::string& from, const std::string& to) {
    WriteFile(files, to, ReadFile(files, from));
    files.SyncFolder(ParentFolder(to));
}

std::string TempPathOf(const std::string& path) {
    return path + ".tmp";
}

std::string BackupPathOf(const std::string& path) {
    return path + ".bak";
}

ReplacedFile::ReplacedFile(std::string name)
    : path(std::move(name)),
      temporary(TempPathOf(path)),
      backup(BackupPathOf(path)),
      folder(ParentFolder(path)) {}

void ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes, Backup backup) {
    ReplaceFile(files, ReplacedFile(path), bytes, backup);
}

void ReplaceFile(FileSystem& files, const ReplacedFile& file, std::string_view bytes, Backup backup) {
    files.CreateFolder(file.folder);
    WriteFile(files, file.temporary, bytes);
    if (backup == Backup::Keep && files.Exists(file.path)) {
        RotateIntoPlace(files, file);
    } else {
        files.Rename(file.temporary, file.path);
    }
    files.SyncFolder(file.folder);
}

}  // namespace pelmora
