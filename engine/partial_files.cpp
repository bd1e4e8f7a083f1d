#include "engine/partial_files.h"

#include <unistd.h>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace zl::engine {

namespace {

// Far more downloads than run at once; a handler can walk it without taking a lock.
constexpr std::size_t kSlots = 64;
std::array<std::atomic<char*>, kSlots> g_paths{};

void RemoveAndEnd(int signal)
{
    for (std::atomic<char*>& slot : g_paths) {
        if (const char* path = slot.load())
            ::unlink(path);
    }
    // The handler was reset as it was called: the signal now ends the program.
    ::raise(signal);
}

}  // namespace

int RememberPartialFile(const std::string& path)
{
    char* copy = new char[path.size() + 1];
    std::memcpy(copy, path.c_str(), path.size() + 1);
    for (std::size_t i = 0; i < kSlots; ++i) {
        char* empty = nullptr;
        if (g_paths[i].compare_exchange_strong(empty, copy))
            return static_cast<int>(i);
    }
    delete[] copy;
    return -1;
}

void ForgetPartialFile(int slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSlots)
        return;
    delete[] g_paths[static_cast<std::size_t>(slot)].exchange(nullptr);
}

void RemovePartialFilesOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = RemoveAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        (void)::sigaction(signal, &action, nullptr);
    }
}

}  // namespace zl::engine
