#pragma once

// A folder tree held in memory, for feeding listing parsers without widgets: items with a
// name, a node, an image and children, as the tree control keeps them.

#include "browser/listing/folder_tree_sink.h"
#include "browser/listing/listing_text.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
        std::unordered_map<std::string_view, browser::TreeItem> byName;  // views of the names
    };

    browser::TreeItem AddRoot(std::string_view name)
    {
        return Add(0, name, nullptr, 6);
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
        if (const browser::TreeItem existing = Child(parent, name))
            return {At(existing).node.get(), true};
        int image = 2;
        if (node && node->linkTarget)
            image = 1;
        else if (node && node->kind == browser::FolderNodeKind::Listed)
            image = 0;
        else if (node && node->kind == browser::FolderNodeKind::Restored)
            image = 3;
        browser::FolderNode* kept = node.get();
        Add(parent, name, std::move(node), image);
        return {kept, false};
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
            return std::lexicographical_compare(
                a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                [](char c, char d) {
                    return static_cast<unsigned char>(browser::LowerAscii(c)) <
                           static_cast<unsigned char>(browser::LowerAscii(d));
                });
        });
        for (std::size_t i = 0; i < named.size(); ++i)
            children[i] = named[i].second;
    }

    Item& At(browser::TreeItem item) { return *m_items[item - 1]; }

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
        auto item = std::make_unique<Item>();
        item->name = name;
        item->node = std::move(node);
        item->image = image;
        m_items.push_back(std::move(item));
        const browser::TreeItem handle = m_items.size();
        if (parent != 0) {
            At(parent).children.push_back(handle);
            At(parent).byName.emplace(At(handle).name, handle);
        }
        return handle;
    }

    std::vector<std::unique_ptr<Item>> m_items;
};

}  // namespace zl::test
