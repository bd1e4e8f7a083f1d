/*
 * Creates, fills and removes a small shared memory object named after the process id. Create must
 * succeed before Write has an effect. The destructor works the name out again instead of storing
 * it, so it must match the one Create used.
 */
#include "browser/app/status_block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zl::browser {

namespace {

std::string ShmName()
{
    return "/" + StatusBlock::Name();
}

}  // namespace

std::string StatusBlock::Name()
{
    // Process id 4660 gives "Yo1234".
    char text[32];
    std::snprintf(text, sizeof text, "Yo%lx", static_cast<unsigned long>(::getpid()));
    return text;
}

StatusBlock::~StatusBlock()
{
    if (m_pWords == nullptr)
        return;
    ::munmap(const_cast<std::int32_t*>(m_pWords), kSize);
    ::shm_unlink(ShmName().c_str());
}

bool StatusBlock::Create()
{
    if (m_pWords != nullptr)
        return true;
    const std::string name = ShmName();
    int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        // Left by an earlier program with this process id: ours to take away, never to share.
        ::shm_unlink(name.c_str());
        fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (fd < 0)
        return false;
    // A new object has length zero, so it must be given its size before it is mapped. The mapping
    // outlives the descriptor, which can be closed either way.
    void* view = ::ftruncate(fd, kSize) == 0
                     ? ::mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                     : MAP_FAILED;
    ::close(fd);
    if (view == MAP_FAILED) {
        ::shm_unlink(name.c_str());
        return false;
    }
    m_pWords = static_cast<std::int32_t*>(view);
    // Works only now that m_pWords is set, as Write ignores a block that is not open.
    Write(3, 0);
    return true;
}

void StatusBlock::Write(std::int32_t state, std::int32_t value)
{
    if (m_pWords == nullptr)
        return;
    m_pWords[0] = state;
    m_pWords[1] = value;
}

}  // namespace zl::browser
