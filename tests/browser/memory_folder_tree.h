#pragma once

// A folder tree held in memory, for feeding listing parsers without widgets: items with a
// name, a node, an image and children, as the tree control keeps them. Each item indexes its
// children by name in a flat hash table, so a folder of many subfolders costs one hash and
// about one probe per insertion.

#include "browser/listing/folder_tree_sink.h"
#include "browser/listing/listing_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zl::test {

class MemoryFolderTree : public browser::FolderTreeSink
{
public:
    struct Item
    {
        std::string name;
        std::unique_ptr<browser::FolderNode> node;
        int image = 2;
        std::vector<browser::TreeItem> children;
        // Open addressing, linear probing; a slot of item 0 is free. At most half full.
        std::vector<std::pair<std::size_t, browser::TreeItem>> byName;
    };

    browser::TreeItem AddRoot(std::string_view name)
    {
        return Add(0, name, 0, nullptr, 6);
    }

    browser::FolderNode* GetFolderNode(browser::TreeItem item) override
    {
        if (item == 0)
            return nullptr;
        Item& it = At(item);
        if (!it.node)
            it.node = std::make_unique<browser::FolderNode>();
        return it.node.get();
    }

    Insertion InsertFolder(browser::TreeItem parent, std::string_view name,
                           std::unique_ptr<browser::FolderNode> node) override
    {
        const std::size_t hash = std::hash<std::string_view>{}(name);
        if (parent != 0) {
            if (const browser::TreeItem existing = Find(At(parent), name, hash))
                return {GetFolderNode(existing), true, At(existing).name};
        }
        int image = 2;
        if (node && node->linkTarget)
            image = 1;
        else if (node && node->kind == browser::FolderNodeKind::Listed)
            image = 0;
        else if (node && node->kind == browser::FolderNodeKind::Restored)
            image = 3;
        browser::FolderNode* kept = node.get();
        const browser::TreeItem added = Add(parent, name, hash, std::move(node), image);
        return {kept, false, At(added).name};
    }

    void SetListedImage(browser::TreeItem item) override { At(item).image = 0; }

    void SortChildren(browser::TreeItem item) override
    {
        ++sortCount;
        // Sorted with the names beside the handles, as a tree control keeps its item texts.
        std::vector<browser::TreeItem>& children = At(item).children;
        std::vector<std::pair<std::string_view, browser::TreeItem>> named;
        named.reserve(children.size());
        for (browser::TreeItem child : children)
            named.emplace_back(At(child).name, child);
        std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
            return LessIgnoringCase(a.first, b.first);
        });
        for (std::size_t i = 0; i < named.size(); ++i)
            children[i] = named[i].second;
    }

    Item& At(browser::TreeItem item) { return m_items[item - 1]; }

    browser::TreeItem Child(browser::TreeItem parent, std::string_view name)
    {
        if (parent == 0)
            return 0;
        return Find(At(parent), name, std::hash<std::string_view>{}(name));
    }

    std::vector<std::string> ChildNames(browser::TreeItem parent)
    {
        std::vector<std::string> names;
        for (browser::TreeItem child : At(parent).children)
            names.push_back(At(child).name);
        return names;
    }

    int sortCount = 0;

private:
    // Byte by byte after lower-casing ASCII letters, as the tree control sorts; bytes that are
    // equal as they are need no lower-casing, and a shared prefix is skipped 8 bytes at a time
    // (names of a folder often share one: "IMG_0001", "IMG_0002").
    static bool LessIgnoringCase(std::string_view a, std::string_view b)
    {
        const std::size_t common = std::min(a.size(), b.size());
        std::size_t i = 0;
        for (; i + 8 <= common; i += 8) {
            std::uint64_t x;
            std::uint64_t y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y)
                break;
        }
        for (; i < common; ++i) {
            if (a[i] == b[i])
                continue;
            const auto c = static_cast<unsigned char>(browser::LowerAscii(a[i]));
            const auto d = static_cast<unsigned char>(browser::LowerAscii(b[i]));
            if (c != d)
                return c < d;
        }
        return a.size() < b.size();
    }

    browser::TreeItem Find(const Item& parent, std::string_view name, std::size_t hash)
    {
        const std::vector<std::pair<std::size_t, browser::TreeItem>>& table = parent.byName;
        if (table.empty())
            return 0;
        for (std::size_t i = hash & (table.size() - 1);; i = (i + 1) & (table.size() - 1)) {
            const auto& [entryHash, child] = table[i];
            if (child == 0)
                return 0;
            if (entryHash == hash && At(child).name == name)
                return child;
        }
    }

    static void Index(Item& parent, std::size_t hash, browser::TreeItem child)
    {
        std::vector<std::pair<std::size_t, browser::TreeItem>>& table = parent.byName;
        if (2 * (parent.children.size() + 1) > table.size()) {
            std::vector<std::pair<std::size_t, browser::TreeItem>> grown(
                std::max<std::size_t>(16, 2 * table.size()));
            for (const auto& slot : table) {
                if (slot.second != 0)
                    Place(grown, slot.first, slot.second);
            }
            table.swap(grown);
        }
        Place(table, hash, child);
    }

    static void Place(std::vector<std::pair<std::size_t, browser::TreeItem>>& table,
                      std::size_t hash, browser::TreeItem child)
    {
        std::size_t i = hash & (table.size() - 1);
        while (table[i].second != 0)
            i = (i + 1) & (table.size() - 1);
        table[i] = {hash, child};
    }

    browser::TreeItem Add(browser::TreeItem parent, std::string_view name, std::size_t hash,
                          std::unique_ptr<browser::FolderNode> node, int image)
    {
        Item& item = m_items.emplace_back();
        item.name = name;
        item.node = std::move(node);
        item.image = image;
        const browser::TreeItem handle = m_items.size();
        if (parent != 0) {
            Index(At(parent), hash, handle);
            At(parent).children.push_back(handle);
        }
        return handle;
    }

    std::deque<Item> m_items;  // items never move: handles and names stay valid
};

}  // namespace zl::test
