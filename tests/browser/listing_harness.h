#pragma once

// Feeds listings to a parser and records what the file list and the folder tree received.

#include "browser/listing/file_list_sink.h"
#include "browser/listing/listing_parser.h"
#include "tests/browser/memory_folder_tree.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zl::test {

// One list item as a row: kind 'd' folder, 'l' link to a folder, 'f' file.
struct ListingRow {
    char kind = '?';
    std::string name;
    std::string sizeText;
    std::optional<std::string> dateText;
    std::optional<std::string> linkTarget;

    bool operator==(const ListingRow&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const ListingRow& row)
{
    return os << row.kind << " [" << row.name << "] [" << row.sizeText << "] ["
              << row.dateText.value_or("<none>") << "] [" << row.linkTarget.value_or("<none>")
              << "]";
}

class RecordingList : public browser::FileListSink {
public:
    struct Item {
        browser::ListItemKind kind;
        std::string name;
        std::string sizeText;
        std::int64_t size;
        std::optional<std::string> dateText;
        std::optional<std::string> rawLine;
    };

    void AddItem(browser::ListItemKind kind, std::string_view name,
                 const std::optional<std::string_view>& sizeText, std::int64_t size,
                 const std::optional<std::string_view>& dateText,
                 const std::optional<std::string_view>& rawLine) override
    {
        items.push_back({kind, std::string(name), std::string(sizeText.value_or("")), size,
                         dateText ? std::optional<std::string>(*dateText) : std::nullopt,
                         rawLine ? std::optional<std::string>(*rawLine) : std::nullopt});
    }

    std::vector<Item> items;
};

// A tree with a root and one listed folder below it, and a file list.
struct ListingHarness {
    ListingHarness()
    {
        root = tree.AddRoot("host");
        (void)tree.InsertFolder(root, "/", std::make_unique<browser::FolderNode>());
        // InsertFolder returns the node and name but no handle, so the handle is looked up by
        // name.
        folder = tree.Child(root, "/");
    }

    // One whole listing: Begin, each chunk, an empty last chunk, End.
    void Feed(browser::ListingParser& parser, const std::vector<std::string>& chunks)
    {
        parser.Begin(tree, list, folder);
        for (const std::string& chunk : chunks)
            results.push_back(parser.ProcessData(chunk, false));
        // The last call adds a result too, so results grows by one more than the number of chunks.
        results.push_back(parser.ProcessData({}, true));
        parser.End();
    }

    std::vector<ListingRow> Rows()
    {
        std::vector<ListingRow> rows;
        for (const RecordingList::Item& item : list.items) {
            // All kinds other than File and LinkFolder collapse into 'd', so a test that cares
            // about listed or restored folders must look at list.items.
            ListingRow row{item.kind == browser::ListItemKind::File         ? 'f'
                           : item.kind == browser::ListItemKind::LinkFolder ? 'l'
                                                                            : 'd',
                           item.name, item.sizeText, item.dateText, std::nullopt};
            if (row.kind != 'f') {
                if (browser::TreeItem child = tree.Child(folder, item.name))
                    row.linkTarget = tree.At(child).node->linkTarget;
            }
            rows.push_back(row);
        }
        return rows;
    }

    MemoryFolderTree tree;
    RecordingList list;
    browser::TreeItem root = 0;
    browser::TreeItem folder = 0;
    std::vector<bool> results;
};

}  // namespace zl::test
