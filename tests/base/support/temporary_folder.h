#pragma once

#include <string>
#include <string_view>

namespace pelmora {

/// A private, empty folder on the real disk, deleted with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view name) const;

private:
    std::string _path;
};

}  // namespace pelmora
