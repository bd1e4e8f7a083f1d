#pragma once

// The cached listing of one folder, carried by its folder tree item. The folder's name is the
// item's text, not part of the node.

#include "browser/listing/file_entry_list.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zl::browser {

enum class FolderNodeKind : std::uint16_t {
    NotListed = 0,
    Listed = 1,    // listed since the site was opened
    Restored = 2,  // listing restored from the site file
};

struct FolderNode {
    std::string sizeText;  // shown size; empty when the size is -1
    std::int64_t size = 0;
    std::optional<std::string> dateText;
    std::optional<std::string> linkTarget;  // for a symbolic link, the text after "->"
    std::string rawLine;                    // the folder's listing line; empty: none
    FileEntryList fileEntries;  // the files of the folder's last listing, in listing order
    FolderNodeKind kind = FolderNodeKind::NotListed;
    // Grows each time a listing replaces the file entries, so that a walk over them can tell.
    std::uint32_t generation = 0;
};

}  // namespace zl::browser
