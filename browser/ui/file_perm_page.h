#pragma once

// The Permissions page of the File Properties sheet: the nine UNIX permission bits of the
// first selected item, from its listing line. When the user changes them, OK sends each
// selected item its own mode with the user's changes applied (setuid, setgid and sticky
// kept), folders first, and the window records each new mode in the cached listing once the
// server has accepted it.
//
// Everything the page needs of the selection is taken when it is made: the sheet is modal,
// but a listing that arrives meanwhile may replace the entries the selection came from.

#include "browser/listing/mode_change_queue.h"
#include "browser/listing/unix_mode.h"
#include "framework/propsht/prop_sheet_page_lite.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zl::engine {
class ItemList;
}

namespace zl::browser {

class FilePermPage : public fw::CPropSheetPageLite {
public:
    // User read, write, execute, group read, write, execute, others read, write, execute.
    using Perms = std::array<bool, kModeLength>;

    // `changes` must outlive the page; the lists need not. Without `readPermissions` the
    // boxes start cleared.
    FilePermPage(ModeChangeQueue& changes, const engine::ItemList* folders,
                 const engine::ItemList* files, bool readPermissions);

    // False for a text shorter than nine characters. Otherwise each box is set where its
    // character is 'r', 'w' or 'x', or the 's' or 't' that shows an execute bit together
    // with setuid, setgid or sticky.
    static bool ParsePerms(std::string_view text, Perms& perms);
    // "rwxrwxrwx" with '-' for each cleared box.
    static void FormatPerms(std::string& text, const Perms& perms);
    // Sends the changes of `perms` against the boxes as loaded, each item keeping the bits
    // the user did not change.
    void Apply(const Perms& perms);

    // Whether any selected item's listing line shows a mode: only then is the page offered.
    [[nodiscard]] bool HasModes() const { return !m_items.empty(); }
    [[nodiscard]] const std::string& PermissionText() const { return m_permissions; }
    // What the page says it leaves alone; empty when it changes every selected item.
    [[nodiscard]] std::string Note() const;

    void DoDataExchange(zl::ui::DataExchange* dx) override;
    void OnCommand(unsigned code, unsigned id) override;

private:
    struct Item {
        std::string folder;
        ModeChange change;  // the mode it had when the page was made
    };
    void Take(const engine::ItemList* list, bool folders);

    ModeChangeQueue& m_changes;
    std::vector<Item> m_items;  // the items that show a mode, folders first
    int m_withoutMode = 0;      // items whose listing shows no mode (or none at all)
    int m_unsendable = 0;       // items whose names cannot go on a command line
    std::string m_permissions;
    Perms m_loaded{};
    bool m_changed = false;
};

}  // namespace zl::browser
