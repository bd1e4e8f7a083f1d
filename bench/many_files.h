#pragma once

// A folder of many empty files with names of ordinary length, as the listing benches list.

#include <filesystem>
#include <fstream>
#include <string>

namespace zl::bench {

inline void MakeManyFiles(const std::filesystem::path& folder, int count)
{
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i)
        std::ofstream(folder / ("file-" + std::to_string(1000000 + i) + ".dat"));
}

}  // namespace zl::bench
