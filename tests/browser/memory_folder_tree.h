/*
 * Stores folder items in a deque and hands out their 1-based positions as handles, with 0 for no
 * item. A parser inserts folders under a parent handle, receives the node that the tree now owns,
 * and has the children sorted at the end; tests then read names, images and the sort count back.
 * Items are not removed, so handles, nodes and names stay good as long as the tree.
 */
#pragma once

// A folder tree held in memory, for feeding listing parsers without widgets: items with a
// name, a node, an image and children, as the tree control keeps them.

#include "browser/listing/folder_tree_sink.h"
#include "browser/listing/listing_text.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zl::test {

class MemoryFolderTree : public browser::FolderTreeSink {
public:
    // The children are held twice: the vector keeps the display order and is what sorting changes,
    // while byName finds a handle by its exact name. Add has to fill both.
    struct Item {
        std::string name;
        std::unique_ptr<browser::FolderNode> node;
        int image = 2;
        std::vector<browser::TreeItem> children;
        std::map<std::string, browser::TreeItem, std::less<>> byName;
    };

    browser::TreeItem AddRoot(std::string_view name) { return Add(0, name, nullptr, 6); }

    browser::FolderNode* GetFolderNode(browser::TreeItem item) override
    {
        if (item == 0)
            return nullptr;
        Item& it = At(item);
        if (!it.node)
            it.node = std::make_unique<browser::FolderNode>();
        return it.node.get();
    }

    // If the name exists, the node passed in is dropped and the existing one is returned, created
    // first if the item had none. The caller must go on with the returned node.
    Insertion InsertFolder(browser::TreeItem parent, std::string_view name,
                           std::unique_ptr<browser::FolderNode> node) override
    {
        if (const browser::TreeItem existing = Child(parent, name))
            return {GetFolderNode(existing), true, At(existing).name};
        // A link target goes before the kind, so a listed link gets 1, not 0.
        int image = 2;
        if (node && node->linkTarget)
            image = 1;
        else if (node && node->kind == browser::FolderNodeKind::Listed)
            image = 0;
        else if (node && node->kind == browser::FolderNodeKind::Restored)
            image = 3;
        // Taken before the move, which empties node; it stays null if no node was given.
        browser::FolderNode* kept = node.get();
        const browser::TreeItem added = Add(parent, name, std::move(node), image);
        return {kept, false, At(added).name};
    }

    void SetListedImage(browser::TreeItem item) override { At(item).image = 0; }

    // Byte by byte after lower-casing ASCII letters, as the tree control sorts.
    void SortChildren(browser::TreeItem item) override
    {
        ++sortCount;
        std::vector<browser::TreeItem>& children = At(item).children;
        // Names equal but for case keep their insertion order. Comparing as unsigned puts bytes
        // from 0x80 up after ASCII, whether or not char is signed.
        std::stable_sort(children.begin(), children.end(),
                         [this](browser::TreeItem a, browser::TreeItem b) {
                             return std::lexicographical_compare(
                                 At(a).name.begin(), At(a).name.end(), At(b).name.begin(),
                                 At(b).name.end(), [](char c, char d) {
                                     return static_cast<unsigned char>(browser::LowerAscii(c)) <
                                            static_cast<unsigned char>(browser::LowerAscii(d));
                                 });
                         });
    }

    // Needs a valid handle: 0 would wrap to a huge index.
    Item& At(browser::TreeItem item) { return m_items[item - 1]; }

    // Case counts here, unlike in the sort. Parent 0 has no children to search, so InsertFolder
    // with parent 0 adds a new item each time.
    browser::TreeItem Child(browser::TreeItem parent, std::string_view name)
    {
        if (parent == 0)
            return 0;
        const auto& byName = At(parent).byName;
        const auto found = byName.find(name);
        return found == byName.end() ? 0 : found->second;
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
    browser::TreeItem Add(browser::TreeItem parent, std::string_view name,
                          std::unique_ptr<browser::FolderNode> node, int image)
    {
        Item& item = m_items.emplace_back();
        item.name = name;
        item.node = std::move(node);
        item.image = image;
        const browser::TreeItem handle = m_items.size();
        if (parent != 0) {
            At(parent).children.push_back(handle);
            At(parent).byName.emplace(item.name, handle);
        }
        return handle;
    }

    std::deque<Item> m_items;  // items never move: handles and names stay valid
};

}  // namespace zl::test
