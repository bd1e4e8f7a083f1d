#pragma once

// What a listing parser needs of the file list: one item per folder or file of the listing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zl::browser {

enum class ListItemKind {
    ListedFolder = 0,
    File = 1,
    LinkFolder = 2,
    UnlistedFolder = 3,
    RestoredFolder = 4,
    RefusedFolder = 5,
};

class FileListSink {
public:
    virtual ~FileListSink() = default;

    // The texts are those of the record in the folder tree; they stay valid until that folder
    // is listed again or its tree item goes. A list that keeps them longer copies them. No
    // size text is an unknown size (a folder without a node); an empty one is a size the
    // listing did not give.
    virtual void AddItem(ListItemKind kind, std::string_view name,
                         const std::optional<std::string_view>& sizeText, std::int64_t size,
                         const std::optional<std::string_view>& dateText,
                         const std::optional<std::string_view>& rawLine) = 0;
};

}  // namespace zl::browser
