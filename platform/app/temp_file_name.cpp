#include "platform/app/temp_file_name.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace zl {

namespace {

// GetTempFileName's names have at most four hexadecimal digits and never the number 0.
constexpr unsigned kNameCount = 0xFFFF;

}  // namespace

std::string GetTempPath()
{
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    if (path.back() != '/')
        path.push_back('/');
    return path;
}

bool GetTempFileName(std::string_view folder, std::string_view prefix, std::string* path,
                     std::string* error)
{
    // Start where the clock points, as Windows does, so that successive calls rarely meet.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const unsigned start = unsigned(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count() % kNameCount);
    int lastError = 0;
    for (unsigned step = 0; step < kNameCount; ++step) {
        const unsigned number = (start + step) % kNameCount + 1;
        char digits[8];
        std::snprintf(digits, sizeof digits, "%X", number);
        std::string name(folder);
        name.append(prefix).append(digits).append(".TMP");
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0600);
        if (fd >= 0) {
            ::close(fd);
            *path = std::move(name);
            return true;
        }
        lastError = errno;
        // Only a taken name is worth another number; a missing or closed folder is not.
        if (lastError != EEXIST)
            break;
    }
    if (error != nullptr) {
        *error = std::string(folder.empty() ? "." : folder) +
                 ": cannot create a temporary file: " + std::strerror(lastError);
    }
    return false;
}

}  // namespace zl
