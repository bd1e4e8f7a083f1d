/*
 * Builds program groups from a folder of .desktop entries, a .directory file that names the
 * sub-menu and a .menu file that lists the entries. CreateGroup has to come before CreateItem,
 * which refuses a group without a folder. Both end in WriteMenuFile, which rebuilds the list from
 * what the folder holds at that moment. The path methods only put names together and check
 * nothing, so a caller tests the group name first.
 */
#include "setup/setlib/menu_groups.h"

#include "setup/setlib/uninstall_record.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace zl::setup {

namespace {

std::string EnvOr(const char* name, const char* fallbackBelowHome)
{
    // An empty or relative value is ignored, as the XDG base directory rules ask.
    if (const char* value = std::getenv(name); value && *value == '/')
        return value;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + fallbackBelowHome;
}

// A file name for an entry: letters, digits, "-" and "_" kept, anything else a "-".
std::string EntryFileName(std::string_view title)
{
    std::string name;
    for (char c : title) {
        // Goes byte by byte: "My App 2" becomes "My-App-2.desktop", and a two-byte UTF-8 letter
        // becomes "--". Titles that differ only in replaced characters share one file.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += plain ? c : '-';
    }
    return name + ".desktop";
}

// Quotes can stay, since the text is put between tags and not into attributes.
std::string XmlText(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// A desktop entry's string value: backslashes escaped, line ends written as escapes.
std::string EntryValue(std::string_view text)
{
    std::string value;
    for (char c : text) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '\n')
            value += "\\n";
        else if (c == '\r')
            value += "\\r";
        else
            value += c;
    }
    return value;
}

// Quotes one argument for an Exec key. Inside the double quotes these four characters need a
// backslash, and a percent sign is doubled because a single one starts a field code: 50% becomes
// "50%%".
std::string QuotedArgument(std::string_view argument)
{
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

bool HasControlCharacter(std::string_view text)
{
    // Without the cast, UTF-8 bytes would be negative where char is signed and count as below
    // 0x20.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

MenuRoots UserMenuRoots()
{
    return {EnvOr("XDG_DATA_HOME", "/.local/share"), EnvOr("XDG_CONFIG_HOME", "/.config")};
}

bool IsValidGroupName(std::string_view group)
{
    return !group.empty() && group != "." && group != ".." &&
           group.find('/') == std::string_view::npos && !HasControlCharacter(group);
}

std::string DesktopExecLine(std::string_view program, const std::vector<std::string>& arguments)
{
    // An empty argument still comes out as a pair of quotes, so it keeps its place on the command
    // line.
    std::string line = QuotedArgument(program);
    for (const std::string& argument : arguments)
        line += " " + QuotedArgument(argument);
    return line;
}

std::string MenuGroups::GroupFolder(std::string_view group) const
{
    return m_roots.dataHome + "/applications/" + std::string(group);
}

std::string MenuGroups::MenuFile(std::string_view group) const
{
    return m_roots.configHome + "/menus/applications-merged/zephline-" + std::string(group) +
           ".menu";
}

// The file name has to match the one WriteMenuFile puts into its Directory element, or the
// sub-menu loses its name.
std::string MenuGroups::DirectoryFile(std::string_view group) const
{
    return m_roots.dataHome + "/desktop-directories/zephline-" + std::string(group) + ".directory";
}

std::string MenuGroups::EntryFile(std::string_view group, std::string_view title) const
{
    return GroupFolder(group) + "/" + EntryFileName(title);
}

bool MenuGroups::GroupExists(std::string_view group) const
{
    std::error_code error;
    return IsValidGroupName(group) && fs::is_directory(GroupFolder(group), error);
}

bool MenuGroups::CreateGroup(std::string_view group)
{
    if (!IsValidGroupName(group))
        return false;
    std::error_code error;
    fs::create_directories(GroupFolder(group), error);
    // The return value is no help, as create_directories also answers false for a folder that is
    // already there. Creating a group again therefore just rewrites its files.
    if (error)
        return false;
    const std::string entry = "[Desktop Entry]\nType=Directory\nName=" + EntryValue(group) + "\n";
    return SaveTextFile(DirectoryFile(group), entry) && WriteMenuFile(group);
}

bool MenuGroups::CreateItem(std::string_view group, std::string_view title,
                            std::string_view program, const std::vector<std::string>& arguments,
                            std::string_view iconPath)
{
    if (!GroupExists(group) || title.empty() || HasControlCharacter(title))
        return false;
    // Exec is escaped twice, and the order matters: DesktopExecLine quotes for the command line,
    // then EntryValue escapes for the file. The argument a$b becomes "a\$b" and is stored as
    // "a\\$b". TryExec holds a plain path and gets only the second step.
    std::string entry = "[Desktop Entry]\nType=Application\nName=" + EntryValue(title) +
                        "\nExec=" + EntryValue(DesktopExecLine(program, arguments)) +
                        "\nTryExec=" + EntryValue(program) + "\n";
    if (!iconPath.empty())
        entry += "Icon=" + EntryValue(iconPath) + "\n";
    // The entry is saved first because WriteMenuFile lists the files it finds in the folder.
    return SaveTextFile(EntryFile(group, title), entry) && WriteMenuFile(group);
}

bool MenuGroups::WriteMenuFile(std::string_view group) const
{
    // Entries in a sub-folder of applications have the folder's name and a "-" in front of their
    // file name as their desktop id.
    std::vector<std::string> ids;
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(GroupFolder(group), error)) {
        // "My-App.desktop" in the group "Tools" gets the id "Tools-My-App.desktop".
        const std::string name = file.path().filename().string();
        if (name.ends_with(".desktop"))
            ids.push_back(std::string(group) + "-" + name);
    }
    // Directory iteration has no fixed order; sorted, the same entries give the same menu file.
    std::sort(ids.begin(), ids.end());
    std::string menu =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
        "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" +
        XmlText(group) + "</Name>\n    <Directory>zephline-" + XmlText(group) +
        ".directory</Directory>\n    <Include>\n";
    for (const std::string& id : ids)
        menu += "      <Filename>" + XmlText(id) + "</Filename>\n";
    menu += "    </Include>\n  </Menu>\n</Menu>\n";
    return SaveTextFile(MenuFile(group), menu);
}

std::vector<std::string> MenuGroups::AllGroups() const
{
    std::vector<std::string> groups;
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(m_roots.dataHome + "/applications", error)) {
        // Any sub-folder counts as a group, also one that another program made. If the
        // applications folder is missing, the list is empty.
        if (entry.is_directory(error))
            groups.push_back(entry.path().filename().string());
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

}  // namespace zl::setup
