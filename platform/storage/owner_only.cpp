/*
 * Creates folders and files with their restrictive mode passed to the creating call itself, so
 * that a wider mode does not apply even for a moment.
 */
#include "platform/storage/owner_only.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zl {

bool MakeOwnerOnlyFolders(const std::filesystem::path& folder)
{
    std::filesystem::path made;
    // For a/b/c this tries a, then a/b, then a/b/c; a level that exists already is passed over
    // with its mode unchanged.
    for (const auto& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool CreateOwnerOnly(const std::string& path)
{
    // O_EXCL makes an existing file fail with EEXIST, which the last line counts as success; its
    // contents and mode stay as they are.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST;
}

}  // namespace zl
