/*
 * Creates folder chains and picks the folder for downloads, where a configured folder wins over
 * the desktop's own. The choice is made afresh at each call, and the chosen folder is not created
 * here.
 */
#include "framework/localfiles/local_paths.h"

#include "framework/registry/registry_key.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
    // Parents come first, since mkdir makes one level: "/a//b" skips the leading slash, creates
    // "/a", skips the doubled slash, and the call after the loop creates "/a//b".
    for (std::size_t at = path.find('/'); at != std::string_view::npos;
         at = path.find('/', at + 1)) {
        if (at > 0 && path[at - 1] != '/')
            CreateOneFolder(std::string(path.substr(0, at)));
    }
    CreateOneFolder(std::string(path));
}

std::string UserDownloadFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder.toStdString();
}

std::string DownloadFolder()
{
    CRegistryKey key(zl::reg::HKEY_CURRENT_USER, CRegistryKey::General);
    const std::string folder = key.GetString("DownloadPath");
    if (!folder.empty() && QFileInfo(QString::fromStdString(folder)).isDir())
        return folder;
    return UserDownloadFolder();
}

}  // namespace zl::fw
