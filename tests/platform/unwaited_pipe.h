#pragma once

// A named pipe nobody writes to, for readers that must refuse it rather than wait for a writer.
// WaitsOn runs a read of it on a thread of its own; when the read still waits after a few
// seconds, the pipe is opened for writing once so that it returns, and the answer is true.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <future>
#include <string>

namespace zl::test {

class UnwaitedPipe {
public:
    explicit UnwaitedPipe(std::string path) : m_path(std::move(path))
    {
        m_made = ::mkfifo(m_path.c_str(), 0600) == 0;
    }
    ~UnwaitedPipe() { ::unlink(m_path.c_str()); }
    UnwaitedPipe(const UnwaitedPipe&) = delete;
    UnwaitedPipe& operator=(const UnwaitedPipe&) = delete;

    [[nodiscard]] bool Made() const { return m_made; }
    [[nodiscard]] const std::string& Path() const { return m_path; }

    template <typename Read>
    [[nodiscard]] bool WaitsOn(Read read) const
    {
        auto done = std::async(std::launch::async, read);
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
            return false;
        ::close(::open(m_path.c_str(), O_WRONLY));
        done.wait();
        return true;
    }

private:
    std::string m_path;
    bool m_made = false;
};

}  // namespace zl::test
