/*
 * Checks the path and file helpers, first against the real disk in a temporary folder and then
 * against `MemoryFileSystem`, which can inject faults and cut the power. The real disk shows that
 * contents, backups and errors come out right; the one in memory shows what is left after a
 * failure at a chosen point.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include "tests/base/support/memory_file_system.h"
#include "tests/base/support/temporary_folder.h"

namespace pelmora {

TEST(Files, PathsSplitAndJoin) {
    for (auto [path, parent] :
         {std::pair{"a/b/c", "a/b"}, {"a//b/", "a"}, {"/a", "/"}, {"/", "/"}, {"a", "."}}) {
        EXPECT_EQ(ParentFolder(path), parent) << path;
    }
    EXPECT_EQ(JoinPath("a", "b"), "a/b");
    EXPECT_EQ(JoinPath("a/", "b"), "a/b");
    EXPECT_EQ(JoinPath("", "b"), "b");
}

TEST(Files, ReplacingMakesTheFolderAndKeepsOneBackupWhenAsked) {
    const TemporaryFolder folder;
    FileSystem& files = FileSystem::Real();
    const std::string path = folder.PathOf("forêt/été/file");
    const std::string large(100'000, '\0');

    // There is no old file yet, so even `Backup::Keep` must leave no `.bak`.
    ReplaceFile(files, path, "first", Backup::Keep);
    ReplaceFile(files, path, "second");
    EXPECT_FALSE(files.Exists(path + ".bak"));

    ReplaceFile(files, path, "third", Backup::Keep);
    // This backs up "third" over the backup of "second" that the call before it made, so a single
    // `.bak` remains.
    ReplaceFile(files, path, large, Backup::Keep);
    EXPECT_EQ(ReadFile(files, path), large);
    EXPECT_EQ(ReadFile(files, path + ".bak"), "third");
    EXPECT_FALSE(files.Exists(path + ".tmp"));

    CopyFile(files, path + ".bak", path);
    EXPECT_EQ(ReadFile(files, path), "third");
    files.Delete(path);
    // Deleting a file that is already gone must not throw.
    files.Delete(path);
    EXPECT_FALSE(files.Exists(path));
}

TEST(Files, RealFailuresAreThrown) {
    const TemporaryFolder folder;
    FileSystem& files = FileSystem::Real();
    WriteFile(files, folder.PathOf("file"), "bytes");

    // `Exists` answers for files only, so a folder counts as absent.
    EXPECT_FALSE(files.Exists(folder.Path()));
    EXPECT_THROW(ReadFile(files, folder.PathOf("missing")), IoError);
    EXPECT_THROW(ReadFile(files, folder.Path()), IoError);
    EXPECT_THROW(ReplaceFile(files, folder.PathOf("file/below"), "bytes"), IoError);
    // On Linux, every write to this device fails as if the disk were full.
    EXPECT_THROW(WriteFile(files, "/dev/full", "bytes"), IoError);
}

TEST(Files, AnErrorThatShowsOnlyAtClosingStopsTheReplacement) {
    MemoryFileSystem files;
    files.Put("file", "old");
    files.faults = [](FileOperation operation, const std::string&) {
        return operation == FileOperation::Close ? FileFault::DiskFull : FileFault::None;
    };
    EXPECT_THROW(ReplaceFile(files, "file", "new"), IoError);
    EXPECT_EQ(ReadFile(files, "file"), "old");
}

TEST(Files, APowerCutUndoesAPlainWriteButNotAReplacement) {
    MemoryFileSystem files;
    ReplaceFile(files, "safe/file", "bytes");
    // The bytes are never synced but the name is, by the next line, so the file comes back empty.
    // The name written after that sync is lost altogether.
    files.Create("safe/unsynced-bytes")->Write("bytes");
    files.SyncFolder("safe");
    WriteFile(files, "safe/unsynced-name", "bytes");

    files.Restart();
    const std::map<std::string, std::string> expected = {{"safe/file", "bytes"}, {"safe/unsynced-bytes", ""}};
    EXPECT_EQ(files.Contents(), expected);
}

}  // namespace pelmora
