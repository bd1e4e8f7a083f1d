/*
 * Edits the permission bits of a whole selection as differences rather than as one mode for all.
 * The constructor copies each usable item with its mode and counts the others for the note.
 * Loading shows the first item's bits and remembers them in m_loaded; a click on a box sets
 * m_changed; saving then calls Apply, which works out the bits that differ from m_loaded and
 * queues a new mode for each item.
 */
#include "browser/ui/file_perm_page.h"

#include "browser/ui/file_properties_ids.h"
#include "engine/item_list.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/services/message_box.h"

#include <memory>

namespace zl::browser {

using namespace file_properties_ids;

const zl::ModuleDialog g_filePermTemplate{kPermissionsPage, &BuildPermissionsPage};

namespace {

// The mode bit of each box.
constexpr UnixMode BitOf(std::size_t box)
{
    // Box 0 is the user's read bit, 0400. Each later box is one bit lower: box 4, group write,
    // gives 020 and box 8, others execute, gives 01.
    return UnixMode(0400 >> box);
}

bool Sendable(std::string_view name)
{
    // The explicit length 3 makes NUL part of the searched set; without it the view would end
    // before the NUL.
    return !name.empty() &&
           name.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string Plural(int count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

FilePermPage::FilePermPage(ModeChangeQueue& changes, const engine::ItemList* folders,
                           const engine::ItemList* files, bool readPermissions)
    : CPropSheetPageLite(kPermissionsPage), m_changes(changes)
{
    // Folders are taken first, which sets the order of m_items. The boxes therefore show a
    // folder's mode whenever a folder with a usable mode is selected.
    Take(folders, true);
    Take(files, false);
    if (readPermissions && !m_items.empty())
        m_permissions = ModeCharacters(m_items.front().change.mode);
}

void FilePermPage::Take(const engine::ItemList* list, bool folders)
{
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
        const engine::ItemData* data = nullptr;
        const std::string* name = list->GetAt(i, &data);
        if (name == nullptr)
            continue;
        const auto* held = data ? std::get_if<std::shared_ptr<engine::ItemDetails>>(data) : nullptr;
        const engine::ItemDetails* details = held != nullptr ? held->get() : nullptr;
        // No details, no listing line, or a line without a mode all give nullopt and are counted
        // alike.
        const std::optional<UnixMode> mode = details != nullptr && details->listingLine
                                                 ? ListingLineMode(*details->listingLine)
                                                 : std::nullopt;
        // Each named item lands in exactly one place. One with neither a mode nor a sendable name
        // counts only as without a mode, so the note does not mention it twice.
        if (!mode)
            ++m_withoutMode;
        else if (!Sendable(*name))
            ++m_unsendable;
        else
            m_items.push_back({details->listingFolder, {*name, folders, *mode}});
    }
}

bool FilePermPage::ParsePerms(std::string_view text, Perms& perms)
{
    if (text.size() < kModeLength)
        return false;
    for (std::size_t i = 0; i < kModeLength; ++i) {
        const char c = text[i];
        // Any other character leaves the box cleared, including the capital 'S' and 'T' with which
        // a listing shows the special bit without execute.
        perms[i] = c == 'r' || c == 'w' || c == 'x' || c == 's' || c == 't';
    }
    return true;
}

void FilePermPage::FormatPerms(std::string& text, const Perms& perms)
{
    static constexpr std::string_view kLetters = "rwxrwxrwx";
    text.assign(kLetters);
    for (std::size_t i = 0; i < kModeLength; ++i) {
        if (!perms[i])
            text[i] = '-';
    }
}

std::string FilePermPage::Note() const
{
    std::string note;
    if (m_withoutMode == 1)
        note = "1 selected item shows no UNIX permissions and stays as it is.";
    else if (m_withoutMode > 1)
        note = std::to_string(m_withoutMode) +
               " selected items show no UNIX permissions and stay as they are.";
    // Both sentences can appear, with a space between them only when the first is there.
    if (m_unsendable > 0) {
        if (!note.empty())
            note += ' ';
        note += m_unsendable == 1
                    ? std::string(
                          "1 name holds a line break or NUL and cannot be sent; "
                          "that item stays as it is.")
                    : std::to_string(m_unsendable) +
                          " names hold a line break or NUL and cannot be sent; those items "
                          "stay as they are.";
    }
    return note;
}

void FilePermPage::Apply(const Perms& perms)
{
    FormatPerms(m_permissions, perms);
    // A box goes into `set` or `cleared` only if it differs from its loaded state, and never into
    // both. Bits outside the nine boxes are in neither mask.
    UnixMode set = 0;
    UnixMode cleared = 0;
    for (std::size_t i = 0; i < kModeLength; ++i) {
        if (perms[i] != m_loaded[i])
            (perms[i] ? set : cleared) |= BitOf(i);
    }
    // One group per folder the items were listed in; a selection comes from one folder.
    int unsent = 0;
    for (std::size_t first = 0; first < m_items.size();) {
        std::size_t end = first;
        std::vector<ModeChange> changes;
        // Only neighbouring items with the same folder form a group. `end` starts at `first`, so
        // each round takes at least one item and the loop ends.
        while (end < m_items.size() && m_items[end].folder == m_items[first].folder) {
            ModeChange change = m_items[end++].change;
            // If the user only ticked group write, `set` is 020 and `cleared` is 0: an item at
            // 04755 becomes 04775, while one at 0600 becomes 0620.
            change.mode = UnixMode((change.mode | set) & ~cleared);
            changes.push_back(std::move(change));
        }
        // A refused group counts in full as unsent, and the later groups are still tried. One
        // message after the loop reports the sum.
        if (!m_changes.QueueModeChanges(m_items[first].folder, changes))
            unsent += int(changes.size());
        first = end;
    }
    if (unsent > 0)
        zl::ui::AfxMessageBox(Plural(unsent, "permission change", "permission changes") +
                                  " could not be sent: the session has too much waiting. "
                                  "Try again when it has finished.",
                              zl::ui::MB_ICONEXCLAMATION);
}

void FilePermPage::DoDataExchange(zl::ui::DataExchange* dx)
{
    CPropSheetPageLite::DoDataExchange(dx);
    Perms boxes{};
    if (!dx->Saving()) {
        // With no text to show, all boxes start cleared, and m_loaded must match that so that
        // Apply sees only what the user ticked.
        if (m_permissions.empty() || !ParsePerms(m_permissions, boxes))
            boxes = {};
        m_loaded = boxes;
        zl::ui::SetWindowText(GetDlgItem(kPermissionNote), Note());
    }
    // The box index is added to the first control id, so the nine ids must be consecutive and in
    // the bit order of BitOf.
    for (std::size_t i = 0; i < kModeLength; ++i)
        zl::ui::DDX_Check(dx, kFirstPermission + int(i), boxes[i]);
    // Without a click on a box nothing is queued, so closing the sheet with OK leaves the modes
    // alone. Resetting the flag keeps a second save from sending the same changes again.
    if (dx->Saving() && m_changed) {
        Apply(boxes);
        m_changed = false;
    }
}

void FilePermPage::OnCommand(unsigned code, unsigned id)
{
    CPropSheetPageLite::OnCommand(code, id);
    if (code == zl::ui::BN_CLICKED && id >= unsigned(kFirstPermission) &&
        id <= unsigned(kLastPermission))
        m_changed = true;
}

}  // namespace zl::browser
