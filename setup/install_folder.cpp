/*
 * Tests a folder by really creating a file in it, before and, if that fails, after making the
 * missing folders.
 */
#include "setup/install_folder.h"

#include <filesystem>
#include <string>

#include <cstdlib>
#include <unistd.h>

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

bool PrepareInstallFolder(const std::string& folder)
{
    if (CanCreateFileIn(folder))
        return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories also succeeds on a folder that already exists but refuses files, so the
    // probe decides.
    return !error && CanCreateFileIn(folder);
}

}  // namespace zl::setup
