#pragma once

// The temporary files of downloads still coming in, known to the whole process, so that a
// program ended by SIGINT, SIGTERM or SIGHUP removes them instead of leaving hidden
// ".name.part-XXXXXX" files behind.

#include <string>

namespace zl::engine {

// Remembers `path` until ForgetPartialFile(slot); -1 when every slot is taken (the file is
// then only removed by its owner).
[[nodiscard]] int RememberPartialFile(const std::string& path);
void ForgetPartialFile(int slot);

// Installs the handlers: each removes the files remembered, then ends the program by the
// signal as it would have ended without them. A signal the program ignores stays ignored.
void RemovePartialFilesOnSignals();

}  // namespace zl::engine
