#include "browser/app/fetch_folder.h"

#include "framework/localfiles/local_file_name.h"

#include <QDir>
#include <QLoggingCategory>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

Q_LOGGING_CATEGORY(lcFetchFolder, "zl.browser.fetch", QtWarningMsg)

namespace zl::browser {

namespace {

void RemoveFolder(const std::string& path)
{
    std::error_code error;
    // remove_all takes links away themselves and never follows them.
    std::filesystem::remove_all(path, error);
    if (error)
        qCWarning(lcFetchFolder, "Could not remove %s: %s", path.c_str(), error.message().c_str());
}

// The folders still there when the program ends: they go then.
class LeftFolders {
public:
    ~LeftFolders()
    {
        for (const std::string& path : m_paths)
            RemoveFolder(path);
    }
    void Add(const std::string& path) { m_paths.push_back(path); }
    void Remove(const std::string& path) { std::erase(m_paths, path); }

private:
    std::vector<std::string> m_paths;
};

LeftFolders& Left()
{
    static LeftFolders folders;
    return folders;
}

}  // namespace

FetchFolder::~FetchFolder()
{
    if (m_path.empty() || m_keep)
        return;
    RemoveFolder(m_path);
    Left().Remove(m_path);
}

bool FetchFolder::Create()
{
    if (!m_path.empty())
        return true;
    // mkdtemp makes the folder with mode 0700 under a name it picks, and fails rather than
    // take a folder that exists.
    std::string pattern = QDir::tempPath().toStdString() + "/haulmark-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        qCWarning(lcFetchFolder, "Could not make a folder in %s: %s",
                  QDir::tempPath().toUtf8().constData(), std::strerror(errno));
        return false;
    }
    m_path = pattern;
    Left().Add(m_path);
    return true;
}

std::string_view FetchFolder::ShortenName(std::string_view name, std::size_t limit)
{
    if (name.size() <= limit)
        return name;
    std::size_t end = limit;
    // A UTF-8 continuation byte (10xxxxxx) cannot begin the part cut off.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

std::optional<std::string> FetchFolder::TargetFor(std::string_view remoteName) const
{
    const std::string_view last = ShortenName(fw::LastNameComponent(remoteName), kMaxName);
    if (m_path.empty() || !fw::IsUsableFileName(last))
        return std::nullopt;
    std::string path = m_path + "/" + std::string(last);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        // A retrieve writes through a link to its target: nothing of the kind may stand here.
        if (S_ISDIR(info.st_mode) || ::unlink(path.c_str()) != 0)
            return std::nullopt;
    }
    return path;
}

}  // namespace zl::browser
