/*
 * Creates a folder with a unique name in the system's temporary directory and removes it with all
 * its contents on destruction.
 */
#include "tests/base/support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "base/files.h"

namespace pelmora {

constexpr std::size_t RandomLetters = 6;  // what mkdtemp fills in

TemporaryFolder::TemporaryFolder()
    : _path(JoinPath(std::filesystem::temp_directory_path().string(), "pelmora-") +
            std::string(RandomLetters, 'X')) {
    // `mkdtemp` replaces the X's within `_path` itself, which then holds the real name.
    if (!::mkdtemp(_path.data())) throw IoError("Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error here keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::PathOf(std::string_view name) const {
    return JoinPath(_path, name);
}

}  // namespace pelmora
