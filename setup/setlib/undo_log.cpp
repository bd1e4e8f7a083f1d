/*
 * Keeps, for each change made to the file system, an action that reverses it. KeepFile has to be
 * called before the file is changed, since it reads the contents at that moment and holds them in
 * memory. Undo and Commit each run their own list and then empty everything, so the log can be
 * used again.
 */
#include "setup/setlib/undo_log.h"

#include "setup/setlib/uninstall_record.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zl::setup {

bool UndoLog::CreateFolders(const std::string& folder, std::string& error)
{
    // The missing levels, from the outermost in.
    std::vector<fs::path> missing;
    fs::path level = fs::path(folder).lexically_normal();
    struct stat info {};
    while (!level.empty() && ::lstat(level.c_str(), &info) != 0 && errno == ENOENT) {
        missing.insert(missing.begin(), level);
        if (level == level.parent_path())
            break;
        level = level.parent_path();
    }
    for (const fs::path& path : missing) {
        if (::mkdir(path.c_str(), 0777) != 0) {
            error = "Cannot create \"" + path.string() + "\": " + std::strerror(errno);
            // The levels made before this one already have their undo actions, so Undo still
            // removes them.
            return false;
        }
        // rmdir removes only an empty folder: whatever someone else put there stays.
        OnUndo([path] { (void)::rmdir(path.c_str()); });
    }
    return true;
}

void UndoLog::KeepFile(const std::string& path)
{
    // A second reading would find what the installation itself wrote, and undoing would bring that
    // back in place of the earlier contents.
    if (!m_kept.insert(path).second)
        return;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        OnUndo([path] { (void)::unlink(path.c_str()); });
        return;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    OnUndo([path, text = contents.str()] { (void)SaveTextFile(path, text); });
}

void UndoLog::Undo()
{
    // The reverse order takes inner folders away before outer ones, which rmdir needs.
    for (auto action = m_undo.rbegin(); action != m_undo.rend(); ++action)
        (*action)();
    m_undo.clear();
    m_commit.clear();
    m_kept.clear();
}

void UndoLog::Commit()
{
    for (const std::function<void()>& action : m_commit)
        action();
    m_undo.clear();
    m_commit.clear();
    m_kept.clear();
}

}  // namespace zl::setup
