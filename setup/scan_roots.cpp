/*
 * Works out which folders are searched for an earlier installation. ScanRoots hands out the list
 * stored by SetScanRoots or, while that is empty, one built from the home folder and the system's
 * mount table. LocalMountPoints filters plain text and touches no disk, so it can be given any
 * table.
 */
#include "setup/scan_roots.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>

namespace zl::setup {

namespace {

// A type found in neither list counts as local, so a further pseudo or network type has to be
// added here or its mounts become roots.
constexpr std::string_view kPseudoTypes[] = {
    "proc",      "sysfs",      "devtmpfs", "devpts",  "tmpfs",       "ramfs",    "cgroup",
    "cgroup2",   "securityfs", "debugfs",  "tracefs", "configfs",    "fusectl",  "mqueue",
    "hugetlbfs", "pstore",     "bpf",      "autofs",  "binfmt_misc", "efivarfs", "rpc_pipefs",
    "nsfs",      "selinuxfs",  "squashfs", "iso9660", "udf",
};

constexpr std::string_view kNetworkTypes[] = {
    "nfs",  "nfs4", "cifs",      "smb3",   "smbfs", "ncpfs", "afs",
    "ceph", "9p",   "glusterfs", "lustre", "davfs", "coda",
};

bool Listed(std::string_view type, std::span<const std::string_view> list)
{
    return std::find(list.begin(), list.end(), type) != list.end();
}

// "fuseblk" passes as local, since its first five characters are "fuseb" and not "fuse.".
bool IsLocalType(std::string_view type)
{
    // FUSE mounts are file systems of other programs, mostly remote (sshfs, rclone).
    if (type == "fuse" || type.substr(0, 5) == "fuse.")
        return false;
    return !Listed(type, kPseudoTypes) && !Listed(type, kNetworkTypes);
}

bool IsOctal(char c)
{
    return c >= '0' && c <= '7';
}

// "\040" and the like stand for blanks, tabs, line feeds and backslashes in mount points.
std::string Unescape(std::string_view field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank. A decoded character is not looked at
        // again, and a backslash without three octal digits behind it stays as it is.
        if (field[i] == '\\' && i + 4 <= field.size() && IsOctal(field[i + 1]) &&
            IsOctal(field[i + 2]) && IsOctal(field[i + 3])) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

std::vector<std::string>& ConfiguredRoots()
{
    static std::vector<std::string> roots;
    return roots;
}

}  // namespace

std::vector<std::string> LocalMountPoints(std::string_view mountTable)
{
    std::vector<std::string> points;
    std::istringstream lines{std::string(mountTable)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string source, point, type;
        // The fields are split before unescaping, while a blank inside a mount point is still
        // written as "\040". A line with fewer than three fields is skipped.
        if (!(fields >> source >> point >> type) || !IsLocalType(type))
            continue;
        std::string path = Unescape(point);
        if (!path.empty() && path[0] == '/' &&
            std::find(points.begin(), points.end(), path) == points.end())
            points.push_back(std::move(path));
    }
    return points;
}

std::vector<std::string> DefaultScanRoots()
{
    std::vector<std::string> roots{QDir::homePath().toStdString()};
    std::ifstream table("/proc/self/mounts");
    std::stringstream text;
    text << table.rdbuf();
    // If the table cannot be read, its text is empty and the home folder is the only root.
    for (std::string& point : LocalMountPoints(text.str())) {
        if (std::find(roots.begin(), roots.end(), point) == roots.end())
            roots.push_back(std::move(point));
    }
    return roots;
}

std::string UserTrashFolder()
{
    // An empty or relative value is ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/')
        return std::string(data) + "/Trash";
    return QDir::homePath().toStdString() + "/.local/share/Trash";
}

std::vector<std::string> ScanRoots()
{
    // The default roots are built anew on each call, so a file system mounted in the meantime is
    // found.
    return ConfiguredRoots().empty() ? DefaultScanRoots() : ConfiguredRoots();
}

void SetScanRoots(std::vector<std::string> roots)
{
    ConfiguredRoots() = std::move(roots);
}

}  // namespace zl::setup
