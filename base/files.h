#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/file_system.h"

// Whole-file operations. Every failure is a `FileError`.
namespace pelmora {

/// "a/b" for "a/b/c", and "." for a bare name.
std::string ParentFolder(std::string_view path);
std::string JoinPath(std::string_view folder, std::string_view name);

/// Hands over the rest of the file piece by piece, so that a large one is never held whole.
void ReadChunks(InputFile& file, const std::function<void(std::string_view)>& consume);
std::string ReadFile(FileSystem& files, const std::string& path);

/// Writes and syncs in place, so a failure can leave a part of the file. See `ReplaceFile`.
void WriteFile(FileSystem& files, const std::string& path, std::string_view bytes);
void CopyFile(FileSystem& files, const std::string& from, const std::string& to);

/// The companions that `ReplaceFile` uses: the path followed by ".tmp" and by ".bak".
std::string TempPathOf(const std::string& path);
std::string BackupPathOf(const std::string& path);

enum class Backup { None, Keep };

/// Writes a file, and its folder if need be, so that neither a failure nor a power cut can tear it: whoever
/// reads the file, or its backup when it is missing, finds the old bytes or the new ones. Once this returns
/// the new ones are on the disk.
void ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes,
                 Backup backup = Backup::None);

/// The names that `ReplaceFile` works with, made once for a file that is replaced again and again.
struct ReplacedFile {
    explicit ReplacedFile(std::string name);

    std::string path;
    std::string temporary;
    std::string backup;
    std::string folder;
};

void ReplaceFile(FileSystem& files, const ReplacedFile& file, std::string_view bytes,
                 Backup backup = Backup::None);

}  // namespace pelmora
