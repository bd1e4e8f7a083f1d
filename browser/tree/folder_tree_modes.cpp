#include "browser/tree/folder_tree.h"

#include "browser/listing/unix_mode.h"

#include <algorithm>
#include <optional>

namespace zl::browser {

TreeItem FolderTree::FindExistingPath(std::string_view path) const
{
    const TreeItem top = FirstChild(Root());
    const std::optional<std::string_view> below = BelowTop(top, path);
    if (!below)
        return 0;
    std::string_view rest = *below;
    TreeItem item = top;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(m_separator), rest.size());
        const std::string_view component = rest.substr(0, end);
        if (!component.empty() && (item = FindChild(item, component)) == 0)
            return 0;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return item;
}

bool FolderTree::ReplacePermissions(std::string_view folderPath, std::string_view name,
                                    bool isFolder, std::string_view permissions)
{
    if (permissions.size() != kModeLength)
        return false;
    const TreeItem folder = FindExistingPath(folderPath);
    if (folder == 0)
        return false;
    if (isFolder) {
        FolderNode* node = NodeOf(FindChild(folder, name));
        if (node == nullptr || !ListingLineMode(node->rawLine))
            return false;
        // In place: the file list holds views of the line.
        std::copy(permissions.begin(), permissions.end(), node->rawLine.begin() + kModeOffset);
        return true;
    }
    FolderNode* node = NodeOf(folder);
    const FileEntry* entry = node != nullptr ? node->fileEntries.Find(name) : nullptr;
    if (entry == nullptr || !entry->RawLine() || !ListingLineMode(*entry->RawLine()))
        return false;
    return node->fileEntries.OverwriteLine(*entry, kModeOffset, permissions);
}

}  // namespace zl::browser
