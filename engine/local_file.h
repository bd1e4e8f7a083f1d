#pragma once

// LocalFile: the local side of a transfer, read or written in large blocks with plain system
// calls. A file being received is written to a temporary file in the same folder and takes
// its name only when the transfer is complete, so a failed or aborted retrieve never
// destroys a file of that name; an uncommitted temporary file is removed. What is not a
// plain file is never replaced by one: a symbolic link is followed to its target, which the
// temporary file is made beside, and a pipe or a device is written through.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace zl::engine {

class LocalFile {
public:
    ~LocalFile();
    LocalFile(const LocalFile&) = delete;
    LocalFile& operator=(const LocalFile&) = delete;

    // Null when the file cannot be opened.
    [[nodiscard]] static std::unique_ptr<LocalFile> OpenForReading(const std::string& path);
    // Null when no temporary file can be made in the folder of `path` (of the file a link
    // there leads to), when `path` is a folder, and when a pipe there has no reader. A file
    // it replaces hands on its permissions.
    [[nodiscard]] static std::unique_ptr<LocalFile> CreateReplacing(const std::string& path);
    // `path` is a folder, or a link to one: nothing can be written there.
    [[nodiscard]] static bool IsFolder(const std::string& path);

    // Bytes read, 0 at the end, -1 on an error.
    [[nodiscard]] std::int64_t Read(char* buffer, std::size_t length);
    // False when not every byte could be written. A pipe or device written through that takes
    // nothing for the wait limit fails the write.
    [[nodiscard]] bool Write(const char* data, std::size_t length);
    void SetWaitLimit(std::chrono::milliseconds limit) { m_waitLimit = limit; }
    [[nodiscard]] std::int64_t Size() const;
    // For sending the file without reading it into the program.
    [[nodiscard]] int Descriptor() const { return m_fd; }
    // Gives a written file its name, replacing what had it; false when that fails (the
    // temporary file is then removed).
    [[nodiscard]] bool Commit();

private:
    LocalFile(int fd, std::string path, std::string temporaryPath);

    int m_fd;
    std::string m_path;
    std::string m_temporaryPath;  // empty for a file opened for reading
    int m_partialSlot = -1;       // where the program's signal handlers find m_temporaryPath
    std::int64_t m_written = 0;   // bytes written so far
    std::int64_t m_flushed = 0;   // of those, the ones whose writeback has been started
    std::chrono::milliseconds m_waitLimit{std::chrono::seconds(30)};
};

}  // namespace zl::engine
