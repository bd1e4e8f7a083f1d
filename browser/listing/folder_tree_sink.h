#pragma once

// What a listing parser needs of the folder tree: the tree items of folders and their nodes.

#include "browser/listing/folder_node.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace zl::browser {

// A tree item handle; 0 is no item.
using TreeItem = std::uintptr_t;

class FolderTreeSink {
public:
    struct Insertion {
        FolderNode* node = nullptr;  // the node the tree keeps (the new one, or the existing one)
        bool existed = false;        // a child of that name was already there
        std::string_view name;       // the child's name as the tree keeps it
    };

    virtual ~FolderTreeSink() = default;

    // The item's node, made (kind NotListed) when it has none; null for no item.
    [[nodiscard]] virtual FolderNode* GetFolderNode(TreeItem item) = 0;
    // Inserts a child folder with `node`, or, when `parent` has a child named `name`, drops
    // `node` and gives the existing child's node (made, kind NotListed, when it has none).
    [[nodiscard]] virtual Insertion InsertFolder(TreeItem parent, std::string_view name,
                                                 std::unique_ptr<FolderNode> node) = 0;
    // Shows the item as a folder listed in this session.
    virtual void SetListedImage(TreeItem item) = 0;
    // Sorts the item's children by name, ignoring case; not recursive.
    virtual void SortChildren(TreeItem item) = 0;
};

}  // namespace zl::browser
