#pragma once

// The folder tree the benchmark feeds: the items a listing makes, in memory, with no widgets.

#include "browser/listing/folder_tree_sink.h"
#include "browser/listing/listing_text.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zl::bench {

class BenchFolderTree : public browser::FolderTreeSink
{
public:
    BenchFolderTree() { m_items.emplace_back(); }  // the root, item 1

    [[nodiscard]] static browser::TreeItem Root() { return 1; }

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
        // One look-up: the new child's handle goes in unless the name is there.
        const auto [slot, added] =
            At(parent).byName.try_emplace(std::string(name), m_items.size() + 1);
        if (!added)
            return {GetFolderNode(slot->second), true, slot->first};
        Item& item = m_items.emplace_back();
        item.node = std::move(node);
        item.name = slot->first;
        At(parent).children.push_back(slot->second);
        return {item.node.get(), false, slot->first};
    }

    void SetListedImage(browser::TreeItem) override {}

    // By name, ignoring case; with the names beside the handles, as a tree control keeps its
    // item texts.
    void SortChildren(browser::TreeItem item) override
    {
        std::vector<browser::TreeItem>& children = At(item).children;
        std::vector<std::pair<std::string_view, browser::TreeItem>> named;
        named.reserve(children.size());
        for (browser::TreeItem child : children)
            named.emplace_back(At(child).name, child);
        std::stable_sort(named.begin(), named.end(),
                         [](const auto& a, const auto& b) { return Before(a.first, b.first); });
        for (std::size_t i = 0; i < named.size(); ++i)
            children[i] = named[i].second;
    }

    // The link target of the child `name` of `parent`; empty when none.
    [[nodiscard]] std::string LinkTarget(browser::TreeItem parent, std::string_view name)
    {
        Item& above = At(parent);
        const auto found = above.byName.find(std::string(name));
        if (found == above.byName.end() || !At(found->second).node)
            return {};
        return At(found->second).node->linkTarget.value_or("");
    }

private:
    struct Item
    {
        std::string_view name;  // the key of its parent's byName (the root has none)
        std::unique_ptr<browser::FolderNode> node;
        std::vector<browser::TreeItem> children;
        std::unordered_map<std::string, browser::TreeItem> byName;
    };

    // Byte by byte after lower-casing ASCII letters; equal bytes need no lower-casing.
    static bool Before(std::string_view a, std::string_view b)
    {
        const std::size_t common = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (a[i] == b[i])
                continue;
            const auto c = static_cast<unsigned char>(browser::LowerAscii(a[i]));
            const auto d = static_cast<unsigned char>(browser::LowerAscii(b[i]));
            if (c != d)
                return c < d;
        }
        return a.size() < b.size();
    }

    Item& At(browser::TreeItem item) { return m_items[item - 1]; }

    std::deque<Item> m_items;  // items never move: handles and names stay valid
};

}  // namespace zl::bench
