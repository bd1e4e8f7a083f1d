/*
 * Starts two writer processes on the same registry store, holds them at a pipe and releases them
 * together, then reads the result in this process. Each writer gets its own name prefix, so a lost
 * write shows as a missing name. Both children must have ended before the key is read.
 */
#include "tests/platform/registry/store_fixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

using namespace zl::reg;

extern char** environ;

namespace {

constexpr int kWritesEach = 300;

using ConcurrentWriters = zl::test::StoreTest;

// Two processes write into one key at once; every write of both must be there afterwards. The
// store file is new, so both also set it up at the same moment.
TEST_F(ConcurrentWriters, TwoProcessesLoseNothing)
{
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Each child gets the read end as its standard input and closes its copy of the write end. If
    // a child kept that copy, closing the gate here would not give it end of file.
    posix_spawn_file_actions_adddup2(&actions, gate[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, gate[1]);

    const std::string count = std::to_string(kWritesEach);
    std::vector<pid_t> writers;
    for (const char* prefix : {"a", "b"}) {
        char* argv[] = {const_cast<char*>(ZL_REGISTRY_TEST_WRITER), const_cast<char*>(prefix),
                        const_cast<char*>(count.c_str()), nullptr};
        pid_t pid = 0;
        // The arguments are the writer's path, its prefix and the number of writes.
        ASSERT_EQ(posix_spawn(&pid, ZL_REGISTRY_TEST_WRITER, &actions, nullptr, argv, environ), 0);
        writers.push_back(pid);
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(gate[0]);
    ::close(gate[1]);  // both start now

    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    HKEY race = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Race", &race), ERROR_SUCCESS);
    std::set<std::string> values;
    std::set<std::string> keys;
    std::string name;
    for (std::uint32_t i = 0; RegEnumValue(race, i, &name) == ERROR_SUCCESS; ++i)
        values.insert(name);
    for (std::uint32_t i = 0; RegEnumKeyEx(race, i, &name) == ERROR_SUCCESS; ++i)
        keys.insert(name);
    // Two times 300 makes 600 distinct names, a0 to a299 and b0 to b299. Each must exist both as a
    // value and as a sub-key, hence the comparison of the two sets.
    EXPECT_EQ(values.size(), 2u * kWritesEach);
    EXPECT_EQ(keys, values);
    EXPECT_TRUE(values.count("a0") && values.count("b" + std::to_string(kWritesEach - 1)));
    EXPECT_EQ(RegCloseKey(race), ERROR_SUCCESS);
}

}  // namespace
