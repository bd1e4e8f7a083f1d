#pragma once

// The program's place on the user's desktop: a desktop entry that opens ftp:// URLs and site
// files with the program, and the MIME type of site files (by their extension), in the user's
// data folder ($XDG_DATA_HOME, else ~/.local/share). Files are rewritten only when their text
// changes, and only then are the desktop's databases told (update-desktop-database,
// update-mime-database, xdg-mime, where they are installed), without waiting for them.

#include <string>

namespace zl::fw {

struct DesktopRegistration {
    std::string id;         // the file names' stem: the program's file name
    std::string program;    // the program's full path
    std::string name;       // the name menus show
    std::string typeId;     // the site file type's registry id, "QuillonFTP"
    std::string typeName;   // "FTP Site"
    std::string extension;  // ".FTP"
    std::string verb;       // the open verb, "&Browse"
};

// The MIME type of the document files, "application/x-" and the type id in lower case.
[[nodiscard]] std::string DocumentMimeType(const std::string& typeId);
// The user's data folder that the entry goes to.
[[nodiscard]] std::string DesktopDataFolder();

void InstallDesktopEntry(const DesktopRegistration& desktop);
void RemoveDesktopEntry(const DesktopRegistration& desktop);

}  // namespace zl::fw
