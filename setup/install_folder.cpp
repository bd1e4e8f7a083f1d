#include "setup/install_folder.h"

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace zl::setup {

namespace {

bool CanCreateFileIn(const std::string& folder)
{
    std::string probe = folder + "/.zephinst-probe-XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

}  // namespace

bool CanInstallInto(const std::string& folder)
{
    std::filesystem::path level = std::filesystem::path(folder).lexically_normal();
    struct stat info {};
    // Up to the nearest level that exists; it must be a folder (a plain file cannot have
    // sub-folders).
    while (::stat(level.c_str(), &info) != 0) {
        if (errno != ENOENT || level == level.parent_path())
            return false;
        level = level.parent_path();
    }
    return S_ISDIR(info.st_mode) && CanCreateFileIn(level.string());
}

}  // namespace zl::setup
