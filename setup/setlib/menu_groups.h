#pragma once

// Program groups as the desktop's menu has them: a group is a folder of desktop entries in the
// user's applications folder, shown as a sub-menu through a menu file of its own in
// applications-merged, with its name from a directory entry.

#include <string>
#include <string_view>
#include <vector>

namespace zl::setup {

struct MenuRoots {
    std::string dataHome;    // $XDG_DATA_HOME, else ~/.local/share
    std::string configHome;  // $XDG_CONFIG_HOME, else ~/.config
};

// The user's roots, from the environment.
[[nodiscard]] MenuRoots UserMenuRoots();

// A group name is one folder name: not empty, not "." or "..", with no "/" and no control
// characters.
[[nodiscard]] bool IsValidGroupName(std::string_view group);

// The Exec line of a desktop entry that starts `program` with `arguments`, each one quoted.
[[nodiscard]] std::string DesktopExecLine(std::string_view program,
                                          const std::vector<std::string>& arguments);

class MenuGroups {
public:
    explicit MenuGroups(MenuRoots roots) : m_roots(std::move(roots)) {}

    [[nodiscard]] bool CreateGroup(std::string_view group);
    [[nodiscard]] bool GroupExists(std::string_view group) const;
    // The entry's file is named after its title; an entry of that title is replaced.
    [[nodiscard]] bool CreateItem(std::string_view group, std::string_view title,
                                  std::string_view program,
                                  const std::vector<std::string>& arguments,
                                  std::string_view iconPath);
    [[nodiscard]] std::vector<std::string> AllGroups() const;

    [[nodiscard]] std::string GroupFolder(std::string_view group) const;
    [[nodiscard]] std::string MenuFile(std::string_view group) const;
    // The directory entry that names the group's sub-menu.
    [[nodiscard]] std::string DirectoryFile(std::string_view group) const;
    [[nodiscard]] std::string EntryFile(std::string_view group, std::string_view title) const;

private:
    [[nodiscard]] bool WriteMenuFile(std::string_view group) const;

    MenuRoots m_roots;
};

}  // namespace zl::setup
