#pragma once

// The cached listing of one folder, carried by its folder tree item. The folder's name is the
// item's text, not part of the node.

#include "browser/listing/file_entry.h"

#include <cstdint>
#include <forward_list>
#include <optional>
#include <string>

namespace zl::browser {

enum class FolderNodeKind : std::uint16_t {
    NotListed = 0,
    Listed = 1,    // listed since the site was opened
    Restored = 2,  // listing restored from the site file
};

struct FolderNode
{
    std::string sizeText;  // shown size; empty when the size is -1
    std::int64_t size = 0;
    std::optional<std::string> dateText;
    std::optional<std::string> linkTarget;  // for a symbolic link, the text after "->"
    std::string rawLine;                    // the folder's listing line; empty: none
    // In listing order. A list keeps its elements in place, so a file list may refer to them.
    std::forward_list<FileEntry> fileEntries;
    FolderNodeKind kind = FolderNodeKind::NotListed;
};

}  // namespace zl::browser
