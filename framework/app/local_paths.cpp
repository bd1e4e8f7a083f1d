/*
 * Creates a folder path from the outermost part inwards, since mkdir makes one level per call:
 * "/a//b/c" asks for "/a", "/a//b" and "/a//b/c".
 */
#include "framework/app/local_paths.h"

#include <sys/stat.h>

namespace zl::fw {

namespace {

void CreateOneFolder(const std::string& folder)
{
    if (!folder.empty())
        (void)::mkdir(folder.c_str(), 0777);
}

}  // namespace

void CreateDirectoryPath(std::string_view path)
{
    for (std::size_t at = path.find('/'); at != std::string_view::npos;
         at = path.find('/', at + 1)) {
        if (at > 0 && path[at - 1] != '/')
            CreateOneFolder(std::string(path.substr(0, at)));
    }
    CreateOneFolder(std::string(path));
}

}  // namespace zl::fw
